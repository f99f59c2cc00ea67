/*
 * SaveRun records one run of the page inside a single immediate transaction: a runs row first,
 * then, for each row with a day key, a RunWriter upserts both teams, their spellings and the
 * match, and stores what the run saw. If the match's latest sighting equals the new one, only that
 * sighting's last_run moves to this run, so one sighting covers a span of runs; otherwise a new
 * sighting starts here. Steps are compared to two decimals, and unchanged steps pass their step
 * marks on to a sighting that came without any. The first error stops the rows.
 */
#include <array>
#include <cmath>

#include <sqlite3.h>

#include "base/scores.h"

#include "history/day_text.h"
#include "history/history_store.h"
#include "marks/indicators.h"

namespace kavero::history {
namespace {

// What one run saw of one match; a new sighting is kept only when it differs
// from the match's latest.
struct Seen {
  std::string total, under, over;
  std::array<std::optional<double>, kIndicators.size()> steps;  // in kIndicators' order
  std::optional<double> chance_under, chance_over, fair_under, fair_over, edge_under, edge_over;
  std::int64_t marks = 0;
};

// A run keeps the indicators as read and shows them uncoloured; "Go Total
// All" or a click rounds them to two decimals and colours them by the same
// values. So equal to two decimals is the same assessment, whose colours,
// once given, hold until the values change.
bool SameStep(std::optional<double> a, std::optional<double> b) {
  // Two absent values match and one absent value differs. Otherwise hundredths are compared, so
  // 1.231 and 1.234 both give 123 and match, while 1.236 gives 124 and does not.
  if (!a || !b) return a.has_value() == b.has_value();
  return std::lround(*a * 100) == std::lround(*b * 100);
}

bool SameSteps(const Seen& a, const Seen& b) {
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    if (!SameStep(a.steps[i], b.steps[i])) return false;
  }
  return true;
}

void KeepColoursOf(const Seen& latest, Seen& seen) {
  // A sighting inherits the step marks only if it has none of its own, its first indicator was
  // read, and its steps equal the latest's to two decimals. That can then let SameSighting find
  // the two equal.
  if ((seen.marks & kStepMarkBits) == 0 && seen.steps.front() && SameSteps(latest, seen)) {
    seen.marks |= latest.marks & kStepMarkBits;
  }
}

bool SameSighting(const Seen& a, const Seen& b) {
  return a.total == b.total && a.under == b.under && a.over == b.over && SameSteps(a, b) &&
         a.chance_under == b.chance_under && a.chance_over == b.chance_over &&
         a.fair_under == b.fair_under && a.fair_over == b.fair_over &&
         a.edge_under == b.edge_under && a.edge_over == b.edge_over && a.marks == b.marks;
}

Seen SeenOf(const MatchRow& row) {
  Seen seen;
  seen.total = row.total;
  seen.under = row.under;
  seen.over = row.over;
  if (row.steps_read) {
    // Each indicator names a member of MatchRow, read through its member pointer; without
    // steps_read, every step stays absent.
    for (std::size_t i = 0; i < kIndicators.size(); ++i) seen.steps[i] = row.*kIndicators[i].value;
  }
  if (row.goals_model) {
    const GoalsModel& model = *row.goals_model;
    seen.chance_under = model.under.win;
    seen.chance_over = model.over.win;
    seen.fair_under = model.under.fair;
    seen.fair_over = model.over.fair;
    seen.edge_under = model.under.edge;
    seen.edge_over = model.over.edge;
  }
  seen.marks = RowMarks(row);
  return seen;
}

// A sighting's columns in Seen's order, each indicator's named as it is.
std::string SeenColumns() {
  std::string columns = "total, under, over";
  for (const Indicator& indicator : kIndicators) columns += ", " + std::string(indicator.column);
  return columns +
         ", chance_under, chance_over, fair_under, fair_over, edge_under, edge_over, marks";
}
// Three texts, one value per indicator, six model values and marks; with four indicators that
// comes to fourteen.
constexpr int kSeenCount = 10 + static_cast<int>(kIndicators.size());

// The model's values in Seen's order.
template <typename SeenType>
auto ModelValues(SeenType& seen) {
  // A template, so one list of addresses serves both the const Seen that BindSeen writes from and
  // the Seen that ReadSeen fills; its order must follow SeenColumns.
  return std::array{&seen.chance_under, &seen.chance_over, &seen.fair_under,
                    &seen.fair_over,    &seen.edge_under,  &seen.edge_over};
}

void BindSeen(Statement& statement, int first, const Seen& seen) {
  int at = first;
  statement.Bind(at++, seen.total);
  statement.Bind(at++, seen.under);
  statement.Bind(at++, seen.over);
  for (const auto& step : seen.steps) statement.Bind(at++, step);
  for (const auto* value : ModelValues(seen)) statement.Bind(at++, *value);
  statement.Bind(at, seen.marks);
}

Seen ReadSeen(const Statement& statement, int first) {
  // Starts at column first because latest_ returns the id in column 0.
  Seen seen;
  int at = first;
  seen.total = statement.Text(at++);
  seen.under = statement.Text(at++);
  seen.over = statement.Text(at++);
  for (auto& step : seen.steps) step = statement.Real(at++);
  for (auto* value : ModelValues(seen)) *value = statement.Real(at++);
  seen.marks = statement.Int(at);
  return seen;
}

// "?3, ?4, ..." for the values of an added sighting, then its line and prices.
std::string AddedValues() {
  std::string values;
  // Gives ?3 through ?(kSeenCount + 5): the sighting's values, then total_line, under_price and
  // over_price. With kSeenCount 14 that is ?3 to ?19, while ?1 and ?2 are the match and the run.
  for (int at = 3; at < 3 + kSeenCount + 3; ++at) values += ", ?" + std::to_string(at);
  return values;
}

// The statements of one run, prepared once for its 300 rows.
class RunWriter {
 public:
  // team_'s DO UPDATE sets a name to itself, so RETURNING gives the id of an existing team as well
  // as a new one. match_ likewise returns the id already stored for the same day, teams and link,
  // refreshing kick-off and championship.
  RunWriter(Connection& db, std::int64_t run)
      : run_(run),
        team_(db.handle(),
              "INSERT INTO teams(line_name) VALUES(?1) ON CONFLICT(line_name) "
              "DO UPDATE SET line_name = excluded.line_name RETURNING id"),
        spelling_(db.handle(), "INSERT OR IGNORE INTO team_names(name, team) VALUES(?1, ?2)"),
        match_(db.handle(),
               "INSERT INTO matches(day, kickoff, kickoff_at, home, away, link, championship, "
               "date_text) VALUES(?1, ?2, ?8, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(day, home, away, "
               "link) DO UPDATE SET kickoff = excluded.kickoff, kickoff_at = excluded.kickoff_at, "
               "championship = excluded.championship RETURNING id"),
        latest_(db.handle(), "SELECT id, " + SeenColumns() +
                                 " FROM sightings WHERE match = ?1 ORDER BY id DESC LIMIT 1"),
        extend_(db.handle(), "UPDATE sightings SET last_run = ?2 WHERE id = ?1"),
        add_(db.handle(), "INSERT INTO sightings(match, first_run, last_run, " + SeenColumns() +
                              ", total_line, under_price, over_price) VALUES(?1, ?2, ?2" +
                              AddedValues() + ")") {}

