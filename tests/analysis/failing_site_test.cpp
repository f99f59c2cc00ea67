// A site that fails part-way through: rows it could not read are marked,
// failures never overwrite values, the status counts what was not read, and
// the next run reads everything afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "stats/steps_outcome.h"

namespace kavero::testing {
namespace {

// The four values a row shows. The defaulted == lets two vectors of them be compared element by
// element.
struct Shown {
  double step1, step2;
  CellColour colour1, colour2;
  bool operator==(const Shown&) const = default;
};

// Takes a copy of every row's shown values in table order, so a later read can be checked against
// this snapshot.
std::vector<Shown> ShownValues(const MatchTable& rows) {
  std::vector<Shown> shown;
  for (const MatchRow& row : rows) {
    shown.push_back({row.step1, row.step2, row.step1_colour, row.step2_colour});
  }
  return shown;
}

// statistics_ serves the statistics pages through server_. Its broken and failing fields decide
// which pages fail.
class FailingSiteTest : public AnalysisTest {
 protected:
  // Serve is called before Open, so the site's statistics answer from the first request. The
  // championship dictionary is added to the pages served.
  Analysis& OpenSite() {
    statistics_.Serve(site_, server_);
    site_.pages["/brr/chemp.txt"] = InCp1251("Англия=England\r\n");
    return Open(Language::kEnglish);
  }

  FailingStatistics statistics_;
};

// With broken = "2" the second row's page answers with 500. The run then marks only that row, with
// kStatus and status 500. It counts one row not read and reports that page's address.
TEST_F(FailingSiteTest, ARowNotReadIsMarkedWithItsReasonAndTheOthersKeepTheirValues) {
  statistics_.broken = "2";
  Analysis& analysis = OpenSite();
  Run(true);
  const MatchTable& rows = analysis.Rows(Grid::kAll);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[1].steps_not_read);
  EXPECT_EQ(rows[1].steps_not_read->fault, PageFault::kStatus);
  EXPECT_EQ(rows[1].steps_not_read->status, 500);
  EXPECT_EQ(rows[0].step1, 2.5);
  EXPECT_FALSE(rows[0].steps_not_read);
  const Status status = analysis.RunStatus();
  EXPECT_EQ(status.not_read, 1u);
  ASSERT_EQ(status.report.size(), 1u);
  EXPECT_EQ(status.report[0].address, server_.base() + "stat/2.html");

  // The site is healthy again: the next run reads every row afresh.
  statistics_.broken = "none";  // read by the server thread only between requests
  // StartAgain clears the first run's marks. The second run reads all three rows, marks none, and
  // leaves the report empty.
  analysis.StartAgain();
  Run(true);
  EXPECT_EQ(CountNotRead(analysis.Rows(Grid::kAll)), 0u);
  EXPECT_EQ(analysis.RunStatus().report.size(), 0u);
}

// After one good run, every later failure must leave the four shown values of every row unchanged.
// This holds for a failing click, for RecomputeAll and for a stopped server.
TEST_F(FailingSiteTest, ClicksAndGoTotalAllOnAFailingSiteKeepEveryValue) {
  Analysis& analysis = OpenSite();
  Run(true);
  analysis.ReadRow(Grid::kAll, 0);  // coloured: Step2 1.78 is red
  const auto before = ShownValues(analysis.Rows(Grid::kAll));
  ASSERT_EQ(before[0].colour2, CellColour::kRed);
  ASSERT_EQ(before[1].step2, 1.96875);

  // While failing is set, every statistics request fails. RecomputeAll therefore counts and
  // reports all three rows.
  statistics_.failing = true;
  analysis.ReadRow(Grid::kAll, 1);
  EXPECT_EQ(ShownValues(analysis.Rows(Grid::kAll)), before);
  EXPECT_EQ(observer_.statuses_.back().kind, Status::Kind::kMatchNotRead);
  EXPECT_EQ(observer_.details_.back(), MatchDetails::Steps::kNotRead);

  analysis.RecomputeAll(Grid::kAll);
  EXPECT_EQ(ShownValues(analysis.Rows(Grid::kAll)), before);
  EXPECT_EQ(observer_.statuses_.back().not_read, 3u);
  EXPECT_EQ(observer_.statuses_.back().report.size(), 3u);

  // The site stops altogether: a click still keeps the values.
  client_->Disconnect();
  server_.Stop();
  analysis.ReadRow(Grid::kAll, 0);
  EXPECT_EQ(ShownValues(analysis.Rows(Grid::kAll)), before);
  ASSERT_TRUE(observer_.statuses_.back().problem);
  EXPECT_EQ(observer_.statuses_.back().problem->fault, PageFault::kRefused);
}

// The first run fails on all three rows. A healthy click on row 0 then clears that row's mark and
// drops not_read from 3 to 2.
TEST_F(FailingSiteTest, AHealthyClickAfterFailuresComputesAsBeforeAndNotReadRowsSaveAs0) {
  statistics_.failing = true;
  Analysis& analysis = OpenSite();
  Run(true);
  EXPECT_EQ(analysis.RunStatus().not_read, 3u);
  statistics_.failing = false;
  analysis.ReadRow(Grid::kAll, 0);
  const MatchRow& row = analysis.Rows(Grid::kAll)[0];
  EXPECT_FALSE(row.steps_not_read);
  EXPECT_EQ(row.step1, 2.5);
  EXPECT_EQ(row.step2, 1.78);
  EXPECT_EQ(analysis.RunStatus().not_read, 2u);

  // Save writes a row not read as 0 and 0, and writes read values with a decimal comma: 2.5
  // becomes "2,5" and 1.78 becomes "1,78".
  analysis.Save(Grid::kAll);
  const std::string saved = ReadFile("saves.txt");
  EXPECT_NE(saved.find("stat/2.html>>0>>0>>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("stat/1.html>>2,5>>1,78>>"), std::string::npos) << saved;
}

// FetchDictionaries after erasing basa.txt gets a 404. The following Run counts that as one failed
// page and puts the dictionary's address in its report. Restoring the page and fetching again
// clears both.
TEST_F(FailingSiteTest, ADictionaryThatFailsIsInTheNextRunsReportOnly) {
  Analysis& analysis = OpenSite();
  site_.pages.erase("/brr/basa.txt");
  analysis.FetchDictionaries();
  Status status = Run(true).status;
  EXPECT_EQ(status.pages, 1u);
  ASSERT_EQ(status.report.size(), 1u);
  EXPECT_EQ(status.report[0].address, server_.base() + "brr/basa.txt");
  EXPECT_EQ(status.report[0].status, 404);

  site_.pages["/brr/basa.txt"] = InCp1251("Arsenal=Арсенал\r\n");
  analysis.FetchDictionaries();
  status = Run(true).status;
  EXPECT_EQ(status.pages, 0u);
  EXPECT_TRUE(status.report.empty());
}

}  // namespace
}  // namespace kavero::testing
