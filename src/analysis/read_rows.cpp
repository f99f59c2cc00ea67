// The one loop that reads rows' statistics: the run's passes, a click and
// "Go Total All" differ only in the policy of their kind of reading.
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "stats/goals_model.h"
#include "stats/indicator_rules.h"
#include "stats/steps_outcome.h"

namespace kavero {
namespace {

// How a kind of reading goes, row by row.
struct ReadPolicy {
  enum class Rounding { kNone, kLabel, kTwoDecimals };
  // When the window gets its turn within a row.
  enum class Messages { kNever, kBeforeReading, kBeforeColours, kAfterRow };

  Rounding rounding = Rounding::kNone;
  // A fresh row (filled for the first time) that fails shows as not read.
  bool fresh = false;
  bool colours = false;
  Messages messages = Messages::kNever;
  bool stoppable = false;
  bool gauge = true;       // the gauge counts the rows
  bool read_ahead = true;  // the configured read-ahead applies
  bool translate = false;  // the history's names translated, in English
  // What the detail area shows of the indicators (kComputed: kNotRead when none were).
  MatchDetails::Steps steps = MatchDetails::Steps::kUnchanged;
  bool movement = false;    // the row's line movement shown
  bool keep_marks = false;  // the rows read are kept in the history
};

ReadPolicy PolicyOf(Reading reading, Grid grid) {
  using Messages = ReadPolicy::Messages;
  switch (reading) {
    case Reading::kRun:
      return {.fresh = true, .messages = Messages::kAfterRow, .stoppable = true};
    case Reading::kPublishing:
      // A row that fails keeps what the statistics pass computed for it.
      return {.rounding = ReadPolicy::Rounding::kTwoDecimals,
              .messages = Messages::kBeforeReading,
              .steps = MatchDetails::Steps::kStored};
    case Reading::kClick:
      // A click always reads the three pages afresh through the client itself.
      return {.rounding = ReadPolicy::Rounding::kLabel,
              .colours = true,
              .gauge = false,
              .read_ahead = false,
              .translate = true,
              .steps = MatchDetails::Steps::kComputed,
              .movement = true,
              .keep_marks = true};
    case Reading::kGoTotalAll:
      // A row whose page fails keeps its values and colours. NextGrid1's
      // colours wait for the window's turn, NextGrid2's come with the row.
      return {.rounding = ReadPolicy::Rounding::kTwoDecimals,
              .colours = true,
              .messages = grid == Grid::kAll ? Messages::kBeforeColours : Messages::kAfterRow,
              .stoppable = true,
              .steps = MatchDetails::Steps::kStored,
              .keep_marks = true};
  }
  return {};
}

double Rounded(double value, ReadPolicy::Rounding rounding) {
  switch (rounding) {
    case ReadPolicy::Rounding::kLabel:
      return RoundToLabel(value);
    case ReadPolicy::Rounding::kTwoDecimals:
      return RoundTwoDecimals(value);
    case ReadPolicy::Rounding::kNone:
      break;
  }
  return value;
}

// While it lives, the pass can be stopped; a stop asked for before it began does not count.
class StoppablePass {
 public:
  StoppablePass(bool& stop_requested, AnalysisObserver* observer)
      : stop_requested_(stop_requested), observer_(observer) {
    stop_requested_ = false;
    if (observer_) observer_->StoppableChanged(true);
  }
  ~StoppablePass() {
    if (observer_) observer_->StoppableChanged(false);
    stop_requested_ = false;
  }
  StoppablePass(const StoppablePass&) = delete;
  StoppablePass& operator=(const StoppablePass&) = delete;