  // SQLITE_DONE, or the first error.
  int Write(const MatchRow& row, std::string_view day, const LineNames& line) {
    std::int64_t teams[2] = {0, 0};
    // An empty line name falls back to the name the row shows.
    const std::string_view line_names[2] = {line.home.empty() ? row.home : line.home,
                                            line.away.empty() ? row.away : line.away};
    const std::string_view shown[2] = {row.home, row.away};
    for (int side = 0; side < 2; ++side) {
      if (int code = ReturnedId(team_.Bind(1, line_names[side]), teams[side]); code != SQLITE_DONE)
        return code;
      // Both the line name and the shown name are stored as spellings of the team; an insert that
      // conflicts is ignored.
      for (auto name : {line_names[side], shown[side]}) {
        spelling_.Bind(1, name).Bind(2, teams[side]);
        const int code = spelling_.Step();
        spelling_.Reset();
        if (code != SQLITE_DONE) return code;
      }
    }
    std::int64_t match = 0;
    match_.BindText(1, day).Bind(2, row.time).Bind(3, teams[0]).Bind(4, teams[1]);
    match_.Bind(5, row.url).Bind(6, row.championship).Bind(7, row.date);
    if (const auto kickoff = KickOffStamp(day, row.time)) match_.BindText(8, *kickoff);
    if (int code = ReturnedId(match_, match); code != SQLITE_DONE) return code;
    return Sight(match, SeenOf(row));
  }

