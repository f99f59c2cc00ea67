/*
 * A label that can be clicked and shows a message in at most two elided lines. Its tooltip holds
 * the full message, up to twelve report lines and the click hint. A left click emits clicked().
 */
#include "app/window/status_line.h"

#include <QMouseEvent>

#include "app/window/layout_parts.h"

namespace kavero::app {
namespace {

constexpr int kHintLines = 12;

}  // namespace

StatusLine::StatusLine(QWidget* parent) : ElidedLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A point smaller than the panel's labels: the longest summary fits two lines.
  setFont(ArialOfHeight(13));
  SetMaxLines(2);
}

void StatusLine::Show(const QString& text, const QStringList& report_lines,
                      const QString& click_hint) {
  QString hint = text;
  if (!report_lines.isEmpty()) {
    // The blank line separates the message from the report lines.
    hint += QStringLiteral("\n");
    for (const QString& line : report_lines.mid(0, kHintLines)) hint += QStringLiteral("\n") + line;
    if (report_lines.size() > kHintLines) {
      // With 15 report lines, the first 12 are listed and then "… (+3)".
      hint += QStringLiteral("\n… (+%1)").arg(report_lines.size() - kHintLines);
    }
  }
  hint += QStringLiteral("\n\n") + click_hint;
  setToolTip(hint);
  SetFullText(text);
}

void StatusLine::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  // The base handler still runs after the signal is emitted.
  QLabel::mousePressEvent(event);
}

}  // namespace kavero::app
