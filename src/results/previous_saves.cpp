/*
 * Before a file is replaced, copies its old contents to a file named after the given time in a
 * folder, then prunes that folder to the newest kPreviousSavesKept copies, relying on names that
 * sort by age.
 */
#include "results/previous_saves.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "results/replace_file.h"

namespace kavero {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "saves-";
constexpr std::string_view kSuffix = ".txt";

// Only files named saves-….txt count; errors while listing or removing go into `error`, so pruning
// does not throw them.
void DropOldest(const fs::path& folder) {
  std::vector<fs::path> kept;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kPrefix) && name.ends_with(kSuffix)) kept.push_back(entry.path());
  }
  if (kept.size() <= kPreviousSavesKept) return;
  // The date in the name sorts them from the oldest.
  std::sort(kept.begin(), kept.end());
  // With 23 copies and 20 kept, indices 0 to 2, the three oldest, are removed.
  for (std::size_t i = 0; i + kPreviousSavesKept < kept.size(); ++i) fs::remove(kept[i], error);
}

}  // namespace

std::string KeepPreviousSave(const std::string& path, std::string_view contents,
                             const std::string& folder, const std::string& now) {
  if (folder.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string previous{std::istreambuf_iterator<char>(in), {}};
  // Nothing is kept when the file is missing, empty or already holds the new contents.
  if (previous.empty() || previous == contents) return {};
  std::error_code error;
  fs::create_directories(folder, error);
  std::string kept =
      (fs::path(folder) / (std::string(kPrefix) + now + std::string(kSuffix))).string();
  ReplaceFile(kept, previous);
  DropOldest(folder);
  return kept;
}

}  // namespace kavero
