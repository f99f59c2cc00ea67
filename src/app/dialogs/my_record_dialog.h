#pragma once
// "My record…": what each mark has been worth at the user's bookmaker, from
// the settled matches of the history, over the period the user picks.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/language.h"
#include "marks/marked_bet.h"
#include "marks/marked_bets_record.h"

class QWidget;

namespace kavero::app {

inline constexpr int kRecordDefaultDays = 30;

// The dialog's row of one mark: its name, then the figures, numbers with
// `decimal_separator`.
QStringList MarkRecordCells(const MarkRecordSummary& summary, Language language,
                            char decimal_separator);
QStringList MarkRecordHeader(Language language);
// "Closing price known for 12 of 40 marks.": over every row.
QString ClosingKnownText(std::span<const MarkRecordSummary> summaries, Language language);

// The marked bets of the matches settled in the last `last_days` days to
// today (nothing: all of them).
using MarkedBetsQuery = std::function<std::vector<MarkedBet>(std::optional<int> last_days)>;

// Shows the dialog (one at a time); `choose_csv_path` asks where its
// "Export CSV…" writes, "" when cancelled, and `show_error` says why it could not.
QWidget* ShowMyRecord(QWidget* owner, MarkedBetsQuery marked_bets, Language language,
                      char decimal_separator,
                      const std::function<QString(const QString& suggested)>& choose_csv_path,
                      const std::function<void(const QString&)>& show_error);

}  // namespace kavero::app
