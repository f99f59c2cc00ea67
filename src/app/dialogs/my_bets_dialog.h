#pragma once
// "My bets…": the bets the user recorded, each against its closing line,
// with what they have returned, to edit, delete and export.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "base/language.h"
#include "history/history_status.h"
#include "marks/user_bet.h"
#include "marks/user_bets_record.h"

class QWidget;

namespace kavero::app {

// The dialog's row of one bet, numbers with `decimal_separator`.
QStringList UserBetCells(const UserBet& bet, Language language, char decimal_separator);
// The line under the table: bets, settled, return and CLV with their intervals.
QString UserBetsSummaryText(const UserBetsSummary& summary, Language language,
                            char decimal_separator);

struct BetBook {
  // The bets on matches of the last `last_days` days and later (nothing: all).
  std::function<std::vector<UserBet>(std::optional<int> last_days)> bets;
  std::function<history::Status(std::int64_t id, const BetTerms& terms)> edit;
  std::function<history::Status(std::int64_t id)> remove;
};

// Shows the dialog (one at a time); `choose_csv_path` asks where its
// "Export CSV…" writes, "" when cancelled, and `show_error` says why a
// change or the export could not be made.
QWidget* ShowMyBets(QWidget* owner, BetBook book, Language language, char decimal_separator,
                    const std::function<QString(const QString& suggested)>& choose_csv_path,
                    const std::function<void(const QString&)>& show_error);

}  // namespace kavero::app
