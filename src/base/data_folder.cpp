/*
 * Chooses where the program keeps its files. The program's own folder is used when a file can be
 * created there; otherwise the user data folder is used, either under XDG_DATA_HOME or
 * ~/.local/share. ProgramDataFiles puts the saves in the chosen folder and always puts the report
 * log and history in the user data folder.
 */
#include "base/data_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace kavero {

bool FolderTakesFiles(const std::filesystem::path& folder) {
  std::string probe = (folder / ".kavero-probe-XXXXXX").string();
  // mkstemp replaces the X's in place and creates the file, so success shows the folder really
  // accepts new files; the probe file is removed right after.
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) return false;
  close(descriptor);
  unlink(probe.c_str());
  return true;
}

std::filesystem::path UserDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification requires.
  if (data_home && std::filesystem::path(data_home).is_absolute()) {
    return std::filesystem::path(data_home) / "kavero";
  }
  const char* home = std::getenv("HOME");
  // Without HOME, the path starts from the current directory.
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "kavero";
}

std::filesystem::path FolderForFiles(const std::filesystem::path& preferred,
                                     const std::filesystem::path& fallback) {
  std::error_code error;
  std::filesystem::create_directories(preferred, error);
  if (!error && FolderTakesFiles(preferred)) return preferred;
  std::filesystem::create_directories(fallback, error);
  // The fallback is returned even if creating it failed.
  return fallback;
}

DataFiles ProgramDataFiles(const std::filesystem::path& program_folder) {
  const std::filesystem::path data = UserDataFolder();
  return {.saves_path = (FolderForFiles(program_folder, data) / "saves.txt").string(),
          .previous_saves_folder = data.string(),
          .report_log_path = (data / "run-report.log").string(),
          .history_folder = data.string()};
}

}  // namespace kavero
