// A week of kavero-run against the demo site, on a clock the tool moves: the
// demo and the runs' clock moved together, a run every --every minutes of
// each of --days days, each made by kavero-run's own code (a fresh analysis,
// the line, the statistics, "Go Total All" keeping the marks). On the third
// day from the end, at noon, a few bets of the user's own are recorded on
// that day's matches. After each day it prints what the history holds, the
// time a run takes, how many rows the last run found moved, the file's size
// and how long a run's write takes; at the end, "My record…" and "My bets…"
// as the window shows them on that history. Exits 1 when the history misses
// a run, a run in a later hour of a day shows no movement, nothing is
// settled, a bet is not settled, or the window disagrees with the store. With
// --pictures DIR a window's run at the week's last moment gives the README's
// history pictures there.
//
//   kavero-history-week --site http://127.0.0.1:PORT/ --first-day YYYY-MM-DD
//       --history DIR [--days 7] [--every 15] [--pictures DIR]
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/run_history.h"
#include "app/dialogs/my_bets_dialog.h"
#include "app/dialogs/my_record_dialog.h"
#include "app/texts/history_texts.h"
#include "app/window/app_style.h"
#include "app/window/main_window.h"
#include "base/scores.h"
#include "commands/run_reporter.h"
#include "commands/scheduled_run.h"
#include "driver.h"
#include "history_pictures.h"
#include "marks/user_bets_record.h"
#include "web/curl/clients.h"

