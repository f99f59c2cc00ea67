// Writing one 300-match run to the history, into a new file and into one
// that already holds a hundred and a thousand runs (ten a day, a third of the
// line new each day, one price in ten moved each run). Time per run must stay
// flat; "bytes_per_run" is the file's growth per run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "history/day_text.h"
#include "history/history_store.h"
#include "history/history_writer.h"

namespace kavero::history {
namespace {

constexpr int kMatches = 300;
constexpr int kRunsPerDay = 10;
constexpr int kNewPerDay = 100;

// The line of run `run`: matches first shown on earlier days, prices moving.
MatchTable LineOfRun(int run) {
  const int day = run / kRunsPerDay;
  MatchTable rows;
  for (int i = 0; i < kMatches; ++i) {
    const int match = day * kNewPerDay + i;
    MatchRow row;
    row.championship = "Championship " + std::to_string(match % 34);
    row.date = "1" + std::to_string(match / kNewPerDay % 9) + ".05.2024";
    row.time = "18:00";
    row.home = "Home team " + std::to_string(match);
    row.away = "Away team " + std::to_string(match);
    row.total = "2.5";
    const int moves = (run + match) / kRunsPerDay;  // each match moves once in ten runs
    row.under = "1." + std::to_string(50 + moves % 40);
    row.over = "2." + std::to_string(10 + moves % 40);
    row.url = "stat/match" + std::to_string(match) + ".html";
    row.steps_read = true;
    row.step1 = 1.25;
    row.step2 = 2.4;
    row.goals_model =
        GoalsModel{2.6, 2.5, 0.06, {0.45, 0, 0.9, -0.1, 0.5}, {0.55, 0, 1.1, 0.1, 0.5}};
    rows.push_back(std::move(row));
  }
  return rows;
}

RunRecord RecordOf(const MatchTable& rows, int run) {
  RunRecord record;
  record.clock = {1'715'000'000 + run * 3600, Date{2024, 5, 10 + run / kRunsPerDay % 9},
                  run % 24 * 60};
  record.line_address = "http://127.0.0.1:8641/bets/bets2.php";
  record.rows = &rows;
  return record;
}

std::uintmax_t FileBytes(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) bytes += file.file_size();
  return bytes;
}

void BM_SaveRun(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "kavero-history-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  int run = 0;
  {
    HistoryStore store;
    store.Open(folder.string());
    for (; run < state.range(0); ++run) {
      const MatchTable rows = LineOfRun(run);
      store.SaveRun(RecordOf(rows, run));
    }
    for (auto _ : state) {
      state.PauseTiming();
      const MatchTable rows = LineOfRun(run);
      state.ResumeTiming();
      const Status saved = store.SaveRun(RecordOf(rows, run));
      if (!saved.ok()) state.SkipWithError(saved.detail.c_str());
      ++run;
    }
  }
  // Closed, the log folded into the file: the whole history on disk.
  state.counters["bytes_per_run"] = static_cast<double>(FileBytes(folder)) / run;
  state.counters["runs"] = run;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveRun)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A year of runs every 15 minutes, around the clock, at the demo site's
// rate: 300 matches on the line, each shown for three days before its 18:00
// kick-off, 100 new a day, every price moving every hour; the day before's
// matches settled each morning; the history pruned once a day as the window
// does. "mb_day90" ... "mb_day365" are the file's size (log folded in) on
// those days; "check_ms" is how long opening the year's file takes on the
// history's own thread, "window_ms" how long the window waits for it.
// KAVERO_YEAR_FOLDER keeps the file there; otherwise it is removed.
constexpr int kRunsPerYearDay = 96;
constexpr int kYearDays = 365;
constexpr int kYearNewPerDay = 100;

std::string LineDate(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

Date YearDay(int day) {
  return DaysBefore(Date{2025, 1, 1}, -day);
}

MatchTable YearLine(int day, int hour) {
  MatchTable rows;
  for (int match = day * kYearNewPerDay; match < (day + 3) * kYearNewPerDay; ++match) {
    MatchRow row;
    row.championship = "Championship " + std::to_string(match % 34);
    row.date = LineDate(YearDay(match / kYearNewPerDay));
    row.time = "18:00";
    row.home = "Home team " + std::to_string(match);
    row.away = "Away team " + std::to_string(match);
    row.total = "2.5";
    const int moves = day * 24 + hour + match;
    row.under = "1." + std::to_string(50 + moves % 40);
    row.over = "2." + std::to_string(10 + moves % 40);
    row.url = "stat/match" + std::to_string(match) + ".html";
    row.steps_read = true;
    row.step1 = 1.25;
    row.step2 = 2.4;
    row.goals_model =
        GoalsModel{2.6, 2.5, 0.06, {0.45, 0, 0.9, -0.1, 0.5}, {0.55, 0, 1.1, 0.1, 0.5}};
    rows.push_back(std::move(row));
  }
  return rows;
}

// The day before's matches, as a statistics page's table of meetings lists them.
MatchStats PlayedOn(int day) {
  MatchStats stats;
  for (int match = day * kYearNewPerDay; match < (day + 1) * kYearNewPerDay; ++match) {
    stats.meetings.push_back(
        {LineDate(YearDay(day)),
         "Home team " + std::to_string(match) + " - Away team " + std::to_string(match),
         std::to_string(match % 4) + ":1"});
  }
  return stats;
}

void BM_YearOfQuarterHours(benchmark::State& state) {
  const char* kept = std::getenv("KAVERO_YEAR_FOLDER");
  const auto folder = kept != nullptr
                          ? std::filesystem::path(kept)
                          : std::filesystem::temp_directory_path() / "kavero-history-year";
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
      HistoryStore store;
      store.Open(folder.string());
      for (int day = 0; day < kYearDays; ++day) {
        const Date today = YearDay(day);
        if (day > 0) {
          store.SettleFromStatistics(MatchRow{}, PlayedOn(day - 1), "stat/",
                                     1'735'689'600 + day * 86'400);
        }
        store.Prune(today);
        for (int run = 0; run < kRunsPerYearDay; ++run) {
          const int minutes = run * 15;
          const MatchTable rows = YearLine(day, minutes / 60);
          RunRecord record;
          record.clock = {1'735'689'600 + day * 86'400 + minutes * 60, today, minutes};
          record.line_address = "http://127.0.0.1:8641/bets/bets2.php";
          record.rows = &rows;
          if (const Status saved = store.SaveRun(record); !saved.ok()) {
            state.SkipWithError(saved.detail.c_str());
            return;
          }
        }
        if (day + 1 == 90 || day + 1 == 180 || day + 1 == 270 || day + 1 == kYearDays) {
          Connection db;
          db.Open((folder / kHistoryFileName).string());
          db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
          state.counters["mb_day" + std::to_string(day + 1)] =
              static_cast<double>(FileBytes(folder)) / 1e6;
        }
      }
    }
    const auto started = std::chrono::steady_clock::now();
    HistoryWriter writer;
    writer.Open(folder.string());
    const auto returned = std::chrono::steady_clock::now();
    writer.Flush();
    const auto checked = std::chrono::steady_clock::now();
    using Milliseconds = std::chrono::duration<double, std::milli>;
    state.counters["window_ms"] = Milliseconds(returned - started).count();
    state.counters["check_ms"] = Milliseconds(checked - started).count();
  }
  if (kept == nullptr) std::filesystem::remove_all(folder);
}
BENCHMARK(BM_YearOfQuarterHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kavero::history
