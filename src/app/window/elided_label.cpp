/*
 * Keeps the label's whole text and rebuilds the shown text from it whenever the text, the line
 * limit or the width changes. With a tail, the shown text is a single line: the text cut on the
 * right, then the whole tail. Without one, the text is laid out in lines at the label's width, up
 * to max_lines_, and the last line takes the rest of the text, cut with an ellipsis. Tight mode
 * changes only the painting: text() is drawn on one baseline worked out from the font's capital
 * height and descent.
 */
#include "app/window/elided_label.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace kavero::app {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  // Plain text, so that markup characters in the text show as written.
  setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetFullText(const QString& text, const QString& tail) {
  full_text_ = text;
  tail_ = tail;
  Elide();
}

void ElidedLabel::SetTightLine(bool tight) {
  tight_ = tight;
  // Only the painting changes, so a repaint is enough and the text is not cut again.
  update();
}

void ElidedLabel::SetMaxLines(int lines) {
  max_lines_ = lines;
  Elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
  if (!tight_) {
    QLabel::paintEvent(event);
    return;
  }
  // Capitals and digits from the top, descenders down to the bottom.
  const QFontMetrics metrics = fontMetrics();
  // Example: with capHeight 9 and descent 3 the letters span 11 pixels, and in a 15-pixel label
  // the baseline lands at (15 - 11) / 2 + 9 = 11.
  const int letters = metrics.capHeight() + metrics.descent() - 1;
  const int baseline = (height() - letters) / 2 + metrics.capHeight();
  const int width = metrics.horizontalAdvance(text());
  int left = 0;
  if (alignment() & Qt::AlignHCenter) left = (this->width() - width) / 2;
  if (alignment() & Qt::AlignRight) left = this->width() - width;
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(left, baseline, text());
}

void ElidedLabel::Elide() {
  if (!tail_.isEmpty()) {
    // One line: the text cut to leave the tail its room.
    const int room = width() - fontMetrics().horizontalAdvance(tail_);
    setText(fontMetrics().elidedText(full_text_, Qt::ElideRight, std::max(0, room)) + tail_);
    return;
  }
  QStringList shown;
  QTextLayout layout(full_text_, font());
  layout.beginLayout();
  // Stops early when the layout runs out of text; a max_lines_ of 0 or less leaves the label
  // empty.
  while (shown.size() < max_lines_) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width());
    if (shown.size() + 1 == max_lines_) {
      // The last line takes the rest of the text, cut where it does not fit.
      shown << fontMetrics().elidedText(full_text_.mid(line.textStart()), Qt::ElideRight, width());
    } else {
      // Inner lines are trimmed so that the space at a wrap point neither leads nor trails.
      shown << full_text_.mid(line.textStart(), line.textLength()).trimmed();
    }
  }
  layout.endLayout();
  setText(shown.join(QLatin1Char('\n')));
}

}  // namespace kavero::app