 private:
  // Steps once for the RETURNING row, then once more so the statement reaches SQLITE_DONE. The
  // code returned is that last one, or the first if it was not a row.
  static int ReturnedId(Statement& statement, std::int64_t& id) {
    int code = statement.Step();
    if (code == SQLITE_ROW) {
      id = statement.Int(0);
      code = statement.Step();
    }
    statement.Reset();
    return code;
  }

  int Sight(std::int64_t match, Seen seen) {
    latest_.Bind(1, match);
    int code = latest_.Step();
    bool unchanged = false;
    if (code == SQLITE_ROW) {
      const Seen latest = ReadSeen(latest_, 1);
      KeepColoursOf(latest, seen);
      unchanged = SameSighting(latest, seen);
    }
    const std::int64_t latest = code == SQLITE_ROW ? latest_.Int(0) : 0;
    latest_.Reset();
    if (code != SQLITE_ROW && code != SQLITE_DONE) return code;
    if (unchanged) {
      extend_.Bind(1, latest).Bind(2, run_);
      code = extend_.Step();
      extend_.Reset();
      return code;
    }
    add_.Bind(1, match).Bind(2, run_);
    BindSeen(add_, 3, seen);
    // The parsed total and prices follow the kSeenCount values bound from ?3.
    const int prices = 3 + kSeenCount;
    add_.Bind(prices, ReadDecimal(seen.total)).Bind(prices + 1, ReadDecimal(seen.under));
    add_.Bind(prices + 2, ReadDecimal(seen.over));
    code = add_.Step();
    add_.Reset();
    return code;
  }

  std::int64_t run_;
  Statement team_, spelling_, match_, latest_, extend_, add_;
};

}  // namespace

Status HistoryStore::SaveRun(const RunRecord& run) {
  if (!db_.IsOpen()) return {Problem::kCannotOpen, "the history file is not open"};
  try {
    // Taking the write lock at once lets the busy time-out wait for another window's run.
    int code = db_.Execute("BEGIN IMMEDIATE");
    if (code != SQLITE_OK) return Failure(code);
    {
      // These statements live in an inner block, so they are destroyed before EndWrite commits or
      // rolls back.
      Statement add_run(db_.handle(),
                        "INSERT INTO runs(started_at, local_stamp, line_address) "
                        "VALUES(?1, ?2, ?3) RETURNING id");
      add_run.Bind(1, run.clock.unix_seconds)
          .BindText(2, Stamp(run.clock.local_date, run.clock.local_minutes))
          .Bind(3, run.line_address);
      code = add_run.Step();
      const std::int64_t run_id = code == SQLITE_ROW ? add_run.Int(0) : 0;
      if (code == SQLITE_ROW) code = add_run.Step();
      // With no rows, only the run itself is recorded; the code is still SQLITE_DONE, so it
      // commits.
      if (code == SQLITE_DONE && run.rows != nullptr) {
        RunWriter writer(db_, run_id);
        for (std::size_t i = 0; i < run.rows->size() && code == SQLITE_DONE; ++i) {
          const MatchRow& row = (*run.rows)[i];
          const std::string day = DayKey(row.date, run.date_pattern);
          if (day.empty()) continue;  // a row without a date is never settled
          // line_names runs parallel to rows and may be shorter; a row past its end gets empty
          // names, so its shown names stand in.
          code =
              writer.Write(row, day, i < run.line_names.size() ? run.line_names[i] : LineNames{});
        }
      }
    }
    return EndWrite(code);
  } catch (...) {
    db_.Execute("ROLLBACK");
    return {Problem::kFailed, "out of memory"};
  }
}

}  // namespace kavero::history
