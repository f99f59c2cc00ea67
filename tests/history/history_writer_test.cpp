// Writing the history on its own thread: a save that a lock or a full disk
// held back is written with the next one; a settlement with nothing new takes
// no lock; old sightings collapse to the ones anything reads.
#include <chrono>

#include "full_disk.h"
#include "history/history_writer.h"
#include "history_fixture.h"

namespace kavero::history {
namespace {

using namespace std::chrono_literals;

constexpr auto kPattern = "dd.MM.yyyy";

using HistoryWriterTest = HistoryFolder;

// Alpha's recent results as a later statistics page gives them.
MatchStats AlphaPlayed(std::string score) {
  MatchStats stats;
  stats.home_recent = {{"12.05.2024", "Alpha - Beta", std::move(score)},
                       {"05.05.2024", "Omega - Alpha", "0:0"}};
  return stats;
}

TEST_F(HistoryWriterTest, ASaveHeldBackIsWrittenWithTheNext) {
  const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta")};
  const MatchTable moved = {Row("12.05.2024", "Alpha", "Beta", "1.80", "2.00")};
  struct Case {
    const char* name;
    bool disk_full;  // else another program holds the file
  };
  for (const Case c : {Case{"lock", false}, Case{"full disk", true}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    testing::FullDisk disk;
    HistoryWriter writer(200ms);
    writer.Open(folder_.string());
    ASSERT_TRUE(writer.SaveRun(rows, RunOf(rows, kDay, 600)).get().status.ok());
    {
      Connection other;
      if (c.disk_full) {
        testing::FullDisk::full = true;
      } else {
        ASSERT_EQ(other.Open(File()), SQLITE_OK);
        ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);  // another window's run
      }
      const SavedRun held = writer.SaveRun(moved, RunOf(moved, kDay, 700)).get();
      EXPECT_FALSE(held.status.ok());
      EXPECT_TRUE(held.movement.empty());
      // A page read meanwhile waits with the run, taking no wait of its own.
      const auto posted = std::chrono::steady_clock::now();
      writer.Post([](HistoryStore& store) {
        return store
            .SettleFromStatistics(Row("19.05.2024", "Alpha", "Zeta"), AlphaPlayed("2:1"), "stat/9",
                                  5)
            .status;
      });
      writer.Flush();
      EXPECT_LT(std::chrono::steady_clock::now() - posted, 150ms);
      testing::FullDisk::full = false;
    }
    const SavedRun next = writer.SaveRun(rows, RunOf(rows, kDay, 800)).get();
    ASSERT_TRUE(next.status.ok()) << next.status.detail;
    EXPECT_EQ(next.opened.restart, Restart::kNone);
    EXPECT_EQ(Count("runs"), 3);
    EXPECT_EQ(Count("results"), 1);
    // The held-back run's prices are where they belong: between the other two.
    ASSERT_EQ(next.movement.size(), 1u);
    ASSERT_TRUE(next.movement[0]);
    EXPECT_EQ(next.movement[0]->first.clock, "10:00");
    EXPECT_EQ(Count("sightings"), 3);
  }
}

TEST_F(HistoryWriterTest, AnOpeningThatFailedIsTriedAgainAtTheNextSave) {
  {
    HistoryStore store;
    ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  }
  const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta")};
  HistoryWriter writer(200ms);
  {
    Connection other;
    ASSERT_EQ(other.Open(File()), SQLITE_OK);
    ASSERT_EQ(other.Execute("PRAGMA locking_mode=EXCLUSIVE; SELECT COUNT(*) FROM runs;"),
              SQLITE_OK);
    writer.Open(folder_.string());
    writer.Flush();
    EXPECT_EQ(writer.SaveRun(rows, RunOf(rows, kDay, 600)).get().status.problem, Problem::kBusy);
  }
  const SavedRun saved = writer.SaveRun(rows, RunOf(rows, kDay, 700)).get();
  EXPECT_TRUE(saved.status.ok()) << saved.status.detail;
  EXPECT_EQ(saved.opened.restart, Restart::kNone);
  EXPECT_EQ(Count("runs"), 2);
}

TEST_F(HistoryWriterTest, ASettlementWithNothingNewTakesNoLock) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string(), 100ms).status.ok());
  const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta")};
  ASSERT_TRUE(store.SaveRun(RunOf(rows, kDay, 600)).ok());
  const MatchRow later = Row("19.05.2024", "Alpha", "Zeta");
  ASSERT_EQ(store.SettleFromStatistics(later, AlphaPlayed("2:1"), "stat/9", 5).recorded, 1);

  Connection other;  // another window's run under way
  ASSERT_EQ(other.Open(File()), SQLITE_OK);
  ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  MatchStats unplayed;
  unplayed.meetings = {{"12.05.2024", "Gamma - Delta", "1:0"}};
  for (const MatchStats& stats : {AlphaPlayed("2:1"), unplayed, MatchStats{}}) {
    const SettleCount settled = store.SettleFromStatistics(later, stats, "stat/9", 6);
    EXPECT_TRUE(settled.status.ok()) << settled.status.detail;
    EXPECT_EQ(settled.recorded, 0);
  }
  // Something new does need the lock.
  EXPECT_EQ(store.SettleFromStatistics(later, AlphaPlayed("3:1"), "stat/9", 7).status.problem,
            Problem::kBusy);
  other.Execute("ROLLBACK");
}

