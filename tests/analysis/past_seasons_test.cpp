// "Check on past seasons…" as the analysis does it: a tiny season replayed,
// its report worded in the interface language.
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/analysis.h"
#include "analysis/past_seasons.h"
#include "backtest/price_choice.h"

namespace kavero {
namespace {

// Ash and Birch meet five times: the fifth meeting is the first at which both
// have played four games.
constexpr char kSeason[] =
    "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Avg>2.5,Avg<2.5\r\n"
    "X1,01/08/2025,15:00,Ash,Birch,2,1,H,1,0,H,1.9,1.95\r\n"
    "X1,08/08/2025,15:00,Birch,Ash,0,0,D,0,0,D,1.9,1.95\r\n"
    "X1,15/08/2025,15:00,Ash,Birch,3,1,H,2,1,H,1.9,1.95\r\n"
    "X1,22/08/2025,15:00,Birch,Ash,1,1,D,0,0,D,1.9,1.95\r\n"
    "X1,29/08/2025,15:00,Ash,Birch,2,2,D,1,1,D,1.9,1.95\r\n";

// One interface language, with the heading the report text must start with and the lines that must
// appear in it.
struct LanguageCase {
  Language language;
  const char* heading;
  const char* sources;  // the report's lines that name the prices
};

// Each test writes a one-file season into a folder under the temporary directory and removes the
// folder afterwards. The process id in the folder name keeps concurrent test processes apart.
class PastSeasons : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    // Binary mode keeps the \r\n line ends as written.
    std::ofstream(folder_ / "2526-X1.csv", std::ios::binary) << kSeason;
  }
  // Removing the folder recursively also takes the season file.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // temp_directory_path is resolved once per fixture object; create_directories in SetUp makes the
  // folder.
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("kavero-past-seasons-" + std::to_string(::getpid()));
};

// The check is given the folder and a path that does not exist. It reads the folder's one file and
// notes the missing path as kNotFound. In the report text, the missing path's name must appear.
TEST_P(PastSeasons, ReplayTheFilesAndWordTheReportInTheInterfaceLanguage) {
  const std::string missing = (folder_ / "missing.csv").string();
  const PastSeasonsCheck check = Analysis::CheckPastSeasons(
      {folder_.string(), missing}, BacktestSettings{}, GetParam().language, {});
  const BacktestReport& report = check.report;
  EXPECT_EQ(report.prices, "average");
  EXPECT_EQ(report.files, 1);
  EXPECT_EQ(report.matches_read, 5);
  // Five matches are read. The first four are too early because, as the season comment says, only
  // the fifth meeting follows four games for each team. That leaves one evaluated and priced
  // match, and its 2:2 makes four goals, over 2.5.
  EXPECT_EQ(report.too_early, 4);
  EXPECT_EQ(report.evaluated, 1);
  EXPECT_EQ(report.priced, 1);
  EXPECT_EQ(report.over_rate, 1) << "the 2:2 went over 2.5";
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].problem, InputProblem::kNotFound);
  // rfind with position 0 equals 0 only when the text starts with the heading.
  EXPECT_EQ(check.text.rfind(GetParam().heading, 0), 0u) << check.text;
  EXPECT_NE(check.text.find(GetParam().sources), std::string::npos) << check.text;
  EXPECT_NE(check.text.find(missing), std::string::npos) << "the path not read is named";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PastSeasons,
    ::testing::Values(
        LanguageCase{
            Language::kEnglish,
            "Backtest on past seasons: what the window's marks and chance have been worth",
            "Prices bet at: average\nClosing prices of the closing-line value (CLV): PC, else "
            "AvgC\n"},
        LanguageCase{Language::kRussian,
                     "Проверка на прошлых сезонах: чего стоили отметки и шанс окна",
                     "Коэффициенты ставок: средние до матча\nЗакрывающие коэффициенты для CLV: "
                     "PC, иначе AvgC\n"}),
    [](const auto& info) {
      // Tests are named English or Russian after the case's language.
      return info.param.language == Language::kEnglish ? "English" : "Russian";
    });

}  // namespace
}  // namespace kavero
