/*
 * Manages the user's own bets in the history's SQLite tables. A bet is tied to a match row and
 * stores its side as the text "under" or "over". RecordBet, EditBet and DeleteBet check that the
 * file is open, and the first two also check the terms, before any SQL runs. They return a problem
 * and a reason instead of throwing. Bets lists the bets joined with their match and team names,
 * settles each against the recorded score, and compares each with the match's closing prices.
 */
#include <sqlite3.h>

#include <cmath>

#include "base/scores.h"
#include "history/day_text.h"
#include "history/history_store.h"

namespace kavero::history {
namespace {

// These texts are the values written to the side column. When reading, anything other than kUnder
// is taken as over.
constexpr std::string_view kUnder = "under";
constexpr std::string_view kOver = "over";

std::string_view SideName(BetSide side) {
  return side == BetSide::kUnder ? kUnder : kOver;
}

// Because isfinite is false for NaN and infinities, only finite values pass. The price must be
// above 1, the stake above 0, and the total at least 0.
bool Valid(const BetTerms& terms) {
  return std::isfinite(terms.price) && terms.price > 1 && std::isfinite(terms.stake) &&
         terms.stake > 0 && std::isfinite(terms.total) && terms.total >= 0;
}

}  // namespace

BetSaved HistoryStore::RecordBet(const MatchRow& row, std::string_view date_pattern,
                                 const BetTerms& terms, std::int64_t now) {
  // The id returned alongside any failure is 0.
  if (!db_.IsOpen()) return {{Problem::kCannotOpen, "the history file is not open"}, 0};
  if (!Valid(terms)) return {{Problem::kInvalid, "a price above 1 and a stake above 0"}, 0};
  try {
    const auto match = FindMatch(row, date_pattern);
    if (!match) return {{Problem::kNotFound, "the match is not in the history"}, 0};
    Statement add(db_.handle(),
                  "INSERT INTO bets(match, side, total, price, stake, recorded_at, note) "
                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) RETURNING id");
    add.Bind(1, *match).BindText(2, SideName(terms.side)).Bind(3, std::optional(terms.total));
    add.Bind(4, std::optional(terms.price)).Bind(5, std::optional(terms.stake));
    add.Bind(6, now).Bind(7, terms.note);
    // RETURNING yields one row carrying the new id, and a second step is needed to finish the
    // insert. Only SQLITE_DONE counts as success, and the id stays 0 when no row came back.
    int code = add.Step();
    const std::int64_t id = code == SQLITE_ROW ? add.Int(0) : 0;
    if (code == SQLITE_ROW) code = add.Step();
    if (code != SQLITE_DONE) return {Failure(code), 0};
    return {{}, id};
  } catch (...) {
    return {{Problem::kFailed, "out of memory"}, 0};
  }
}

Status HistoryStore::EditBet(std::int64_t id, const BetTerms& terms) {
  if (!db_.IsOpen()) return {Problem::kCannotOpen, "the history file is not open"};
  if (!Valid(terms)) return {Problem::kInvalid, "a price above 1 and a stake above 0"};
  try {
    Statement edit(db_.handle(),
                   "UPDATE bets SET side = ?2, total = ?3, price = ?4, stake = ?5, note = ?6 "
                   "WHERE id = ?1");
    edit.Bind(1, id).BindText(2, SideName(terms.side)).Bind(3, std::optional(terms.total));
    edit.Bind(4, std::optional(terms.price)).Bind(5, std::optional(terms.stake));
    edit.Bind(6, terms.note);
    if (const int code = edit.Step(); code != SQLITE_DONE) return Failure(code);
    // An UPDATE that matches no row still ends in SQLITE_DONE, so a count of zero changed rows is
    // how an unknown id is detected.
    if (sqlite3_changes(db_.handle()) == 0) return {Problem::kNotFound, "no such bet"};
    return {};
  } catch (...) {
    return {Problem::kFailed, "out of memory"};
  }
}

Status HistoryStore::DeleteBet(std::int64_t id) {
  if (!db_.IsOpen()) return {Problem::kCannotOpen, "the history file is not open"};
  Statement drop(db_.handle(), "DELETE FROM bets WHERE id = ?1");
  drop.Bind(1, id);
  if (const int code = drop.Step(); code != SQLITE_DONE) return Failure(code);
  // As with editing, an unknown id deletes nothing, and that is reported as not found.
  if (sqlite3_changes(db_.handle()) == 0) return {Problem::kNotFound, "no such bet"};
  return {};
}

std::vector<UserBet> HistoryStore::Bets(std::optional<int> last_days, const Date& today) {
  std::vector<UserBet> bets;
  if (!db_.IsOpen()) return bets;
  try {
    Statement list(db_.handle(),
                   "SELECT b.id, b.side, b.total, b.price, b.stake, b.recorded_at, b.note, m.id, "
                   "m.day, m.kickoff, m.championship, th.line_name, ta.line_name FROM bets b "
                   "JOIN matches m ON m.id = b.match JOIN teams th ON th.id = m.home "
                   "JOIN teams ta ON ta.id = m.away WHERE m.day >= ?1 "
                   "ORDER BY m.day, m.kickoff, b.id");
    // Without last_days the bound day is "", which every day key compares greater than or equal
    // to, so all bets are listed. With 7 days and today 2024-05-10, only matches on or after
    // 2024-05-03 are kept.
    list.BindText(1, last_days ? DayKey(DaysBefore(today, *last_days)) : std::string());
    // The scores statement is prepared once, then rebound and reset for each bet.
    Statement scores(db_.handle(),
                     "SELECT home_goals, away_goals FROM results WHERE match = ?1 ORDER BY rowid");
    while (list.Step() == SQLITE_ROW) {
      UserBet bet;
      bet.id = list.Int(0);
      bet.terms = {list.Text(1) == kUnder ? BetSide::kUnder : BetSide::kOver,
                   list.Real(2).value_or(0), list.Real(3).value_or(0), list.Real(4).value_or(0),
                   list.Text(6)};
      bet.recorded_at = list.Int(5);
      const std::int64_t match = list.Int(7);
      bet.day = list.Text(8);
      bet.kickoff = list.Text(9);
      bet.championship = list.Text(10);
      bet.home = list.Text(11);
      bet.away = list.Text(12);

      scores.Bind(1, match);
      // Recorded counts the result rows for the match. One row settles the bet on the total goals.
      // More than one marks the bet as a conflict and clears the goals. None leaves the bet
      // unsettled.
      int recorded = 0;
      while (scores.Step() == SQLITE_ROW) {
        ++recorded;
        bet.home_goals = static_cast<int>(scores.Int(0));
        bet.away_goals = static_cast<int>(scores.Int(1));
      }
      scores.Reset();
      if (recorded == 1) {
        // Both goals were set by the loop above, since exactly one row was read.
        const BetSettlement settled = SettleBet(bet.terms, *bet.home_goals + *bet.away_goals);
        bet.outcome = settled.outcome;
        bet.profit = settled.profit;
      } else if (recorded > 1) {
        bet.outcome = UserBetOutcome::kConflict;
        bet.home_goals.reset();
        bet.away_goals.reset();
      }

      if (const auto closing = ClosingSighting(match)) {
        const auto line = ReadDecimal(closing->seen.total);
        const auto under = ReadDecimal(closing->seen.under);
        const auto over = ReadDecimal(closing->seen.over);
        const auto price = bet.terms.side == BetSide::kUnder ? under : over;
        // The closing price is kept when the closing line and the price on the bet's side can both
        // be read as numbers.
        if (line && price) bet.closing = PriceSeen{closing->stamp, *line, *price};
        // The closing prices say something of this bet only on its own total.
        if (line && under && over && std::fabs(*line - bet.terms.total) < 1e-9) {
          bet.clv = ClosingLineValue(bet.terms.price, bet.terms.side, *under, *over);
        }
      }
      bets.push_back(std::move(bet));
    }
  } catch (...) {
    // After any failure an empty list is returned, never a partial one.
    bets.clear();
  }
  return bets;
}

}  // namespace kavero::history
