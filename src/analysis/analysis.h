#pragma once
// The analysis: the betting line read into a table, every match's statistics
// and indicators, the date filter, saving and publishing, in the language the
// user chose. It owns the program's state and does its work on the caller's
// thread; whoever shows it observes (analysis/analysis_observer.h) and lets
// the user act between the steps through the hooks.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_config.h"
#include "analysis/analysis_observer.h"
#include "analysis/analysis_status.h"
#include "analysis/reading.h"
#include "analysis/run_history.h"
#include "analysis/run_options.h"
#include "analysis/team_list.h"
#include "base/language.h"
#include "base/match_table.h"
#include "base/page_report.h"
#include "base/run_hooks.h"
#include "history/line_movement.h"
#include "marks/marked_bet.h"
#include "marks/user_bet.h"
#include "stats/match_stats.h"
#include "stats/stats_pass.h"
#include "web/http_client.h"
#include "web/session_client.h"
#include "web/url_probe.h"

namespace kavero {

struct PastSeasonsCheck;  // analysis/past_seasons.h
struct BacktestSettings;  // backtest/backtest_report.h
struct BacktestProgress;  // backtest/backtest_run.h

class Analysis {
 public:
  // `hooks` carry the gauge and the callback that gives the window its turn;
  // the client and the observer must outlive the analysis.
  Analysis(SessionClient& client, UrlProbe url_responds, AnalysisConfig config, RunHooks hooks);

  void SetObserver(AnalysisObserver* observer) { observer_ = observer; }
  const AnalysisConfig& Config() const { return config_; }

  // The language of the last run (English before any).
  Language CurrentLanguage() const { return language_; }
  void SetLanguage(Language language) { language_ = language; }
  // Reads both dictionaries of English names; each keeps its old text when
  // its own request fails, the failure going into the next run's report. An
  // English run reads them itself unless they were read since the last run.
  void FetchDictionaries();
  const std::string& TeamDictionary() const { return team_dictionary_; }
  const std::string& ChampionshipDictionary() const { return championship_dictionary_; }
  std::string TranslateTeam(std::string_view name) const;
  std::string TranslateChampionship(std::string_view name) const;

  // "brr/beturl.txt": read in the background from ReadTeamList on, moved on
  // by whoever has the turn meanwhile, awaited by the run (which reads it
  // itself when nobody asked, or asks again when the last read failed).
  void ReadTeamList() { team_list_.Read(client_); }
  void MoveTeamListOn() { team_list_.MoveOn(std::chrono::milliseconds(0)); }
  bool TeamListPending() const { return team_list_.Pending(); }
  // Returns once the list is in (or failed), calling `between` meanwhile.
  void AwaitTeamList(const std::function<void()>& between) { team_list_.Await(between); }
  void ForgetTeamList() { team_list_.Forget(); }
  const std::vector<std::string>& TeamPageList() const { return team_list_.Lines(); }

  const MatchTable& Rows(Grid grid) const { return grid == Grid::kAll ? all_rows_ : day_rows_; }
  // Replaces a table's rows with rows read elsewhere.
  void TakeRows(Grid grid, MatchTable rows);
  // Puts the rows in another order: row k afterwards is row order[k] before.
  void Reorder(Grid grid, const std::vector<std::size_t>& order);
  // The match the details show, as last read.
  const MatchStats& Stats() const { return match_stats_; }

  // The history kept: the row's line as first seen today and now (nothing
  // when not known), the marked bets of the matches settled in the last
  // `last_days` days (nothing: all), the user's calendar day by the history's
  // clock, and why the last run's history (or its opening) was not saved.
  const history::LineMovement* MovementOf(const MatchRow& row) const;
  std::vector<MarkedBet> MarkedBets(std::optional<int> last_days);
  Date HistoryToday() const { return history_.Today(); }
  // The user's own bets (marks/user_bet.h): one on a table's row, kept
  // with the time; a bet's terms changed, or the bet deleted; the bets on
  // matches of the last `last_days` days (nothing: all), by kick-off.
  history::BetSaved RecordBet(Grid grid, std::size_t row, const BetTerms& terms);
  history::Status EditBet(std::int64_t id, const BetTerms& terms);
  history::Status DeleteBet(std::int64_t id);
  std::vector<UserBet> Bets(std::optional<int> last_days);
  const std::optional<history::Status>& HistoryFailure() const { return history_.Failure(); }
  // Waits until every write posted to the history so far is done (the
  // settlements a pass posts without waiting), as a program without a
  // window must before it ends.
  void FlushHistory() { history_.Flush(); }

