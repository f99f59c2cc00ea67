/*
 * Checks StorageFolder: a folder that is given is returned as is, and nothing is created beside
 * the executable. Without one, it returns a fixed subfolder of the executable's folder and creates
 * it.
 */
#include "storage_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace kavero::demo {
namespace {

TEST(StorageFolder, AGivenFolderLeavesTheExecutablesFolderAlone) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kavero-storage-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern becomes the path of the new unique folder.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path root = pattern;
  const std::filesystem::path executable_folder = root / "bin";
  std::filesystem::create_directory(executable_folder);

  const std::filesystem::path given = root / "tables";
  EXPECT_EQ(StorageFolder(given, executable_folder), given);
  EXPECT_TRUE(std::filesystem::is_empty(executable_folder));

  // Without one, the tables go beside the executable, which takes files here.
  const std::filesystem::path beside = executable_folder / "kavero-demo-published";
  EXPECT_EQ(StorageFolder(std::nullopt, executable_folder), beside);
  EXPECT_TRUE(std::filesystem::is_directory(beside));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kavero::demo
