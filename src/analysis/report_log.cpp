/*
 * Writes a page report to a tab-separated log file, one line per problem, every line stamped with
 * the same local time, taken once before the loop.
 */
#include "analysis/report_log.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "analysis/report_words.h"
#include "base/encoding.h"

namespace kavero {
namespace {

// "yyyy-MM-ddTHH:mm:ss" in local time.
std::string NowIso() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local)};
}

}  // namespace

void WriteReportLog(const std::string& path, const PageReport& report, Language language,
                    bool new_run) {
  // Nothing is written without a path. An empty report still opens the file when it starts a new
  // run, so the truncation leaves the log holding only that run's lines.
  if (path.empty() || (report.empty() && !new_run)) return;
  std::error_code ignored;  // a folder that cannot be made fails the opening below
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | (new_run ? std::ios::trunc : std::ios::app));
  if (!file) return;
  const std::string now = NowIso();
  for (const PageProblem& problem : report) {
    file << now << '\t' << Cp1251ToUtf8(problem.address) << '\t' << ReasonWords(problem, language)
         << '\t' << Cp1251ToUtf8(problem.match) << '\n';
  }
}

}  // namespace kavero
