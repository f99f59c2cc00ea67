// Opening a healthy history while another connection holds it, on a full
// disk, or from two windows at once: the file waits or is reported, never
// moved aside. Only a damaged file is (history_store_test.cpp).
#include <chrono>
#include <thread>
#include <vector>

#include "full_disk.h"
#include "history_fixture.h"

namespace kavero::history {
namespace {

using namespace std::chrono_literals;

// Each test starts from a history file that already holds one saved run of one match.
class HistoryOpenTest : public HistoryFolder {
 protected:
  void SetUp() override {
    HistoryFolder::SetUp();
    HistoryStore store;
    ASSERT_TRUE(store.Open(folder_.string()).status.ok());
    ASSERT_TRUE(store.SaveRun(RunOf(rows_, kDay, 600)).ok());
  }
  // Nothing moved aside, the run still there.
  void ExpectKept() {
    for (const auto& file : std::filesystem::directory_iterator(folder_)) {
      // rfind at position 0 is a prefix test: every file left in the folder must start with
      // "history.sqlite", so a file under any other name fails.
      EXPECT_EQ(file.path().filename().string().rfind("history.sqlite", 0), 0u) << file.path();
    }
    EXPECT_EQ(Count("runs"), 1);
  }
  // Another program reading in exclusive mode: no one else reads until it closes.
  void HoldExclusively(Connection& other) {
    ASSERT_EQ(other.Open(File()), SQLITE_OK);
    // In exclusive locking mode, the lock taken by the SELECT is kept after the SELECT ends, which
    // shuts other connections out.
    ASSERT_EQ(other.Execute("PRAGMA locking_mode=EXCLUSIVE; SELECT COUNT(*) FROM runs;"),
              SQLITE_OK);
  }

  const MatchTable rows_ = {Row("12.05.2024", "Alpha", "Beta")};
};

TEST_F(HistoryOpenTest, AFileHeldForAMomentIsWaitedFor) {
  HistoryStore store;
  {
    Connection other;
    HoldExclusively(other);
    // Releases the lock after 300 ms, well inside the 10 s the open may wait.
    std::thread release([&other] {
      std::this_thread::sleep_for(300ms);
      other.Close();
    });
    const OpenStatus opened = store.Open(folder_.string(), 10s);
    release.join();
    EXPECT_TRUE(opened.status.ok()) << opened.status.detail;
    // Waiting out a lock is not a restart, so no file is moved aside.
    EXPECT_EQ(opened.restart, Restart::kNone);
  }
  EXPECT_TRUE(store.SaveRun(RunOf(rows_, kDay, 700)).ok());
  EXPECT_EQ(Count("runs"), 2);
}

TEST_F(HistoryOpenTest, AFileHeldLongerIsReportedBusyAndLeftAlone) {
  {
    Connection other;
    HoldExclusively(other);
    HistoryStore store;
    // 200 ms is shorter than the hold, which lasts until the end of this block.
    const OpenStatus opened = store.Open(folder_.string(), 200ms);
    EXPECT_EQ(opened.status.problem, Problem::kBusy) << opened.status.detail;
    EXPECT_EQ(opened.restart, Restart::kNone);
    EXPECT_FALSE(store.IsOpen());
  }
  ExpectKept();
}

TEST_F(HistoryOpenTest, ACurrentFileOpensWhileAnotherWindowWrites) {
  Connection other;
  ASSERT_EQ(other.Open(File()), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock. The open must still succeed within 200 ms while that
  // lock is held.
  ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  HistoryStore store;
  EXPECT_TRUE(store.Open(folder_.string(), 200ms).status.ok());
  other.Execute("ROLLBACK");
}

// A file written before an indicator was added has no column for it: opening
// adds one, and the file keeps its runs and takes the indicator's values.
TEST_F(HistoryOpenTest, AFileFromBeforeAnIndicatorGainsItsColumn) {
  {
    Connection older;
    ASSERT_EQ(older.Open(File()), SQLITE_OK);
    // Dropping step2 makes the file look like one written before that column existed.
    ASSERT_EQ(older.Execute("ALTER TABLE sightings DROP COLUMN step2"), SQLITE_OK);
  }
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  MatchTable rows = rows_;
  rows[0].steps_read = true;
  rows[0].step2 = 2.75;
  EXPECT_TRUE(store.SaveRun(RunOf(rows, kDay, 700)).ok());
  Connection db;
  ASSERT_EQ(db.Open(File()), SQLITE_OK);
  // 2.75 × 4 = 11, a whole number QueryInt can return.
  EXPECT_EQ(db.QueryInt("SELECT step2 * 4 FROM sightings ORDER BY id DESC LIMIT 1"), 11);
  EXPECT_EQ(Count("runs"), 2);
}

TEST_F(HistoryOpenTest, AFullDiskIsReportedAndTheFileLeftAlone) {
  {
    testing::FullDisk disk;
    // Set after the wrapper is installed and cleared right after Open, so the later checks use a
    // working disk.
    testing::FullDisk::full = true;
    HistoryStore store;
    const OpenStatus opened = store.Open(folder_.string(), 200ms);
    testing::FullDisk::full = false;
    EXPECT_EQ(opened.status.problem, Problem::kDiskFull) << opened.status.detail;
    EXPECT_EQ(opened.restart, Restart::kNone);
  }
  ExpectKept();
}

TEST_F(HistoryOpenTest, WindowsStartingTogetherOnAnEmptyFolderShareOneNewFile) {
  constexpr int kWindows = 6;
  // Five rounds, each from an empty folder, run the race to create the file several times.
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::vector<OpenStatus> opened(kWindows);
    std::vector<std::thread> windows;
    windows.reserve(kWindows);
    for (int w = 0; w < kWindows; ++w) {
      // Each thread plays a window: it opens its own store and saves one run at minute w. The
      // save's status replaces the open's status in that window's slot.
      windows.emplace_back([&, w] {
        HistoryStore store;
        opened[static_cast<std::size_t>(w)] = store.Open(folder_.string());
        if (opened[static_cast<std::size_t>(w)].status.ok()) {
          opened[static_cast<std::size_t>(w)].status = store.SaveRun(RunOf(rows_, kDay, w));
        }
      });
    }
    for (std::thread& window : windows) window.join();
    for (const OpenStatus& each : opened) {
      EXPECT_TRUE(each.status.ok())
          << static_cast<int>(each.status.problem) << " " << each.status.detail;
      EXPECT_EQ(each.restart, Restart::kNone);
    }
    // Six runs in one file means every window wrote to the same new file.
    EXPECT_EQ(Count("runs"), kWindows);
  }
}

}  // namespace
}  // namespace kavero::history
