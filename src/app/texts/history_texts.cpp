/*
 * Puts the history into window text. CellHint wraps the history's hint for one side. PriceMove
 * first uses that hint's emptiness to decide whether the side moved, then compares the side's
 * first and current prices. DetailLine joins both sides' hints for the detail area. HistoryNote
 * and RunClockOf translate the run status and the window clock.
 */
#include "app/texts/history_texts.h"

#include <QStringList>

#include "app/texts/pick.h"
#include "base/scores.h"

namespace kavero::app {

history::RunClock RunClockOf(const QDateTime& now) {
  const QDate day = now.date();
  return {now.toSecsSinceEpoch(),
          {day.year(), day.month(), day.day()},
          now.time().hour() * 60 + now.time().minute()};
}

QString CellHint(const history::LineMovement* movement, BetSide side, Language language,
                 char decimal_separator) {
  if (movement == nullptr) return {};
  return QString::fromStdString(
      history::MovementHint(*movement, side, language, decimal_separator));
}

std::optional<int> PriceMove(const history::LineMovement* movement, BetSide side) {
  // The hint is built in English with '.' only to test whether it is empty; its words are
  // discarded.
  if (movement == nullptr ||
      history::MovementHint(*movement, side, Language::kEnglish, '.').empty()) {
    return std::nullopt;
  }
  const bool under = side == BetSide::kUnder;
  const auto from = ReadDecimal(under ? movement->first.under : movement->first.over);
  const auto to = ReadDecimal(under ? movement->now.under : movement->now.over);
  // Unreadable or equal prices give 0. Over at 1.85 first and 1.85 now gives 0, while 1.85 to 1.95
  // gives 1.
  if (!from || !to || *from == *to) return 0;
  return *to > *from ? 1 : -1;
}

QString DetailLine(const history::LineMovement* movement, Language language,
                   char decimal_separator) {
  QStringList parts;
  const QString under = CellHint(movement, BetSide::kUnder, language, decimal_separator);
  const QString over = CellHint(movement, BetSide::kOver, language, decimal_separator);
  if (!under.isEmpty())
    parts << Pick(language, QStringLiteral("Under "), QStringLiteral("Мен. ")) + under;
  if (!over.isEmpty())
    parts << Pick(language, QStringLiteral("Over "), QStringLiteral("Бол. ")) + over;
  return parts.join(QStringLiteral(" · "));
}

QString HistoryNote(const Status& status, Language language) {
  QString note;
  // Each note begins with " · " so it can be appended directly to the status line. Both notes can
  // appear, in this order.
  if (status.history_restarted) {
    note += Pick(
        language,
        QStringLiteral(" · the\u00A0old\u00A0history\u00A0file\u00A0was\u00A0moved\u00A0aside, "
                       "a\u00A0new\u00A0one\u00A0started"),
        QStringLiteral(" · старый\u00A0файл\u00A0истории\u00A0отложен, "
                       "начат\u00A0новый"));
  }
  if (status.history_not_saved) {
    note += Pick(language, QStringLiteral(" · history\u00A0was\u00A0not\u00A0saved"),
                 QStringLiteral(" · история\u00A0не\u00A0сохранена"));
  }
  return note;
}

}  // namespace kavero::app