 private:
  bool& stop_requested_;
  AnalysisObserver* observer_;
};

}  // namespace

ReadSummary Analysis::ReadRows(Grid grid, std::size_t first, std::size_t end, Reading reading,
                               const std::vector<std::optional<IndicatorValues>>* earlier) {
  const ReadPolicy policy = PolicyOf(reading, grid);
  MatchTable& table = Table(grid);
  StatsPass pass(table, Sources(), policy.read_ahead && config_.read_ahead,
                 hooks_.process_messages);
  std::optional<StoppablePass> stoppable;
  if (policy.stoppable) stoppable.emplace(stop_requested_, observer_);
  ReadSummary summary;
  for (std::size_t r = first; r < end; ++r) {
    if (policy.gauge) hooks_.gauge->SetValue(static_cast<int>(r));
    if (policy.stoppable && stop_requested_) {
      // The rows not come to are left not read (fresh rows) or as they stand.
      TakeStopped(table, r, config_.bookmaker_site, policy.fresh);
      ValuesChanged(grid, r, table.size() - r);
      break;
    }
    if (policy.messages == ReadPolicy::Messages::kBeforeReading) ProcessMessages();
    const std::optional<IndicatorValues> earlier_steps =
        earlier ? (*earlier)[r] : std::optional<IndicatorValues>();
    if (!ReadOne(grid, r, pass, reading, earlier ? &earlier_steps : nullptr)) ++summary.not_read;
    const PageReport& problems = match_stats_.problems;
    summary.problems.insert(summary.problems.end(), problems.begin(), problems.end());
    if (policy.messages == ReadPolicy::Messages::kAfterRow) ProcessMessages();
  }
  if (policy.keep_marks) {
    if (end - first == table.size()) {
      KeepMarks(table);
    } else {
      KeepMarks(MatchTable(table.begin() + static_cast<std::ptrdiff_t>(first),
                           table.begin() + static_cast<std::ptrdiff_t>(end)));
    }
  }
  return summary;
}

bool Analysis::ReadOne(Grid grid, std::size_t r, StatsPass& pass, Reading reading,
                       const std::optional<IndicatorValues>* earlier) {
  const ReadPolicy policy = PolicyOf(reading, grid);
  MatchRow& row = Table(grid)[r];
  pass.Load(r, match_stats_);
  history_.Settle(row, match_stats_, team_list_.Lines());
  NameMatch(match_stats_.problems, row.home, row.away);
  // The indicators come from the bookmaker's names, as the row held them before its pages were
  // read.
  const IndicatorValues steps = ComputeIndicators(
      {match_stats_.home_recent, match_stats_.away_recent, BookmakerHome(row), BookmakerAway(row)});
  // The league rows come from the team pages just read: no request of its
  // own. A match whose team pages could not be read keeps the model it had.
  if (!match_stats_.team_failures[0] && !match_stats_.team_failures[1]) {
    row.goals_model = ComputeGoalsModel(match_stats_.league_rows[0], match_stats_.league_rows[1],
                                        row.total, row.under, row.over);
  }
  // Without an earlier value the row is fresh.
  const bool fresh = earlier ? !earlier->has_value() : policy.fresh;
  const bool read = TakeSteps(row, match_stats_, fresh);
  if (read || earlier) {
    const std::optional<IndicatorValues> stored = read ? steps : *earlier;
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
      row.*kIndicators[i].value = stored ? Rounded((*stored)[i], policy.rounding) : 0;
    }
  }
  const bool colours_now =
      policy.colours && read && policy.messages != ReadPolicy::Messages::kBeforeColours;
  if (colours_now) ApplyStepColours(row, steps);
  if (policy.translate && language_ == Language::kEnglish) {
    TranslateRecentResults(match_stats_,
                           [this](std::string_view name) { return TranslateTeam(name); });
  }
  ValuesChanged(grid, r, 1);
  if (observer_) {
    MatchDetails::Steps shown = policy.steps;
    if (shown == MatchDetails::Steps::kComputed && !read) shown = MatchDetails::Steps::kNotRead;
    observer_->DetailsChanged({row, match_stats_, shown, steps, policy.movement});
  }
  if (policy.messages == ReadPolicy::Messages::kBeforeColours) {
    ProcessMessages();
    if (policy.colours && read) {
      ApplyStepColours(row, steps);
      ValuesChanged(grid, r, 1);
    }
  }
  return read;
}

void Analysis::ReadRow(Grid grid, int row) {
  const MatchTable& table = Table(grid);
  if (row < 0 || row >= static_cast<int>(table.size())) return;
  const auto first = static_cast<std::size_t>(row);
  const std::string home = table[first].home;
  const std::string away = table[first].away;
  ReadRows(grid, first, first + 1, Reading::kClick);
  Status status = RunStatus();
  if (match_stats_.statistics_failure) {
    status = {.kind = Status::Kind::kMatchNotRead,
              .home = home,
              .away = away,
              .problem = *match_stats_.statistics_failure,
              .report = match_stats_.problems,
              .log = Status::Log::kAppend};
  } else if (!match_stats_.problems.empty()) {
    status = {.kind = Status::Kind::kMatchProblems,
              .pages = match_stats_.problems.size(),
              .home = home,
              .away = away,
              .report = match_stats_.problems,
              .log = Status::Log::kAppend};
  }
  ShowStatus(status);
}

void Analysis::RecomputeAll(Grid grid) {
  const MatchTable& table = Table(grid);
  hooks_.gauge->SetMaximum(static_cast<int>(table.size()));
  const ReadSummary summary = ReadRows(grid, 0, table.size(), Reading::kGoTotalAll);
  Status status = RunStatus();
  if (!summary.problems.empty()) {
    status = {.kind = Status::Kind::kGoTotalAll,
              .matches = table.size(),
              .not_read = summary.not_read,
              .pages = summary.problems.size(),
              .report = summary.problems,
              .log = Status::Log::kAppend};
  }
  ShowStatus(status);
}

}  // namespace kavero
