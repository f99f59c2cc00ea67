/*
 * Tests HistoryStore through its whole life. Covered are a new file's schema and journal mode, and
 * migration of version 1 and version 2 files built with MigrateTo and raw inserts. Also covered
 * are price movement and closing lines across runs, how repeated runs fold into sightings, one
 * match under two spellings, moving unusable files aside, folders that take no file, and two
 * stores writing at once. Each test opens a HistoryStore on its own folder, saves runs made by
 * RunOf, and inspects the file through a separate Connection.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "history/schema.h"
#include "history_fixture.h"

namespace kavero::history {
namespace {

using HistoryStoreTest = HistoryFolder;

TEST_F(HistoryStoreTest, ANewFileHasTheLatestSchema) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  Connection db;
  db.Open(File());
  EXPECT_EQ(SchemaVersion(db), kSchemaVersion);
  Statement mode(db.handle(), "PRAGMA journal_mode");
  ASSERT_EQ(mode.Step(), 100);  // SQLITE_ROW
  // A new file is kept in WAL journal mode.
  EXPECT_EQ(mode.Text(0), "wal");
}

TEST_F(HistoryStoreTest, AVersion1FileKeepsItsRunsAndGainsResults) {
  const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta")};
  {
    Connection db;
    ASSERT_EQ(db.Open(File()), 0);
    // Builds the schema only up to version 1, then inserts rows as such a file holds them, with
    // text stored as blobs. There is one run at 10:02 and one sighting of match 1.
    ASSERT_EQ(MigrateTo(db, 1), 0);
    ASSERT_EQ(db.Execute("INSERT INTO runs VALUES(1, 0, '2024-05-12 10:02', x'');"
                         "INSERT INTO teams VALUES(1, CAST('Alpha' AS BLOB)), "
                         "(2, CAST('Beta' AS BLOB));"
                         "INSERT INTO team_names VALUES(CAST('Alpha' AS BLOB), 1), "
                         "(CAST('Beta' AS BLOB), 2);"
                         "INSERT INTO matches VALUES(1, '2024-05-12', CAST('18:00' AS BLOB), 1, 2, "
                         "CAST('stat/Alpha-Beta' AS BLOB), x'', x'');"
                         "INSERT INTO sightings(match, first_run, last_run, total, under, over, "
                         "marks) VALUES(1, 1, 1, CAST('2.5' AS BLOB), CAST('2.05' AS BLOB), "
                         "CAST('1.75' AS BLOB), 0);"),
              0);
    EXPECT_EQ(SchemaVersion(db), 1);
  }
  HistoryStore store;
  const auto opened = store.Open(folder_.string());
  ASSERT_TRUE(opened.status.ok());
  EXPECT_EQ(opened.restart, Restart::kNone);
  // Saves at 12:00 (12 * 60 minutes) with Row's default prices.
  ASSERT_TRUE(store.SaveRun(RunOf(rows, kDay, 12 * 60)).ok());
  const auto movement = store.Movement(rows[0], "dd.MM.yyyy", kDay);
  ASSERT_TRUE(movement);
  // first comes from the old sighting and now from the new run, so the movement spans the
  // migration.
  EXPECT_EQ(movement->first, (LineSighting{"10:02", "2.5", "2.05", "1.75"}));
  EXPECT_EQ(movement->now, (LineSighting{"12:00", "2.5", "1.95", "1.85"}));
  // A version 1 file has no results, so the match is still open.
  EXPECT_EQ(store.ResultOf(rows[0], "dd.MM.yyyy").state, Settlement::kOpen);
}

// A version 2 file as the window wrote it: page texts as Windows-1251 blobs.
TEST_F(HistoryStoreTest, AVersion2FileWithRunsBecomesTextAndNumbersForAnyTool) {
  // Raw single-byte team names, the same bytes as the blobs inserted below.
  const std::string alpha = "\xC0\xEB\xFC\xF4\xE0", beta = "\xC1\xE5\xF2\xE0";
  const MatchTable rows = {Row("12.05.2024", alpha, beta)};
  {
    Connection db;
    ASSERT_EQ(db.Open(File()), 0);
    ASSERT_EQ(MigrateTo(db, 2), 0);
    // Two runs, at 10:02 and 17:30, give two sightings of the match, and a results row is stored
    // for it.
    ASSERT_EQ(db.Execute("INSERT INTO runs VALUES(1, 0, '2024-05-12 10:02', x'');"
                         "INSERT INTO runs VALUES(2, 60, '2024-05-12 17:30', x'');"
                         "INSERT INTO teams VALUES(1, x'C0EBFCF4E0'), (2, x'C1E5F2E0');"
                         "INSERT INTO team_names VALUES(x'C0EBFCF4E0', 1), (x'C1E5F2E0', 2);"
                         "INSERT INTO matches VALUES(1, '2024-05-12', CAST('18:00' AS BLOB), 1, 2, "
                         "CAST('stat/' AS BLOB) || x'C0EBFCF4E0' || CAST('-' AS BLOB) || "
                         "x'C1E5F2E0', x'CBE8E3E0', CAST('12.05.2024' AS BLOB));"
                         "INSERT INTO sightings(match, first_run, last_run, total, under, over, "
                         "marks) VALUES(1, 1, 1, CAST('2.5' AS BLOB), CAST('2.05' AS BLOB), "
                         "CAST('1.75' AS BLOB), 0), (1, 2, 2, CAST('2.5' AS BLOB), "
                         "CAST('1.90' AS BLOB), CAST('1.90' AS BLOB), 0);"
                         "INSERT INTO results VALUES(1, 2, 1, CAST('team t' AS BLOB), 5);"),
              0);
  }
  HistoryStore store;
  const auto opened = store.Open(folder_.string());
  ASSERT_TRUE(opened.status.ok()) << opened.status.detail;
  EXPECT_EQ(opened.restart, Restart::kNone);
  Connection db;
  db.Open(File());
  // Opening migrates the file all the way to version 3.
  EXPECT_EQ(SchemaVersion(db), 3);
  Statement team(db.handle(), "SELECT typeof(line_name), line_name FROM teams WHERE id = 1");
  ASSERT_EQ(team.Step(), SQLITE_ROW);
  // The name blob has become text, yet it reads back as the original bytes.
  EXPECT_EQ(team.Text(0), "text");
  EXPECT_EQ(team.Text(1), alpha);  // UTF-8 in the file, Windows-1251 again when read
  // The same name is found in SQL by its UTF-8 spelling.
  EXPECT_EQ(
      db.QueryInt("SELECT COUNT(*) FROM teams WHERE line_name = '\u0410\u043b\u044c\u0444\u0430'"),
      1);
  // Prices and the total also gained numeric columns filled from the old text.
  EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM sightings WHERE typeof(under) = 'text' AND "
                        "under_price = 2.05 AND over_price = 1.75 AND total_line = 2.5"),
            1);
  // The kick-off joins the date and time, and the championship blob is stored as text.
  EXPECT_EQ(db.QueryInt("SELECT COUNT(*) FROM matches WHERE kickoff_at = '2024-05-12 18:00' AND "
                        "championship = '\u041b\u0438\u0433\u0430'"),
            1);

  // The window goes on with it: the same match, its closing line, its result.
  ASSERT_TRUE(store.SaveRun(RunOf(rows, kDay, 19 * 60)).ok());
  // A row with the same names and url joins the migrated match instead of adding a second one.
  EXPECT_EQ(Count("matches"), 1);
  const auto movement = store.Movement(rows[0], "dd.MM.yyyy", kDay);
  ASSERT_TRUE(movement);
  EXPECT_EQ(movement->first, (LineSighting{"10:02", "2.5", "2.05", "1.75"}));
  // The run at 19:00 is past the 18:00 kick-off, so the closing line is the last sighting before
  // it, at 17:30.
  EXPECT_EQ(movement->closing, (LineSighting{"17:30", "2.5", "1.90", "1.90"}));
  // The migrated results row settles the match.
  EXPECT_EQ(store.ResultOf(rows[0], "dd.MM.yyyy").state, Settlement::kSettled);
  EXPECT_TRUE(
      store.RecordBet(rows[0], "dd.MM.yyyy", {BetSide::kOver, 2.5, 2, 1, ""}, 9).status.ok());
  // Bets gives names back as the original bytes.
  EXPECT_EQ(store.Bets(std::nullopt, kDay).at(0).home, alpha);
  Statement check(db.handle(), "PRAGMA integrity_check");
  ASSERT_EQ(check.Step(), SQLITE_ROW);
  // The migrated and updated file passes SQLite's own consistency check.
  EXPECT_EQ(check.Text(0), "ok");
}

// After kick-off, the movement shows the closing line beside the first; before it, now.
TEST_F(HistoryStoreTest, PastKickOffTheMovementShowsTheClosingLine) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  // Each call saves the same match with a given under price at a given minute.
  const auto run = [&](const char* under, int minutes) {
    const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta", under)};
    ASSERT_TRUE(store.SaveRun(RunOf(rows, kDay, minutes)).ok());
  };
  run("1.95", 10 * 60);
  run("2.10", 17 * 60);
  const MatchRow row = Row("12.05.2024", "Alpha", "Beta");
  // While the latest run, at 17:00, is before the 18:00 kick-off, Movement shows no closing line.
  // ClosingLine still gives the last sighting.
  EXPECT_FALSE(store.Movement(row, "dd.MM.yyyy", kDay)->closing);
  EXPECT_EQ(store.ClosingLine(row, "dd.MM.yyyy"), (LineSighting{"17:00", "2.5", "2.10", "1.85"}));
  // A run at 19:00 is past kick-off.
  run("3.00", 19 * 60);
  const auto after = store.Movement(row, "dd.MM.yyyy", kDay);
  ASSERT_TRUE(after);
  // now follows the latest run even after kick-off, while closing stays at the 17:00 sighting.
  EXPECT_EQ(after->now.under, "3.00");
  EXPECT_EQ(after->closing, (LineSighting{"17:00", "2.5", "2.10", "1.85"}));
  // 2.10 / 1.95 = 1.0769, shown as +7.7 % with '.' as the decimal mark.
  EXPECT_EQ(MovementHint(*after, BetSide::kUnder, Language::kEnglish, '.'),
            "1.95 at 10:00 \u2192 2.10 at the close, +7.7 %");
  // A time the line does not give as one: no kick-off, no closing line.
  MatchRow undated = Row("12.05.2024", "Gamma", "Delta");
  undated.time = "";
  const MatchTable rows = {undated};
  ASSERT_TRUE(store.SaveRun(RunOf(rows, kDay, 19 * 60)).ok());
  // With an empty time there is no kick-off to close before.
  EXPECT_FALSE(store.ClosingLine(undated, "dd.MM.yyyy"));
}

TEST_F(HistoryStoreTest, ARunIsStoredOnceAndOnlyChangedPricesAgain) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  const MatchTable morning = {Row("12.05.2024", "Alpha", "Beta"),
                              Row("12.05.2024", "Gamma", "Delta")};
  // The run is at 10:02.
  ASSERT_TRUE(store.SaveRun(RunOf(morning, kDay, 10 * 60 + 2)).ok());
  const auto unmoved = store.Movement(morning[0], "dd.MM.yyyy", kDay);
  ASSERT_TRUE(unmoved);
  // With a single sighting, first and now are the same, so the line has not moved.
  EXPECT_FALSE(unmoved->Moved());
  EXPECT_EQ(unmoved->first.clock, "10:02");

  const MatchTable noon = {Row("12.05.2024", "Alpha", "Beta", "1.80", "2.00"), morning[1]};
  // Two runs with the same new prices: the second does not add a sighting.
  ASSERT_TRUE(store.SaveRun(RunOf(noon, kDay, 12 * 60 + 30)).ok());
  ASSERT_TRUE(store.SaveRun(RunOf(noon, kDay, 13 * 60)).ok());
  const auto moved = store.Movement(noon[0], "dd.MM.yyyy", kDay);
  ASSERT_TRUE(moved);
  EXPECT_TRUE(moved->Moved());
  EXPECT_EQ(moved->first, (LineSighting{"10:02", "2.5", "1.95", "1.85"}));
  EXPECT_EQ(moved->now, (LineSighting{"13:00", "2.5", "1.80", "2.00"}));
  // Every run is counted, even one that changes no price.
  EXPECT_EQ(Count("runs"), 3);
  EXPECT_EQ(Count("matches"), 2);
  EXPECT_EQ(Count("sightings"), 3);  // the moved match twice, the other once
  // The next day, the first sighting of that day is the starting point.
  ASSERT_TRUE(store.SaveRun(RunOf(noon, Date{2024, 5, 13}, 9 * 60)).ok());
  // On a new day, first restarts at that day's first sighting, 09:00, not 10:02 the day before.
  EXPECT_EQ(store.Movement(noon[0], "dd.MM.yyyy", Date{2024, 5, 13})->first.clock, "09:00");
}

// A run keeps the indicators as read, uncoloured; "Go Total All" after it
// shows them rounded and coloured. Run after run on an unmoved line, that is
// one assessment, not two new sightings each time.
TEST_F(HistoryStoreTest, TheRunAndGoTotalAllAfterItAreOneSightingWithItsMarks) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  MatchTable run = {Row("12.05.2024", "Alpha", "Beta")};
  run[0].steps_read = true;
  run[0].step1 = 1.25;
  // As read, step2 is 1.90625; after Go Total All it is rounded to 1.91 and its cell coloured red.
  run[0].step2 = 1.90625;
  MatchTable go_total_all = run;
  go_total_all[0].step2 = 1.91;
  go_total_all[0].step2_colour = CellColour::kRed;
  // Three hours, each with a run and a Go Total All a minute later, on an unmoved line.
  for (int hour = 9; hour < 12; ++hour) {
    ASSERT_TRUE(store.SaveRun(RunOf(run, kDay, hour * 60)).ok());
    ASSERT_TRUE(store.SaveRun(RunOf(go_total_all, kDay, hour * 60 + 1)).ok());
  }
  EXPECT_EQ(Count("sightings"), 2);  // as read, then coloured

  // A moved price read by a run is one more sighting, still marked.
  run[0].under = go_total_all[0].under = "1.80";
  ASSERT_TRUE(store.SaveRun(RunOf(run, kDay, 12 * 60)).ok());
  ASSERT_TRUE(store.SaveRun(RunOf(go_total_all, kDay, 12 * 60 + 1)).ok());
  EXPECT_EQ(Count("sightings"), 3);
  Connection db;
  db.Open(File());
  // The newest sighting keeps the mark that MarkBit gives for step2 on the under side, set by the
  // red step2 cell.
  EXPECT_EQ(db.QueryInt("SELECT marks FROM sightings ORDER BY id DESC LIMIT 1"),
            MarkBit({MarkRule::kStep2, BetSide::kUnder}));
}

TEST_F(HistoryStoreTest, TheSameMatchUnderTwoSpellingsIsOneMatch) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder_.string()).status.ok());
  // Raw single-byte team names.
  const MatchTable russian = {Row("12.05.2024", "\xC0\xEB\xFC\xF4\xE0", "\xC1\xE5\xF2\xE0")};
  MatchTable english = {Row("12.05.2024", "Alpha", "Beta", "1.80")};
  // The shared url and the line_names below tie the English row to the match stored under the
  // other spelling.
  english[0].url = russian[0].url;
  RunRecord english_run = RunOf(english, kDay, 11 * 60);
  // line_names gives, for each row, the team names as the line spells them.
  english_run.line_names = {{russian[0].home, russian[0].away}};
  ASSERT_TRUE(store.SaveRun(RunOf(russian, kDay, 10 * 60)).ok());
  ASSERT_TRUE(store.SaveRun(english_run).ok());
  EXPECT_EQ(Count("matches"), 1);
  EXPECT_EQ(Count("teams"), 2);
  const auto by_english = store.Movement(english[0], "dd.MM.yyyy", kDay);
  ASSERT_TRUE(by_english);
  // first is the under price from the 10:00 run under the other spelling, and now is the English
  // run's price.
  EXPECT_EQ(by_english->first.under, "1.95");
  EXPECT_EQ(by_english->now.under, "1.80");
}

TEST_F(HistoryStoreTest, AnUnusableFileIsMovedAsideAndANewOneStarted) {
  struct Case {
    const char* name;
    std::string content;  // "" for a database of a newer version
    Restart restart;
  };
  const Case cases[] = {
      {"not a database", std::string(4096, 'x'), Restart::kCorrupt},
      {"damaged header", "SQLite format 3" + std::string(1, '\0') + std::string(200, '\x7f'),
       Restart::kCorrupt},
      {"newer version", "", Restart::kNewerVersion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // For the newer version case, a valid database is made with its user_version one above
    // kSchemaVersion.
    if (c.content.empty()) {
      Connection db;
      db.Open(File());
      db.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1));
    } else {
      std::ofstream(File(), std::ios::binary) << c.content;
    }
    HistoryStore store;
    const auto opened = store.Open(folder_.string());
    EXPECT_TRUE(opened.status.ok()) << opened.status.detail;
    EXPECT_EQ(opened.restart, c.restart);
    // moved_to names where the old file went, in the same folder.
    EXPECT_TRUE(std::filesystem::exists(opened.moved_to)) << opened.moved_to;
    EXPECT_EQ(std::filesystem::path(opened.moved_to).parent_path(), folder_);
    const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta")};
    EXPECT_TRUE(store.SaveRun(RunOf(rows, kDay, 600)).ok());
    // Told once: the new file opens plainly.
    HistoryStore again;
    // A second open sees the new file, so nothing is reported again.
    EXPECT_EQ(again.Open(folder_.string()).restart, Restart::kNone);
  }
}

TEST_F(HistoryStoreTest, AFolderThatTakesNoFileLeavesTheRunGoingWithAReason) {
  const MatchTable rows = {Row("12.05.2024", "Alpha", "Beta")};
  // A plain file where a folder is expected makes a subfolder under it impossible to create.
  std::ofstream(folder_ / "plain-file") << "x";
  std::vector<std::filesystem::path> folders = {folder_ / "plain-file" / "sub"};
  if (geteuid() != 0) {  // root writes into a read-only folder anyway
    std::filesystem::create_directories(folder_ / "read-only");
    // Owner read and execute only, with no write.
    std::filesystem::permissions(folder_ / "read-only", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
    folders.push_back(folder_ / "read-only");
  }
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.string());
    HistoryStore store;
    const auto opened = store.Open(folder.string());
    EXPECT_EQ(opened.status.problem, Problem::kCannotOpen);
    EXPECT_FALSE(opened.status.detail.empty());
    // SaveRun on a store that did not open returns a failing status.
    const Status saved = store.SaveRun(RunOf(rows, kDay, 600));
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(store.Movement(rows[0], "dd.MM.yyyy", kDay));
  }
}

TEST_F(HistoryStoreTest, TwoWindowsWritingAtOnceBothSucceed) {
  HistoryStore first, second;
  ASSERT_TRUE(first.Open(folder_.string()).status.ok());
  ASSERT_TRUE(second.Open(folder_.string()).status.ok());
  MatchTable rows;
  // 300 matches per run make each save longer, so the two stores' writes are more likely to
  // overlap.
  for (int i = 0; i < 300; ++i) {
    rows.push_back(Row("12.05.2024", "Home" + std::to_string(i), "Away" + std::to_string(i)));
  }
  constexpr int kRuns = 10;
  auto write = [&](HistoryStore& store, int minutes, std::vector<Status>& statuses) {
    for (int i = 0; i < kRuns; ++i)
      statuses.push_back(store.SaveRun(RunOf(rows, kDay, minutes + i)));
  };
  std::vector<Status> first_statuses, second_statuses;
  // The second store writes at minutes 700 and on while the first writes at 600 and on, both with
  // the same rows.
  std::thread other([&] { write(second, 700, second_statuses); });
  write(first, 600, first_statuses);
  other.join();
  for (const auto& status : first_statuses) EXPECT_TRUE(status.ok()) << status.detail;
  for (const auto& status : second_statuses) EXPECT_TRUE(status.ok()) << status.detail;
  // Twenty runs, but only 300 matches, because both stores save the same rows.
  EXPECT_EQ(Count("runs"), 2 * kRuns);
  EXPECT_EQ(Count("matches"), 300);
}

}  // namespace
}  // namespace kavero::history