  // The run: the dictionaries in English and the team list read, the line
  // read, names translated in English, the statistics pass when asked;
  // then, in Russian, today's table read and published unless it already is,
  // and the day's table saved; the run kept in the history. The observer is
  // told when the line is read, and the run's status at the end (its report
  // starting the log afresh).
  RunOutcome Run(const RunOptions& options);
  // Before a run starts again: no day's table, no match read.
  void StartAgain();

  // A click on row `row`: its pages read afresh, its indicators rounded as
  // their labels and coloured.
  void ReadRow(Grid grid, int row);
  // "Go Total All" over a table: every row read again, its indicators rounded
  // to two decimals and coloured, the marks kept in the history.
  void RecomputeAll(Grid grid);
  // Asks the pass under way to stop before its next row.
  void Stop() { stop_requested_ = true; }

  // The distinct dates of NextGrid1, each followed by CR LF.
  std::string Dates() const;
  // NextGrid2 becomes the rows of `date`.
  void FilterByDate(std::string_view date);

  // Saves a table to "saves.txt" (publishing it in Russian); the status says how.
  void Save(Grid grid);
  // Writes a table, as it stands, to a CSV file at `path`.
  void ExportCsv(Grid grid, const std::string& path) const;

  // "Check on past seasons…": the season files and folders at `paths`
  // replayed with `settings`, the report worded in `language`. It reads
  // nothing of the analysis, so it may run on a thread of its own, telling
  // `progress` of each file read and stopping once it cancels.
  static PastSeasonsCheck CheckPastSeasons(const std::vector<std::string>& paths,
                                           const BacktestSettings& settings, Language language,
                                           const BacktestProgress& progress);

  // The last run's summary, as the status line shows it.
  Status RunStatus() const;
  std::string TodayText() const;

 private:
  // Reads the rows from `first` to `end` of a table: the one loop behind the
  // run's passes, a click and "Go Total All". `earlier` (publishing only)
  // holds per row what the statistics pass computed.
  ReadSummary ReadRows(Grid grid, std::size_t first, std::size_t end, Reading reading,
                       const std::vector<std::optional<IndicatorValues>>* earlier = nullptr);
  MatchTable& Table(Grid grid) { return grid == Grid::kAll ? all_rows_ : day_rows_; }
  void ValuesChanged(Grid grid, std::size_t first, std::size_t count);
  void ShowStatus(const Status& status);
  void ProcessMessages() const { hooks_.ProcessMessages(); }
  StatsSources Sources();
  // One row: read, settled, computed and stored as its reading says; false
  // when its statistics page could not be read.
  bool ReadOne(Grid grid, std::size_t row, StatsPass& pass, Reading reading,
               const std::optional<IndicatorValues>* earlier);
  void AwaitTeamListShowingActivity();
  void ReadLine(bool statistics);
  void TranslationPass();
  void StatisticsPass();
  // Returns why the day's table could not be saved.
  std::optional<std::string> PublishAndSave(bool publish);
  void PublishToday();
  SaveOutcome SaveTable(const MatchTable& table, bool publish);
  void KeepMarks(const MatchTable& rows);

  SessionClient& client_;
  UrlProbe url_responds_;
  AnalysisConfig config_;
  RunHooks hooks_;
  AnalysisObserver* observer_ = nullptr;

  Language language_ = Language::kEnglish;
  std::string team_dictionary_;
  std::string championship_dictionary_;
  PageReport dictionary_problems_;   // the dictionaries' last requests that failed
  bool dictionaries_fresh_ = false;  // read since the last run
  TeamList team_list_;
  MatchTable all_rows_;  // NextGrid1's
  MatchTable day_rows_;  // NextGrid2's
  MatchStats match_stats_;
  RunHistory history_;

  PageReport run_report_;                 // the last run's pages that failed or were not understood
  std::size_t run_line_problems_ = 0;     // of run_report_, those of the line pages
  std::size_t run_not_read_ = 0;          // rows the run's statistics pass could not read
  std::size_t run_publish_not_read_ = 0;  // rows the run's publishing pass could not read
  std::optional<RunPublishing> run_publishing_;  // what became of the run's own publication
  bool statistics_read_ = false;                 // NextGrid1's rows were read by a pass
  bool stop_requested_ = false;
};

}  // namespace kavero
