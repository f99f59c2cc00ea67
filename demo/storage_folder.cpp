/*
 * Chooses where published tables go: the given storage folder as it stands, otherwise whichever of
 * the two candidate folders FolderForFiles picks.
 */
#include "storage_folder.h"

#include "base/data_folder.h"

namespace kavero::demo {

std::filesystem::path StorageFolder(const std::optional<std::filesystem::path>& storage,
                                    const std::filesystem::path& executable_folder) {
  if (storage) return *storage;
  return FolderForFiles(executable_folder / "kavero-demo-published",
                        UserDataFolder() / "demo-published");
}

}  // namespace kavero::demo
