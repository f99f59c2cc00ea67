#pragma once
// The history in the window's words: the line's movement in the odds cells'
// hints and the detail area, and what the status line adds after a run.
#include <QDateTime>
#include <QString>
#include <optional>

#include "analysis/analysis_status.h"
#include "base/language.h"
#include "history/line_movement.h"
#include "history/run_record.h"

namespace kavero::app {

// The time the history keeps runs by, read off a clock of the window's.
history::RunClock RunClockOf(const QDateTime& now);

// The odds cell's hint from a row's movement (null: not known); "" when that side did not move.
QString CellHint(const history::LineMovement* movement, BetSide side, Language language,
                 char decimal_separator);
// Which way that side's price moved today: 1 up, -1 down, 0 when only the
// total moved; nothing when the side did not move (its hint is "").
std::optional<int> PriceMove(const history::LineMovement* movement, BetSide side);
// Both odds' movement on one line, for the detail area; "" when neither moved.
QString DetailLine(const history::LineMovement* movement, Language language,
                   char decimal_separator);

// What the status line adds after a run: a file moved aside (told once)
// and a history not saved.
QString HistoryNote(const Status& status, Language language);

}  // namespace kavero::app
