// Saving a match table from its context menu.
#include <QAction>
#include <filesystem>

#include "app/window/status_line.h"
#include "fixture_site.h"

namespace kavero::app::testing {
namespace {

TEST_F(WindowTest, SavedMessageFollowsASaveWhoseUploadFailed) {
  server_.server().Post("/kavero/file.php",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  // OpenWithServer serves the publish endpoint registered just above, which answers 500 to every
  // post, so the save reaches the disk but its publication fails.
  MainWindow& window = OpenWithServer();  // today's file answers 404: publish
  window.RClick();
  window.FixLanguageChoice();
  // One linked row in the all-matches grid is what Save1 writes out.
  window.TakeRows(Grid::kAll, {LinkedRow("stat/1")});

  // The action is triggered directly; information_ and errors_ are then read to tell a success
  // message from an error.
  Control<QAction>("Save1")->trigger();
  EXPECT_EQ(information_, QStringList{"Сохранено!!!"});
  EXPECT_TRUE(errors_.isEmpty());
  // The status line says where the file went and why the table was not published.
  EXPECT_EQ(Control<StatusLine>("statusLine")->FullText(),
            "Сохранено в " + QString::fromStdString((folder_ / "saves.txt").string()) +
                " · не опубликовано: статус 500");
}

// Two saves in a row with a folder for previous saves: the first replaces nothing, so its status
// has no "kept"; the second replaces stat/1's rows, which must end up as exactly one file there,
// named by the status line.
TEST_F(WindowTest, ASaveThatReplacesOtherRowsSaysWhereTheyWent) {
  WindowConfig config = Config("http://127.0.0.1:1/");
  config.previous_saves_folder = (folder_ / "data").string();
  MainWindow& window = Open(config);
  window.TakeRows(Grid::kAll, {LinkedRow("stat/1")});
  Control<QAction>("Save1")->trigger();
  EXPECT_FALSE(Control<StatusLine>("statusLine")->FullText().contains("kept"));

  window.TakeRows(Grid::kAll, {LinkedRow("stat/2")});
  Control<QAction>("Save1")->trigger();
  // ASSERT rather than EXPECT: the next line dereferences the folder's first entry, which an empty
  // folder does not have.
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "data"),
                          std::filesystem::directory_iterator()),
            1);
  const auto kept = std::filesystem::directory_iterator(folder_ / "data")->path();
  EXPECT_EQ(Control<StatusLine>("statusLine")->FullText(),
            "Saved to " + QString::fromStdString((folder_ / "saves.txt").string()) +
                " · the rows it replaced are kept in " + QString::fromStdString(kept.string()));
}

TEST_F(WindowTest, AnUnwritableFileShowsTheErrorAndNoSavedMessage) {
  // A plain file where saves_path expects a folder makes creating blocker/saves.txt fail.
  std::ofstream(folder_ / "blocker") << "a file where a folder should be";
  WindowConfig config = Config("http://127.0.0.1:1/");
  config.saves_path = (folder_ / "blocker" / "saves.txt").string();
  MainWindow& window = Open(config);
  window.TakeRows(Grid::kDay, {LinkedRow("stat/1")});

  Control<QAction>("SAVE2")->trigger();
  // ASSERT so that errors_[0] below is in range.
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].startsWith(
      QString::fromStdString("Cannot create file \"" + config.saves_path + "\". ")))
      << errors_[0].toStdString();
  EXPECT_TRUE(information_.isEmpty());
}

}  // namespace
}  // namespace kavero::app::testing
