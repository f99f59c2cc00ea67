/*
 * Expands the paths a user gives into a list of season files. Each path is visited in turn: a
 * folder is walked recursively in sorted entry order, and a regular file is kept, though one found
 * inside a folder is kept only if its name ends in ".csv". Every skipped path gets a LeftOut entry
 * recording how many files were listed before it, so notes can later be placed among the files.
 * Folders are tracked by canonical path, so no folder is walked twice.
 */
#include "backtest/season_sources.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace kavero {
namespace {

namespace fs = std::filesystem;

bool IsCsvName(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return extension == ".csv";
}

class Finder {
 public:
  explicit Finder(SeasonSources& sources) : sources_(sources) {}

  void Visit(const fs::path& path, bool given) {
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link still counts as existing here;
    // status then fails with no_such_file_or_directory, which is what tells it apart below.
    const fs::file_status own = fs::symlink_status(path, error);
    if (error || !fs::exists(own)) return Leave(path, InputProblem::kNotFound, "");
    const fs::file_status target = fs::status(path, error);
    if (error) {
      if (error == std::errc::too_many_symbolic_link_levels) {
        return Leave(path, InputProblem::kLinkLoop, "");
      }
      if (error == std::errc::no_such_file_or_directory) {
        return Leave(path, InputProblem::kDanglingLink, "");
      }
      return Leave(path, InputProblem::kNotReadable, error.message());
    }
    if (fs::is_directory(target)) return VisitFolder(path);
    if (!fs::is_regular_file(target)) return Leave(path, InputProblem::kNotRegularFile, "");
    // A path the user named is kept whatever its extension; only files found inside folders must
    // be named ".csv".
    if (!given && !IsCsvName(path)) return Leave(path, InputProblem::kNotCsv, "");
    sources_.files.push_back(path.string());
  }

 private:
  void Leave(const fs::path& path, InputProblem problem, std::string detail) {
    sources_.left_out.push_back(
        {sources_.files.size(), {path.string(), 0, problem, std::move(detail), "", 0, 0}});
  }

  // Each folder once, however many links lead to it.
  void VisitFolder(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) return Leave(path, InputProblem::kNotReadable, error.message());
    // The insert fails for a canonical path already seen, so a second link to a folder, or a link
    // back to a parent, is noted and not entered.
    if (!folders_.insert(real).second) return Leave(path, InputProblem::kFolderAgain, "");
    std::vector<fs::path> entries;
    // Stepping with an error code avoids exceptions; an error partway through the listing causes
    // the whole folder to be left out.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
      entries.push_back(it->path());
    }
    if (error) return Leave(path, InputProblem::kNotReadable, error.message());
    // Sorting the path names makes the file order independent of the order in which the system
    // lists entries.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) Visit(entry, false);
  }

  SeasonSources& sources_;
  std::set<fs::path> folders_;
};

}  // namespace

SeasonSources FindSeasonFiles(const std::vector<std::string>& paths) {
  SeasonSources sources;
  Finder finder(sources);
  for (const auto& path : paths) finder.Visit(fs::path(path), true);
  return sources;
}

}  // namespace kavero
