// Window tests need an application object; the offscreen platform comes from CTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/app_style.h"

// Qt reads and may strip its own options from argc/argv when the application is built, so Google
// Test parses the arguments after that.
int main(int argc, char** argv) {
  std::string runtime_dir;
  // A runtime folder that is already set is kept; otherwise a private temporary one is made for
  // the run.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    runtime_dir = "/tmp/kavero-app-tests-XXXXXX";
    // mkdtemp fills in the six X's in place, so the string's own buffer is passed; if it fails,
    // the variable stays unset.
    if (mkdtemp(runtime_dir.data()) != nullptr) setenv("XDG_RUNTIME_DIR", runtime_dir.c_str(), 1);
  }
  // A platform chosen by the caller wins; otherwise the offscreen platform lets the windows exist
  // without a display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  kavero::app::ApplyCalmStyle(application);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // runtime_dir is non-empty only when this run set the variable.
  if (!runtime_dir.empty()) std::filesystem::remove_all(runtime_dir);
  return result;
}
