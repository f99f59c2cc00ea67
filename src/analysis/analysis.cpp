/*
 * Holds the analysis state between runs and hands its storage to helpers: RunHistory for history
 * reads and writes, TeamList for the background team list, and the two dictionaries fetched from
 * the publishing server's brr/ files. Every change to a grid's rows goes through TakeRows, Reorder
 * or ValuesChanged, which bracket it with the observer's RowsAboutToChange and RowsChanged.
 * RunStatus builds the status line from the run_ fields alone, adding the history failure when
 * there is one.
 */
#include "analysis/analysis.h"

#include <filesystem>
#include <utility>

#include "analysis/report_words.h"

#include "line/name_translation.h"
#include "results/date_filter.h"
#include "stats/steps_outcome.h"
#include "web/fetch_problem.h"

namespace kavero {

// team_list_ must be built from config_, not `config`, because `config` has already been moved
// into config_; this only works because config_ is declared before team_list_.
Analysis::Analysis(SessionClient& client, UrlProbe url_responds, AnalysisConfig config,
                   RunHooks hooks)
    : client_(client),
      url_responds_(std::move(url_responds)),
      config_(std::move(config)),
      hooks_(std::move(hooks)),
      team_list_(config_.publishing_server + "brr/beturl.txt") {
  // The history is opened only once every member is initialised, using the configured folder,
  // clock and message hook.
  history_.Open(config_.history_folder, config_.clock, hooks_.process_messages);
}

void Analysis::FetchDictionaries() {
  // Clearing the list first leaves only this call's failures. The dictionaries count as fresh even
  // when both requests fail.
  dictionary_problems_.clear();
  dictionaries_fresh_ = true;
  // A dictionary takes the body only on success and keeps its old text otherwise; FetchProblem's
  // verdict on the answer is noted into dictionary_problems_.
  const auto fetch = [this](const std::string& address, std::string& dictionary) {
    const FetchResult answer = client_.Get(address);
    if (answer.ok) dictionary = answer.body;
    Note(&dictionary_problems_, FetchProblem(address, answer));
  };
  fetch(config_.publishing_server + "brr/basa.txt", team_dictionary_);
  fetch(config_.publishing_server + "brr/chemp.txt", championship_dictionary_);
}

std::string Analysis::TranslateTeam(std::string_view name) const {
  return kavero::TranslateTeam(team_dictionary_, name);
}

std::string Analysis::TranslateChampionship(std::string_view name) const {
  return kavero::TranslateChampionship(championship_dictionary_, name);
}

StatsSources Analysis::Sources() {
  // The pointer points into team_list_'s stored problem, or is null when there is none.
  const std::optional<PageProblem>& failure = team_list_.Problem();
  return {client_, config_.bookmaker_site, team_list_.Lines(), failure ? &*failure : nullptr};
}

const history::LineMovement* Analysis::MovementOf(const MatchRow& row) const {
  return history_.MovementOf(row);
}

std::vector<MarkedBet> Analysis::MarkedBets(std::optional<int> last_days) {
  return history_.Store().MarkedBets(last_days, history_.Today());
}

history::BetSaved Analysis::RecordBet(Grid grid, std::size_t row, const BetTerms& terms) {
  // Rows(grid).at(row) throws std::out_of_range for a row past the table's end.
  return history_.RecordBet(Rows(grid).at(row), config_.short_date_format, terms);
}

history::Status Analysis::EditBet(std::int64_t id, const BetTerms& terms) {
  // Edits and deletes go through history_.Write as lambdas on the store, capturing the id and
  // terms by value.
  return history_.Write(
      [id, terms](history::HistoryStore& store) { return store.EditBet(id, terms); });
}

history::Status Analysis::DeleteBet(std::int64_t id) {
  return history_.Write([id](history::HistoryStore& store) { return store.DeleteBet(id); });
}

std::vector<UserBet> Analysis::Bets(std::optional<int> last_days) {
  return history_.Store().Bets(last_days, history_.Today());
}

// Notifies only when either side has rows. From empty, the change is an insert of all new rows; to
// empty, it is a remove of all old rows, e.g. a table of 5 rows given none sends kRemove from 0
// for 5. When both have rows, the change stays a default RowsChange.
void Analysis::TakeRows(Grid grid, MatchTable rows) {
  MatchTable& table = Table(grid);
  RowsChange change;
  if (table.empty() && rows.empty()) return;
  if (table.empty()) {
    change = {RowsChange::Kind::kInsert, 0, rows.size()};
  } else if (rows.empty()) {
    change = {RowsChange::Kind::kRemove, 0, table.size()};
  }
  if (observer_) observer_->RowsAboutToChange(grid, change);
  table = std::move(rows);
  if (observer_) observer_->RowsChanged(grid, change);
}

void Analysis::Reorder(Grid grid, const std::vector<std::size_t>& order) {
  // The observer gets a pointer to `order`, which stays valid through both notifications. With
  // order {2, 0, 1}, old row 2 becomes row 0.
  const RowsChange change{RowsChange::Kind::kReorder, 0, order.size(), &order};
  if (observer_) observer_->RowsAboutToChange(grid, change);
  MatchTable& table = Table(grid);
  MatchTable reordered;
  reordered.reserve(table.size());
  for (std::size_t old_row : order) reordered.push_back(std::move(table[old_row]));
  table = std::move(reordered);
  if (observer_) observer_->RowsChanged(grid, change);
}

void Analysis::ValuesChanged(Grid grid, std::size_t first, std::size_t count) {
  // Nothing is sent for an empty range or when no observer is set.
  if (count == 0 || observer_ == nullptr) return;
  const RowsChange change{RowsChange::Kind::kValues, first, count};
  observer_->RowsAboutToChange(grid, change);
  observer_->RowsChanged(grid, change);
}

void Analysis::ShowStatus(const Status& status) {
  if (observer_) observer_->StatusChanged(status);
}

std::string Analysis::Dates() const {
  return CollectDates(all_rows_);
}

void Analysis::FilterByDate(std::string_view date) {
  // The day grid becomes all_rows_'s rows of `date` through TakeRows, so the observer sees the
  // swap.
  TakeRows(Grid::kDay, RowsOfDate(all_rows_, date));
}

void Analysis::StartAgain() {
  // The day grid is emptied through TakeRows, which tells the observer; the match details are
  // reset without any notification.
  TakeRows(Grid::kDay, {});
  match_stats_ = {};
}

std::string Analysis::TodayText() const {
  return FormatDate(config_.today(), config_.short_date_format);
}

Status Analysis::RunStatus() const {
  Status status;
  // The status starts from a copy of run_report_, so a history failure added below never builds up
  // in the run's own report.
  status.publish_not_read = run_publish_not_read_;
  status.publishing = run_publishing_;
  status.report = run_report_;
  if (const auto& failure = history_.Failure()) {
    status.history_not_saved = true;
    PageProblem problem;
    problem.address =
        (std::filesystem::path(history_.Folder()) / history::kHistoryFileName).string();
    problem.fault = PageFault::kFailed;
    problem.detail = HistoryNotSavedWords(failure->detail, language_);
    status.report.push_back(std::move(problem));
  }
  // run_line_problems_ counts entries of run_report_, so front() has an entry here. The demo is
  // reported as down only when the bookmaker is the demo site and that first problem was a refused
  // connection.
  if (all_rows_.empty() && run_line_problems_ > 0) {
    status.kind = Status::Kind::kLineNotRead;
    status.problem = run_report_.front();
    status.demo_down = config_.bookmaker_site == config_.demo_site &&
                       run_report_.front().fault == PageFault::kRefused;
    return status;
  }
  status.kind = Status::Kind::kRun;
  status.matches = all_rows_.size();
  status.statistics_read = statistics_read_;
  status.not_read = CountNotRead(all_rows_);
  status.pages = run_report_.size() - run_not_read_;
  return status;
}

}  // namespace kavero
