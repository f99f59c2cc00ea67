#pragma once
// Where the demo site keeps the tables users publish.
#include <filesystem>
#include <optional>

namespace kavero::demo {

// `storage` when given; else kavero-demo-published beside the executable
// where that folder takes files, else demo-published in the user's data
// folder. Only the folder chosen is made: a given --storage leaves the
// executable's folder as it was.
std::filesystem::path StorageFolder(const std::optional<std::filesystem::path>& storage,
                                    const std::filesystem::path& executable_folder);

}  // namespace kavero::demo
