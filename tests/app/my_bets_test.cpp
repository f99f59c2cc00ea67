// The user's own bets in the window: "Record bet…" on a row of a run kept in
// the history, then "My bets…" showing it, its stake edited, its export, and
// the bet deleted; a row the history does not know is told so.
#include <QAction>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <chrono>

#include "app/texts/pick.h"
#include "base/scores.h"
#include "history/history_store.h"
#include "site.h"
#include "window_fixture.h"

namespace kavero::app::testing {
namespace {

class MyBetsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    demo::WorldOptions world;
    world.matches = 12;  // a small line keeps the run short on a busy machine
    world.today = demo::Day(std::chrono::year(2026) / 12 / 10);
    std::filesystem::create_directories(folder_ / "storage");
    site_ = std::make_unique<demo::DemoSite>(world, folder_ / "storage", demo::SiteOptions{});
    site_->Register(server_.server());
    server_.Start();
  }

  // A run without statistics, its first row selected.
  MainWindow& RunAndSelect(const std::string& history_folder) {
    WindowConfig config = Config(server_.base());
    config.history_folder = history_folder;
    MainWindow& window = Open(config);
    window.spSkinXFormButton1Click();
    auto* grid = Control<QTableView>("NextGrid1");
    grid->setCurrentIndex(grid->model()->index(0, 1));
    return window;
  }

  // The open form of `name` given a stake, then OK pressed.
  void Submit(const char* name, double stake) {
    auto* form = Control<QWidget>(name);
    ASSERT_NE(form, nullptr);
    form->findChild<QDoubleSpinBox*>(QStringLiteral("BetStake"))->setValue(stake);
    form->findChild<QDialogButtonBox*>(QStringLiteral("BetButtons"))
        ->button(QDialogButtonBox::Ok)
        ->click();
  }

  std::unique_ptr<demo::DemoSite> site_;
};

TEST_F(MyBetsTest, ABetIsRecordedShownEditedExportedAndDeleted) {
  MainWindow& window = RunAndSelect(folder_.string());
  // The dialog takes the window's file chooser when it opens.
  const auto csv_path = folder_ / "bets.csv";
  window.choose_csv_path = [&csv_path](const QString&) {
    return QString::fromStdString(csv_path.string());
  };
  const MatchRow row = window.Core().Rows(Grid::kAll).at(0);
  Control<QAction>("RecordBet1")->trigger();
  // The price offered is the row's under odds.
  auto* price = Control<QDoubleSpinBox>("BetPrice");
  ASSERT_NE(price, nullptr);
  EXPECT_DOUBLE_EQ(price->value(), *ReadDecimal(row.under));
  Submit("RecordBet", 2);
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  ASSERT_TRUE(information_.isEmpty()) << information_.join('\n').toStdString();

  Control<QAction>("MyBets1")->trigger();
  auto* table = Control<QTableWidget>("MyBetsTable");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 1);
  // Kept in the history with the line's own names for the match.
  std::vector<UserBet> kept;
  {
    history::HistoryStore store;  // closed before the window writes again
    ASSERT_TRUE(store.OpenToRead(folder_.string(), std::chrono::seconds(5)).ok());
    kept = store.Bets(std::nullopt, {2026, 12, 10});
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].terms.side, BetSide::kUnder);
  EXPECT_DOUBLE_EQ(kept[0].terms.stake, 2);
  EXPECT_GT(kept[0].recorded_at, 0);
  EXPECT_EQ(table->item(0, 1)->text(), QString::fromStdString(Cp1251ToUtf8(kept[0].home)) +
                                           QStringLiteral(" – ") +
                                           QString::fromStdString(Cp1251ToUtf8(kept[0].away)));
  const Language language = window.Core().CurrentLanguage();
  EXPECT_TRUE(table->item(0, 2)->text().startsWith(Pick(language, "Under", "Меньше")))
      << table->item(0, 2)->text().toStdString();
  EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("2,00"));
  const QString summary = Control<QLabel>("MyBetsSummary")->text();
  EXPECT_TRUE(summary.startsWith(Pick(language, "Bets: 1, settled: 0", "Ставок: 1, сыграно: 0")))
      << summary.toStdString();

  table->selectRow(0);
  Control<QPushButton>("MyBetsEdit")->click();
  Submit("EditBet", 3.5);
  ASSERT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("3,50"));

  Control<QPushButton>("MyBetsExport")->click();
  const std::string csv = ReadFile(csv_path);
  EXPECT_NE(csv.find("recorded_at;date;kickoff"), std::string::npos) << csv;
  EXPECT_NE(csv.find(";under;"), std::string::npos) << csv;
  EXPECT_NE(csv.find(";3,5;"), std::string::npos) << csv;

  table->selectRow(0);
  Control<QPushButton>("MyBetsDelete")->click();
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
}

TEST_F(MyBetsTest, ARowTheHistoryDoesNotKnowIsToldSo) {
  RunAndSelect("");  // no history kept
  Control<QAction>("RecordBet1")->trigger();
  ASSERT_EQ(information_.size(), 1);
  EXPECT_EQ(window_->findChild<QWidget*>(QStringLiteral("RecordBet")), nullptr);
}

}  // namespace
}  // namespace kavero::app::testing
