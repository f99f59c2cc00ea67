// kavero-run: the analysis without a window, for a schedule (the systemd user
// timer packaging/ installs, or cron). The same core, data folder and
// addresses as the window; see --help.
#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "analysis/analysis.h"
#include "base/data_folder.h"
#include "commands/run_arguments.h"
#include "commands/run_lock.h"
#include "commands/run_reporter.h"
#include "commands/scheduled_run.h"
#include "web/addresses.h"
#include "web/curl/clients.h"

namespace {

using namespace kavero;
using namespace kavero::commands;

int Run(const RunArguments& arguments) {
  // The window's files; "saves.txt" is not the run's (only --save FILE is).
  const DataFiles files = ProgramDataFiles(UserDataFolder());
  std::error_code ignored;  // a folder that cannot be made fails the lock's file
  std::filesystem::create_directories(files.history_folder, ignored);
  std::string problem;
  const auto lock =
      RunLock::Take((std::filesystem::path(files.history_folder) / "kavero-run.lock").string(),
                    arguments.wait, problem);
  if (!lock) {
    std::fprintf(stderr, "kavero-run: %s\n", problem.c_str());
    return kGaveUpWaiting;
  }

  const ClientFactories clients = CurlClients();
  const auto client = clients.make_http_client({});
  Gauge gauge;
  Analysis analysis(*client, clients.url_responds, RunConfig(arguments, files),
                    {&gauge, [] {}});  // nobody waits for a turn
  RunReporter reporter(analysis, files.report_log_path, stderr);
  analysis.SetObserver(&reporter);

  const RunEnd end = RunAndKeepMarks(analysis, arguments);
  if (end.outcome.save_failure) {
    std::fprintf(stderr, "kavero-run: %s\n", end.outcome.save_failure->c_str());
  }
  std::printf("%s\n", SummaryLine(analysis.RunStatus(), end.history_kept).c_str());
  if (!end.line_read) return kLineNotRead;
  return end.history_kept ? kCompleted : kHistoryNotKept;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  try {
    const auto read =
        ReadRunArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (const auto* problem = std::get_if<std::string>(&read)) {
      std::fprintf(stderr, "kavero-run: %s\nTry kavero-run --help.\n", problem->c_str());
      return kBadArguments;
    }
    const auto& arguments = std::get<RunArguments>(read);
    if (arguments.help) {
      std::fputs(RunHelpText(BookmakerSite, PublishingServer).c_str(), stdout);
      return kCompleted;
    }
    return Run(arguments);
  } catch (const std::exception& error) {
    // Nothing the run expects: a full memory, a data folder that cannot be made.
    std::fprintf(stderr, "kavero-run: %s\n", error.what());
    return kLineNotRead;
  }
}