namespace {

using kavero::app::MainWindow;
using kavero::history::Connection;

struct Week {
  std::string site;
  QDate first_day;
  int days = 7;
  int every_minutes = 15;
  QDir history;
};

kavero::Date DateOf(const QDate& day) {
  return {day.year(), day.month(), day.day()};
}

// The rows of the run's line whose price or total moved since first seen today.
std::size_t MovedRows(const kavero::Analysis& analysis) {
  std::size_t moved = 0;
  for (const kavero::MatchRow& row : analysis.Rows(kavero::Grid::kAll)) {
    const auto* movement = analysis.MovementOf(row);
    if (movement != nullptr && movement->Moved()) ++moved;
  }
  return moved;
}

std::int64_t Count(Connection& db, const char* query) {
  return db.QueryInt(query).value_or(-1);
}

qint64 FileBytes(const QDir& folder) {
  return QFileInfo(folder.filePath(QStringLiteral("history.sqlite"))).size() +
         QFileInfo(folder.filePath(QStringLiteral("history.sqlite-wal"))).size();
}

// How long the write of `rows` takes on the history as it stood before the
// run (`before`, a copy): the same rows, names and clock, through the same
// code, movement read-back included.
double WriteMilliseconds(const QDir& before, const kavero::MatchTable& rows,
                         const std::function<kavero::history::RunClock()>& clock,
                         const std::string& site) {
  kavero::MatchTable as_the_line_wrote = rows;
  for (kavero::MatchRow& row : as_the_line_wrote) {
    if (!row.bookmaker_home.empty()) row.home = row.bookmaker_home;
    if (!row.bookmaker_away.empty()) row.away = row.bookmaker_away;
  }
  kavero::RunHistory history;
  history.Open(before.path().toStdString(), clock);
  history.StartRun(as_the_line_wrote);
  history.Flush();  // the file's check at opening is not the run's write
  QElapsedTimer timer;
  timer.start();
  history.SaveRun(rows, site, "dd.MM.yyyy");
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A consistent copy of the history in `to` (emptied first).
void CopyHistory(Connection& db, QDir to) {
  to.removeRecursively();
  QDir().mkpath(to.path());
  const QString target = to.filePath(QStringLiteral("history.sqlite"));
  db.Execute("VACUUM INTO '" + target.toStdString() + "'");
}

bool MoveDemo(kavero::HttpClient& client, const std::string& site, const QDateTime& to) {
  const auto answer =
      client.Get(site + "demo/today?date=" + to.date().toString(Qt::ISODate).toStdString() +
                 "&hour=" + std::to_string(to.time().hour()));
  if (!answer.ok) std::fprintf(stderr, "the demo did not move: %s\n", answer.error.c_str());
  return answer.ok;
}

// A few bets on the run's matches later that day, over and under in turn at
// the row's odds, as "Record bet…" takes them; how many were kept.
int RecordBets(kavero::Analysis& analysis, const QDate& day) {
  const kavero::MatchTable& rows = analysis.Rows(kavero::Grid::kAll);
  const std::string date = day.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  int kept = 0;
  for (std::size_t i = 0; i < rows.size() && kept < 6; i += 7) {
    // Matches yet to start, so that the closing price comes after the bet.
    if (rows[i].date != date || rows[i].time <= "12:30") continue;
    const bool over = kept % 2 == 0;
    const auto price = kavero::ReadDecimal(over ? rows[i].over : rows[i].under);
    const auto total = kavero::ReadDecimal(rows[i].total);
    if (!price || !total) continue;
    const kavero::BetTerms terms{over ? kavero::BetSide::kOver : kavero::BetSide::kUnder, *total,
                                 *price, 10.0 * (1 + kept % 3), ""};
    if (analysis.RecordBet(kavero::Grid::kAll, i, terms).status.ok()) ++kept;
  }
  return kept;
}

// The dialog `action` opens, its table's cells against `cells` row by row, printed.
bool TableAgrees(MainWindow& window, const char* action, const char* table_name,
                 const std::vector<QStringList>& cells) {
  window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
  const auto* table = window.findChild<QTableWidget*>(QString::fromLatin1(table_name));
  bool agrees = table != nullptr && table->rowCount() == static_cast<int>(cells.size());
  for (int r = 0; agrees && r < static_cast<int>(cells.size()); ++r) {
    const QStringList& row = cells[static_cast<std::size_t>(r)];
    std::printf("  %s\n", qPrintable(row.join(QStringLiteral(" | "))));
    for (int c = 0; c < row.size(); ++c) agrees = agrees && table->item(r, c)->text() == row[c];
  }
  return agrees;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = kavero::tools::ReadOptions(
      argc, argv,
      {{"site", ""},
       {"first-day", ""},
       {"history", ""},
       {"days", "7"},
       {"every", "15"},
       {"pictures", "-"}},
      "--site URL --first-day YYYY-MM-DD --history DIR [--days N] [--every MINUTES] "
      "[--pictures DIR]");
  if (!options) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  kavero::app::ApplyCalmStyle(application);

  const Week week{options->at("site"),
                  QDate::fromString(QString::fromStdString(options->at("first-day")), Qt::ISODate),
                  std::stoi(options->at("days")), std::max(1, std::stoi(options->at("every"))),
                  QDir(QString::fromStdString(options->at("history")))};
  QDir().mkpath(week.history.path());
  QDir before(week.history.filePath(QStringLiteral("before-run")));
  const QDate bets_day = week.first_day.addDays(std::max(0, week.days - 3));

  // kavero-run's settings, its files in the week's folder and its clock the tool's.
  QDateTime clock;
  kavero::commands::RunArguments arguments;
  arguments.site = week.site;
  arguments.publisher = week.site;
  const kavero::DataFiles files{
      "", "", week.history.filePath(QStringLiteral("run-report.log")).toStdString(),
      week.history.path().toStdString()};
  kavero::AnalysisConfig config = kavero::commands::RunConfig(arguments, files);
  config.short_date_format = "dd.MM.yyyy";
  config.decimal_separator = '.';
  config.today = [&clock] { return DateOf(clock.date()); };
  config.clock = [&clock] { return kavero::app::RunClockOf(clock); };

  const kavero::ClientFactories clients = kavero::CurlClients();
  const auto control = clients.make_http_client({});
  Connection db;
  std::vector<std::string> faults;
  int starts = 0, bets_recorded = 0;
  double slowest_run = 0, slowest_write = 0, all_runs_ms = 0;
  std::printf(
      "day         runs  matches sightings  settled  file_kb  run_ms mean/max  moved  write_ms\n");
  for (int day = 0; day < week.days; ++day) {
    double day_ms = 0, day_slowest = 0, write_ms = 0;
    int day_runs = 0;
    std::size_t moved = 0;
    for (int minute = 0; minute < 24 * 60; minute += week.every_minutes) {
      clock = QDateTime(week.first_day.addDays(day), QTime(minute / 60, minute % 60));
      if (!MoveDemo(*control, week.site, clock)) return 1;
      const bool last_of_day = minute + week.every_minutes >= 24 * 60;
      if (last_of_day && db.IsOpen()) CopyHistory(db, before);
      const std::int64_t runs_before = db.IsOpen() ? Count(db, "SELECT count(*) FROM runs") : 0;

      // As kavero-run would be started by its timer: a new analysis each time.
      QElapsedTimer timer;
      timer.start();
      const auto client = clients.make_http_client({});
      kavero::Gauge gauge;
      kavero::Analysis analysis(*client, clients.url_responds, config, {&gauge, [] {}});
      kavero::commands::RunReporter reporter(analysis, files.report_log_path, stderr);
      analysis.SetObserver(&reporter);
      const auto end = kavero::commands::RunAndKeepMarks(analysis, arguments);
      const double run_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      ++starts;
      ++day_runs;
      day_ms += run_ms;
      day_slowest = std::max(day_slowest, run_ms);
      slowest_run = std::max(slowest_run, run_ms);
      all_runs_ms += run_ms;

      const QString at = clock.toString(Qt::ISODate);
      if (!db.IsOpen())
        db.Open(week.history.filePath(QStringLiteral("history.sqlite")).toStdString());
      // The run's line, then the marks "Go Total All" gave.
      if (!end.line_read || !end.history_kept ||
          Count(db, "SELECT count(*) FROM runs") != runs_before + 2) {
        faults.push_back("the run at " + at.toStdString() + " was not kept");
      }
      moved = MovedRows(analysis);
      if (minute >= 60 && moved == 0) {
        faults.push_back("no moved price at " + at.toStdString());
      }
      if (minute < 60 && moved > 0) {
        faults.push_back("movement on the day's first hour at " + at.toStdString());
      }
      if (clock.date() == bets_day && minute == 12 * 60)
        bets_recorded = RecordBets(analysis, bets_day);
      if (last_of_day && before.exists()) {
        write_ms = WriteMilliseconds(before, analysis.Rows(kavero::Grid::kAll), config.clock,
                                     config.bookmaker_site);
        slowest_write = std::max(slowest_write, write_ms);
      }
    }
    std::printf("%s %5lld %8lld %9lld %8lld %8lld %8.0f/%-6.0f %6zu %9.1f\n",
                qPrintable(week.first_day.addDays(day).toString(Qt::ISODate)),
                static_cast<long long>(Count(db, "SELECT count(*) FROM runs")),
                static_cast<long long>(Count(db, "SELECT count(*) FROM matches")),
                static_cast<long long>(Count(db, "SELECT count(*) FROM sightings")),
                static_cast<long long>(Count(db, "SELECT count(DISTINCT match) FROM results")),
                FileBytes(week.history) / 1024, day_ms / day_runs, day_slowest, moved, write_ms);
    std::fflush(stdout);
  }
  before.removeRecursively();

  db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  const qint64 bytes = FileBytes(week.history);
  const std::int64_t conflicts = Count(
      db, "SELECT count(*) FROM (SELECT match FROM results GROUP BY match HAVING count(*) > 1)");
  std::printf(
      "%d runs: %lld bytes, %.1f KB a run; a run %.0f ms on average, %.0f ms at most; slowest "
      "write %.1f ms; %lld conflicts\n",
      starts, static_cast<long long>(bytes), static_cast<double>(bytes) / 1024.0 / starts,
      all_runs_ms / starts, slowest_run, slowest_write, static_cast<long long>(conflicts));

  // The window on the week's history at its last moment.
  kavero::app::WindowConfig window_config = kavero::tools::ConfigForSite(week.site);
  window_config.history_folder = week.history.path().toStdString();
  window_config.history_clock = [&clock] { return clock; };
  MainWindow window(kavero::CurlClients(), window_config);
  window.show_error = [](const QString& text) {
    std::fprintf(stderr, "error box: %s\n", qPrintable(text));
  };
  window.show();
  window.EClick();
  const bool pictures = options->at("pictures") != "-";
  if (pictures) {
    window.findChild<QCheckBox*>(QStringLiteral("ch"))->setChecked(false);
    window.spSkinXFormButton1Click();
    window.GoTotalAll1Click();
  }

  kavero::history::HistoryStore store;
  store.Open(week.history.path().toStdString());
  const kavero::Date today = DateOf(clock.date());
  const auto marked = store.MarkedBets(kavero::app::kRecordDefaultDays, today);
  const auto summaries = kavero::SummariseMarks(marked);
  std::vector<QStringList> record_cells;
  record_cells.reserve(summaries.size());
  for (const auto& summary : summaries) {
    record_cells.push_back(kavero::app::MarkRecordCells(summary, kavero::Language::kEnglish, '.'));
  }
  std::printf("My record, the last %d days to %s:\n", kavero::app::kRecordDefaultDays,
              qPrintable(clock.date().toString(Qt::ISODate)));
  if (!TableAgrees(window, "MyRecord1", "MyRecordTable", record_cells)) {
    faults.emplace_back("My record disagrees with the store");
  }
  std::printf("  %s\n",
              qPrintable(kavero::app::ClosingKnownText(summaries, kavero::Language::kEnglish)));
  if (store.MarkedBets(std::nullopt, today).empty()) faults.emplace_back("no settled marked match");
  if (conflicts > 0) faults.emplace_back("scores in conflict");

  const auto bets = store.Bets(kavero::app::kRecordDefaultDays, today);
  std::vector<QStringList> bet_cells;
  for (const auto& bet : bets) {
    bet_cells.push_back(kavero::app::UserBetCells(bet, kavero::Language::kEnglish, '.'));
    if (bet.outcome == kavero::UserBetOutcome::kOpen) {
      faults.push_back("a bet on " + bet.day + " was not settled");
    }
  }
  std::printf("My bets (%d recorded on %s at 12:00):\n", bets_recorded,
              qPrintable(bets_day.toString(Qt::ISODate)));
  if (!TableAgrees(window, "MyBets1", "MyBetsTable", bet_cells)) {
    faults.emplace_back("My bets disagrees with the store");
  }
  std::printf("  %s\n", qPrintable(kavero::app::UserBetsSummaryText(
                            kavero::SummariseUserBets(bets), kavero::Language::kEnglish, '.')));
  if (bets_recorded == 0) faults.emplace_back("no bet recorded");

  if (pictures) {
    // The rows whose Under or Over hint tells of a moved price.
    const QAbstractItemModel* model =
        window.findChild<QTableView*>(QStringLiteral("NextGrid1"))->model();
    std::vector<int> moved_rows;
    for (int row = 0; row < model->rowCount(); ++row) {
      if (kavero::tools::MovedOddsCell(*model, row).isValid()) moved_rows.push_back(row);
    }
    kavero::tools::SaveHistoryPictures(window, moved_rows,
                                       QDir(QString::fromStdString(options->at("pictures"))));
  }
  for (const std::string& fault : faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
  return faults.empty() ? 0 : 1;
}
