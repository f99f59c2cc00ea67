#include "app/table/wrapped_hints.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace kavero::app {
namespace {

// About as wide as a line of a book.
constexpr int kHintCharacters = 80;

class HintWrapper : public QObject {
 public:
  explicit HintWrapper(QHeaderView* header)
      : QObject(header), header_(header), viewport_(header->viewport()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport is compared as it was at installation: while the header is
    // being destroyed it is no longer a scroll area to ask.
    if (watched != viewport_ || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const int section = header_->logicalIndexAt(help->pos());
    const QString hint = section < 0 || header_->model() == nullptr
                             ? QString()
                             : header_->model()
                                   ->headerData(section, header_->orientation(), Qt::ToolTipRole)
                                   .toString();
    if (hint.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), WrappedHint(hint), header_->viewport());
    }
    return true;
  }

 private:
  QHeaderView* header_;
  const QObject* viewport_;
};

}  // namespace

QString WrappedHint(const QString& hint) {
  const QFontMetrics metrics(QToolTip::font());
  const int width = metrics.averageCharWidth() * kHintCharacters;
  const QStringList lines = hint.split(QLatin1Char('\n'));
  const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
    return metrics.horizontalAdvance(line) <= width;
  });
  if (fits) return hint;
  // A table of that width: the hint window wraps rich text within it.
  return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>")
             .arg(width) +
         hint.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
         QStringLiteral("</td></tr></table>");
}

void WrapHeaderHints(QHeaderView* header) {
  header->viewport()->installEventFilter(new HintWrapper(header));
}

}  // namespace kavero::app
