// kavero-backtest: replays past seasons and reports what the window's marks
// and chance of over 2.5 have been worth.
#include <QApplication>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "backtest/backtest_options.h"
#include "backtest/backtest_run.h"
#include "backtest/calibration_fit.h"
#include "backtest/mark_records_file.h"
#include "backtest/matches_csv.h"
#include "backtest/report_text.h"
#include "plots/backtest_plot.h"

namespace {

// Opening in binary mode writes the text byte for byte, with no newline translation; a file that
// fails to open leaves the stream failed, so the flush result reports that as well as a failed
// write.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

// Writes the matches table the same way as WriteText and reports failure the same way.
bool WriteMatches(const std::string& path, const kavero::Replay& replay,
                  const kavero::BacktestSettings& settings) {
  std::ofstream out(path, std::ios::binary);
  kavero::WriteMatchesCsv(replay, settings, out);
  return static_cast<bool>(out.flush());
}

// Sets the platform before QApplication is built, because the application picks its platform
// plugin when it is constructed. qt_argc and qt_argv stay in scope for as long as the application
// does, and the argv array ends with a null entry.
bool Plot(const kavero::BacktestReport& report, const std::string& path, char* program) {
  // The charts are drawn off screen; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  char* qt_argv[] = {program, nullptr};
  QApplication application(qt_argc, qt_argv);
  QString error;
  if (kavero::app::WriteBacktestPlot(report, QString::fromStdString(path), error)) return true;
  std::cerr << "kavero-backtest: " << error.toStdString() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program's name, and when argc is 0 takes no arguments at all.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = kavero::ParseBacktestOptions(arguments);
  // The exit status is 2 for options that do not parse, 1 when the backtest reports an error, and
  // 0 otherwise.
  if (!parsed.options) {
    std::cerr << "kavero-backtest: " << parsed.error << "\n\n" << kavero::BacktestUsage();
    return 2;
  }
  const auto& options = *parsed.options;
  if (options.help) {
    std::cout << kavero::BacktestUsage();
    return 0;
  }
  const auto run = kavero::RunBacktest(options.paths, options.settings);
  const auto& words = kavero::EnglishReportWords();
  if (run.report.error != kavero::BacktestError::kNone) {
    std::cerr << kavero::FormatReport(run.report, words);
    return 1;
  }
  // The fit mode prints only the fitted shift and slope and returns there, so no report and no
  // output files are written.
  if (options.fit) {
    const auto fit = kavero::FitCalibration(run.replay);
    std::printf(
        "Fitted on %d matches: logit(chance) = shift + slope * logit(market's fair chance)\n"
        "shift %.3f\nslope %.3f\n",
        fit.matches, fit.shift, fit.slope);
    return 0;
  }
  std::cout << kavero::FormatReport(run.report, words);
  // Every requested output is still tried after an earlier one fails. Each failure is reported on
  // its own line and sets the status to 1.
  int status = 0;
  if (!options.mark_records_file.empty() &&
      !WriteText(options.mark_records_file,
                 kavero::MarkRecordsText(kavero::CollectMarkRecords(run.replay, run.report)))) {
    std::cerr << "kavero-backtest: cannot write " << options.mark_records_file << "\n";
    status = 1;
  }
  if (!options.matches_file.empty() &&
      !WriteMatches(options.matches_file, run.replay, options.settings)) {
    std::cerr << "kavero-backtest: cannot write " << options.matches_file << "\n";
    status = 1;
  }
  if (!options.plot_file.empty() && !Plot(run.report, options.plot_file, argv[0])) status = 1;
  return status;
}