TEST_F(HistoryWriterTest, OldSightingsCollapseToTheOnesAnythingReads) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  // Kick-off at 18:00. Before it: first seen, re-priced, assessed and
  // marked, re-priced twice more; after it, twice more.
  MatchTable seen = {Row("12.05.2024", "Alpha", "Beta", "2.00", "1.80")};
  MatchTable recent = {Row("20.07.2024", "Gamma", "Delta")};
  const auto sight = [&](const char* under, int minutes) {
    seen[0].under = under;
    ASSERT_TRUE(store.SaveRun(RunOf(seen, kDay, minutes)).ok());
  };
  sight("2.00", 9 * 60);
  sight("2.02", 10 * 60);
  seen[0].steps_read = true;
  seen[0].step1 = 6;
  seen[0].step1_colour = CellColour::kGreen;
  sight("2.02", 11 * 60);
  seen[0].steps_read = false;
  seen[0].step1_colour = CellColour::kNone;
  sight("2.04", 12 * 60);
  sight("2.06", 17 * 60);
  sight("2.10", 19 * 60);
  sight("2.20", 20 * 60);
  for (const char* under : {"1.90", "1.92", "1.94"}) {
    recent[0].under = under;
    ASSERT_TRUE(store.SaveRun(RunOf(recent, Date{2024, 7, 20}, 600)).ok());
  }
  store.SettleFromStatistics(Row("19.05.2024", "Alpha", "Zeta"), AlphaPlayed("2:1"), "stat/9", 5);
  const auto record_before = store.MarkedBets(std::nullopt, Date{2024, 9, 1});
  ASSERT_EQ(record_before.size(), 1u);
  ASSERT_EQ(Count("sightings"), 10);

  // The 12th of May was 90 days before the 10th of August.
  ASSERT_TRUE(store.Prune(Date{2024, 8, 10}, 90).ok());
  EXPECT_EQ(Count("sightings"), 10);
  ASSERT_TRUE(store.Prune(Date{2024, 8, 11}, 90).ok());
  Connection db;
  db.Open(File());
  Statement left(db.handle(),
                 "SELECT CAST(under AS TEXT) FROM sightings WHERE match = 1 ORDER BY id");
  std::vector<std::string> prices;
  while (left.Step() == SQLITE_ROW) prices.push_back(left.Text(0));
  // First, the assessment (its mark), closing, last.
  EXPECT_EQ(prices, (std::vector<std::string>{"2.00", "2.02", "2.06", "2.20"}));
  EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM sightings WHERE match = 2"), 3);
  EXPECT_EQ(store.ResultOf(seen[0], kPattern).state, Settlement::kSettled);
  const auto record_after = store.MarkedBets(std::nullopt, Date{2024, 9, 1});
  ASSERT_EQ(record_after.size(), 1u);
  EXPECT_EQ(record_after[0].mark, record_before[0].mark);
  EXPECT_EQ(record_after[0].first.price, record_before[0].first.price);
  EXPECT_EQ(record_after[0].last.price, record_before[0].last.price);

  // Nothing more to drop: no lock taken.
  ASSERT_EQ(db.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  EXPECT_TRUE(store.Prune(Date{2024, 8, 12}, 90).ok());
  db.Execute("ROLLBACK");
}

}  // namespace
}  // namespace kavero::history
