#pragma once
// The history of runs in "history.sqlite": every run's line and marks, the
// final scores read from pages, and what the marks were worth. Every call
// answers with a plain status; nothing throws.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/match_table.h"
#include "history/history_status.h"
#include "history/line_movement.h"
#include "history/run_record.h"
#include "history/sqlite_db.h"
#include "marks/marked_bet.h"
#include "marks/user_bet.h"
#include "stats/match_stats.h"

namespace kavero::history {

inline constexpr std::string_view kHistoryFileName = "history.sqlite";
// How long a write waits for another window's (or program's) lock.
inline constexpr std::chrono::milliseconds kLockWait{5000};
// Sightings of matches played longer ago than this collapse (see Prune).
inline constexpr int kKeepDays = 90;

enum class Settlement { kOpen, kSettled, kConflict };

struct RecordedScore {
  int home_goals = 0, away_goals = 0;
  std::string source;  // "statistics " or "team " followed by the page's address
};

struct MatchResult {
  Settlement state = Settlement::kOpen;
  std::vector<RecordedScore> scores;  // one per distinct score, first recorded first
};

struct BetSaved {
  Status status;
  std::int64_t id = 0;  // the new bet's, when recorded
};

struct SettleCount {
  Status status;
  int recorded = 0;  // scores newly recorded (a conflicting one included)
};

class HistoryStore {
 public:
  // Opens or creates folder/history.sqlite, checks it and brings its tables
  // up to date. Only a file SQLite finds damaged, or one of a newer version,
  // is moved aside under a dated name and a new one started. A lock held
  // longer than `wait`, a full disk or an I/O error leaves the file as it is
  // and the store closed, answering why; so does a folder that takes no
  // file, every later call answering kCannotOpen.
  OpenStatus Open(const std::string& folder, std::chrono::milliseconds wait = kLockWait);
  // Opens an existing file for reading as it stands: no check, no change,
  // locks waited for no longer than `wait`. For the window's own thread,
  // while another store writes.
  Status OpenToRead(const std::string& folder, std::chrono::milliseconds wait);
  bool IsOpen() const { return db_.IsOpen(); }

  // The run and every row in one transaction: all of it or nothing.
  Status SaveRun(const RunRecord& run);
  // Keeps the file's size bounded: of a match played more than `keep_days`
  // before `today`, only the sightings anything reads stay: the first, the
  // closing one (the last before kick-off), the last, and the last before
  // kick-off with steps read and with a goals model (whose marks and chances
  // the record of the marks takes). Results are never touched. Writes only
  // when there is something to drop.
  Status Prune(const Date& today, int keep_days = kKeepDays);

  // The row's match as first seen on `today` against the latest run; nothing
  // for a match not stored (or not told apart from another).
  std::optional<LineMovement> Movement(const MatchRow& row, std::string_view date_pattern,
                                       const Date& today);

  // The row's match's closing line: its last sighting before kick-off (the
  // clock that of the run that first saw it); nothing when the kick-off is
  // not known or the match was not seen before it.
  std::optional<LineSighting> ClosingLine(const MatchRow& row, std::string_view date_pattern);

  // Scores of stored matches that a statistics page's three recent-results tables
  // list; first learns the page's spellings of the row's two teams. Like
  // SettleFromTeamPage, takes a write lock only for a score or a spelling
  // not yet recorded.
  SettleCount SettleFromStatistics(const MatchRow& row, const MatchStats& stats,
                                   std::string_view address, std::int64_t now);
  // Scores of stored matches that a team page lists, from the records
  // ReadTeamPage gives (field 1 the date, field 2 the home side, field 4 the score).
  SettleCount SettleFromTeamPage(std::string_view team, std::string_view records,
                                 std::string_view address, std::int64_t now);
  MatchResult ResultOf(const MatchRow& row, std::string_view date_pattern);

  // The marked bets of settled matches played in the last `last_days` days up
  // to `today` (nothing: all of them).
  std::vector<MarkedBet> MarkedBets(std::optional<int> last_days, const Date& today);

  // The user's own bets (marks/user_bet.h), each on a stored match: the
  // row's (kNotFound when the history holds no such match, or cannot tell
  // it from another). `now`: unix seconds. A price must be above 1 and a
  // stake above 0 (else kInvalid). Retention never drops a bet, nor the
  // result and the closing sighting it is measured by.
  BetSaved RecordBet(const MatchRow& row, std::string_view date_pattern, const BetTerms& terms,
                     std::int64_t now);
  // A bet's terms changed (kNotFound for no such bet); the match stays.
  Status EditBet(std::int64_t id, const BetTerms& terms);
  Status DeleteBet(std::int64_t id);
  // The bets on matches of the last `last_days` days before `today` and
  // later (nothing: all), by kick-off: each settled from the match's one
  // recorded score, as the marks are, with its closing price and CLV.
  std::vector<UserBet> Bets(std::optional<int> last_days, const Date& today);

 private:
  struct Closing {
    std::string stamp;  // "yyyy-mm-dd hh:mm" of the run that first saw it
    LineSighting seen;
    std::string kickoff_at;
  };
  std::optional<Closing> ClosingSighting(std::int64_t match);
  // The row's match; nothing when none is stored or two are and cannot be told apart.
  std::optional<std::int64_t> FindMatch(const MatchRow& row, std::string_view date_pattern);
  // Every stored match of the day between teams that bear these names.
  std::vector<std::int64_t> MatchesOn(std::string_view day, std::string_view home,
                                      std::string_view away);
  // Scores a page lists, each as its date, "Home - Away" and score texts.
  SettleCount Settle(const RecentResults& played, std::string_view source, std::int64_t now);
  Status Failure(int code);
  // Ends the write transaction: commits when `code` says every write went
  // through (SQLITE_DONE or SQLITE_OK), else rolls back. The failure, if any.
  Status EndWrite(int code);

  Connection db_;
  std::string path_;
};

}  // namespace kavero::history
