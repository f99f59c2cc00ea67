// "My record…" on a hand-made history: a match seen before and after its
// kick-off is measured at its closing price, not at the price seen after
// the start, and the dialog says for how many marks a closing price is known.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/dialogs/my_record_dialog.h"
#include "history/history_store.h"

namespace kavero::app::testing {
namespace {

constexpr Date kDay{2024, 5, 12};

// A row whose Step1 was read and coloured green: a Step1 green mark on over.
MatchRow GreenRow(std::string date, std::string time, std::string home, std::string away,
                  std::string under, std::string over) {
  MatchRow row;
  row.championship = "League";
  row.date = std::move(date);
  row.time = std::move(time);
  row.home = std::move(home);
  row.away = std::move(away);
  row.total = "2.5";
  row.under = std::move(under);
  row.over = std::move(over);
  row.url = "stat/" + row.home + "-" + row.away;
  row.steps_read = true;
  row.step1 = 6;
  row.step1_colour = CellColour::kGreen;
  return row;
}

history::RunRecord RunAt(const MatchTable& rows, int minutes) {
  history::RunRecord run;
  run.clock = {1'700'000'000 + minutes * 60, kDay, minutes};
  run.line_address = "http://line/";
  run.rows = &rows;
  return run;
}

class MyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("kavero-my-record-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(store_.Open(folder_.string()).status.ok());
    // Alpha – Beta kicks off at 18:00 on the 12th; Gamma – Delta, tomorrow,
    // has no kick-off time on the line, so no closing price either.
    const auto run = [this](const std::string& alpha_over, const std::string& alpha_under,
                            int minutes) {
      const MatchTable rows = {
          GreenRow("12.05.2024", "18:00", "Alpha", "Beta", alpha_under, alpha_over),
          GreenRow("13.05.2024", "", "Gamma", "Delta", "1.90", "1.90")};
      ASSERT_TRUE(store_.SaveRun(RunAt(rows, minutes)).ok());
    };
    run("1.85", "1.95", 10 * 60);
    run("1.70", "2.20", 12 * 60);  // the close
    run("1.20", "4.00", 19 * 60);  // in play: not a price anyone could take before the start
    store_.SettleFromTeamPage("Beta", "x\r\n12.05.2024>>Alpha>>League>>3:0>>\r\n", "t", 1);
    store_.SettleFromTeamPage("Delta", "x\r\n13.05.2024>>Gamma>>League>>2:1>>\r\n", "t", 1);
  }
  void TearDown() override {
    owner_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The dialog over all time, in `language`: its Step1 green row and its closing count.
  std::pair<QStringList, QString> Shown(Language language) {
    owner_ = std::make_unique<QWidget>();
    QWidget* dialog = ShowMyRecord(
        owner_.get(),
        [this](std::optional<int>) {
          return store_.MarkedBets(30, {2024, 5, 20});
        },
        language, '.', [](const QString&) { return QString(); }, [](const QString&) {});
    const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("MyRecordTable"));
    QStringList row;
    for (int c = 0; c < table->columnCount(); ++c) row << table->item(0, c)->text();
    return {row, dialog->findChild<QLabel*>(QStringLiteral("MyRecordClosingKnown"))->text()};
  }

  std::filesystem::path folder_;
  history::HistoryStore store_;
  std::unique_ptr<QWidget> owner_;
};

TEST_F(MyRecordTest, MeasuresAtTheClosingPriceAndCountsTheMarksThatHaveOne) {
  const auto [row, closing_known] = Shown(Language::kEnglish);
  ASSERT_EQ(row.size(), 9);
  EXPECT_EQ(row[1], "2");
  // Both overs won: at the first prices +85 % and +90 %.
  EXPECT_TRUE(row[5].startsWith(QStringLiteral("+87.5\u00A0%"))) << row[5].toStdString();
  // Only Alpha – Beta has a close: 1.70, not the 1.20 seen in play.
  EXPECT_TRUE(row[6].startsWith(QStringLiteral("+70.0\u00A0%"))) << row[6].toStdString();
  // CLV: 1.85 × (1/1.70) / (1/1.70 + 1/2.20) − 1 = +4.4 %, which beat the close.
  EXPECT_EQ(row[7], QStringLiteral("+4.4\u00A0%"));
  EXPECT_EQ(row[8], QStringLiteral("100.0\u00A0%"));
  EXPECT_EQ(closing_known, "Closing price known for 1 of 2 marks.");

  EXPECT_EQ(Shown(Language::kRussian).second, "Цена закрытия известна для отметок: 1 из 2.");
}

}  // namespace
}  // namespace kavero::app::testing
