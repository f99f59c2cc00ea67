// "Check on past seasons…" in both tables' menus, its dialog, and the marks'
// record in the header hints.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/past_seasons.h"
#include "app/dialogs/past_seasons_dialog.h"
#include "app/dialogs/report_tables.h"
#include "backtest/backtest_options.h"
#include "backtest/backtest_run.h"
#include "backtest/report_text.h"
#include "window_fixture.h"

namespace kavero::app::testing {
namespace {

// RunFrom replaces the window's season chooser, so a menu item runs on the fixture seasons, and it
// records each starting folder the window offers in offered_.
class PastSeasonsTest : public WindowTest {
 protected:
  // The dialog that `item` opens on the fixture seasons, once its run is done.
  PastSeasonsDialog* RunFrom(const char* item) {
    // The chooser gets the folder the window would start in and returns the fixture folder, so no
    // file dialog opens.
    window_->choose_seasons = [this](const QString& start) {
      offered_ << start;
      return QStringList{QStringLiteral(KAVERO_BACKTEST_FIXTURES)};
    };
    Control<QAction>(item)->trigger();
    auto* dialog = window_->findChild<PastSeasonsDialog*>(QStringLiteral("PastSeasons"));
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    // Finished still arrives after the spy is made, since the run continues after trigger returns;
    // the wait allows up to 60 seconds.
    QSignalSpy finished(dialog, &PastSeasonsDialog::Finished);
    EXPECT_TRUE(finished.wait(60000));
    return dialog;
  }
  // CoreReport is the analysis layer's own text for the fixture seasons with default settings, the
  // reference the dialog must match exactly.
  static QString CoreReport(Language language) {
    return QString::fromStdString(
        Analysis::CheckPastSeasons({KAVERO_BACKTEST_FIXTURES}, BacktestSettings{}, language, {})
            .text);
  }
  QString HeaderHint(const char* grid, int column) {
    return Control<QTableView>(grid)
        ->model()
        ->headerData(column, Qt::Horizontal, Qt::ToolTipRole)
        .toString();
  }

  QStringList offered_;
};

TEST_F(PastSeasonsTest, TheItemFollowsExportCsvInBothTablesAndLanguages) {
  MainWindow& window = OpenWithServer();
  // Returns the action right after the export item in the menu, or nullptr when the export item is
  // missing or last.
  const auto after_export = [this](const char* menu, const char* export_item) {
    const QList<QAction*> actions = Control<QMenu>(menu)->actions();
    const qsizetype at = actions.indexOf(Control<QAction>(export_item));
    return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
  };
  EXPECT_EQ(after_export("spSkinPopupMenu1", "ExportCsv1"), Control<QAction>("PastSeasons1"));
  EXPECT_EQ(after_export("spSkinPopupMenu2", "ExportCsv2"), Control<QAction>("PastSeasons2"));
  EXPECT_EQ(Control<QAction>("PastSeasons1")->text(), "Check on past seasons…");
  EXPECT_EQ(Control<QAction>("PastSeasons2")->text(), "Check on past seasons…");
  window.RClick();
  EXPECT_EQ(Control<QAction>("PastSeasons1")->text(), "Проверка на прошлых сезонах…");
  EXPECT_EQ(Control<QAction>("PastSeasons2")->text(), "Проверка на прошлых сезонах…");
}

TEST_F(PastSeasonsTest, TheDialogShowsTheCoresReportAndPlotInTheInterfaceLanguage) {
  MainWindow& window = OpenWithServer();
  PastSeasonsDialog* english = RunFrom("PastSeasons1");
  ASSERT_NE(english, nullptr);
  // The window offers the shipped seasons folder as the place to start choosing.
  EXPECT_EQ(offered_, QStringList{ShippedSeasonsFolder()});
  EXPECT_EQ(english->ReportText(), CoreReport(Language::kEnglish));
  EXPECT_FALSE(english->findChild<QLabel*>(QStringLiteral("PastSeasonsPlot"))->pixmap().isNull());
  english->findChild<QPushButton*>(QStringLiteral("PastSeasonsCopy"))->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), english->ReportText());
  // The first dialog is deleted before the second run, so RunFrom's findChild finds the new dialog
  // and not the old one.
  delete english;

  window.RClick();
  PastSeasonsDialog* russian = RunFrom("PastSeasons2");
  ASSERT_NE(russian, nullptr);
  EXPECT_EQ(russian->ReportText(), CoreReport(Language::kRussian));
  EXPECT_TRUE(russian->ReportText().startsWith("Проверка на прошлых сезонах"));
}

// The dialog's controls set as the command's options ask.
struct ControlsCase {
  const char* name;
  Language language;
  const char* prices;
  const char* fair;   // "": the window's chance
  const char* close;  // "": the command's default
  double threshold;   // in percent
  // These are the command-line options that must give the same run as the controls set by the
  // other fields.
  std::vector<std::string_view> options;
};

// Picks the entry by its item data, not its shown text, so one case works in either language; a
// missing box or choice stops the test.
void Choose(PastSeasonsDialog& dialog, const char* box_name, const char* choice) {
  auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(box_name));
  ASSERT_NE(box, nullptr) << box_name;
  const int index = box->findData(QString::fromLatin1(choice));
  ASSERT_GE(index, 0) << box_name << " has no " << choice;
  box->setCurrentIndex(index);
}

// The dialog's marks table, cell by cell, against the table of the core's report.
void ExpectMarksTable(const QTableWidget& grid, const FigureTable& expected) {
  // The sizes are asserted first, so the cell loop never indexes past expected.header or
  // expected.rows.
  ASSERT_EQ(grid.columnCount(), expected.header.size());
  ASSERT_EQ(grid.rowCount(), static_cast<int>(expected.rows.size()));
  for (int c = 0; c < grid.columnCount(); ++c) {
    EXPECT_EQ(grid.horizontalHeaderItem(c)->text().toStdString(), expected.header[c].toStdString());
  }
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columnCount(); ++c) {
      const std::size_t row = static_cast<std::size_t>(r), column = static_cast<std::size_t>(c);
      EXPECT_EQ(grid.item(r, c)->text().toStdString(),
                expected.rows[row][column].text.toStdString())
          << r << ", " << c;
    }
  }
}

// The command's report and marks for `options` and the folder, as the dialog words them.
BacktestRun CommandRun(std::vector<std::string_view> options, const std::string& folder) {
  // The folder goes last, after the options, as the command's only path.
  options.push_back(folder);
  const ParsedOptions parsed = ParseBacktestOptions(options);
  // A parse error is reported and an empty run returned, so the comparisons that follow fail
  // instead of crashing.
  EXPECT_TRUE(parsed.options) << parsed.error;
  return parsed.options ? RunBacktest(parsed.options->paths, parsed.options->settings)
                        : BacktestRun{};
}

TEST_F(PastSeasonsTest, TheDialogsControlsDriveTheSameBacktestAsTheCommand) {
  // Ash and Birch meet six times; the last two meetings are evaluated, at
  // prices taken before the match and at closing.
  std::ofstream(folder_ / "2526-X1.csv", std::ios::binary)
      << "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,Avg>2.5,Avg<2.5,AvgC>2.5,AvgC<2.5\r\n"
         "X1,01/08/2025,Ash,Birch,2,1,H,1.9,1.95,1.8,2.05\r\n"
         "X1,08/08/2025,Birch,Ash,0,0,D,1.9,1.95,1.8,2.05\r\n"
         "X1,15/08/2025,Ash,Birch,3,1,H,1.9,1.95,1.8,2.05\r\n"
         "X1,22/08/2025,Birch,Ash,1,1,D,1.9,1.95,1.8,2.05\r\n"
         "X1,29/08/2025,Ash,Birch,2,2,D,1.7,2.2,1.6,2.4\r\n"
         "X1,05/09/2025,Birch,Ash,0,1,A,2.1,1.75,2.3,1.65\r\n";
  const std::string folder = folder_.string();
  // Against the closing average's fair chance the prices before the match
  // were worth +2.0 % on the over of the fifth meeting and +1.9 % on the
  // under of the sixth: the value mark from 1.5 % bets both.
  const ControlsCase cases[] = {
      {"prices at closing", Language::kEnglish, "closing", "", "", 5, {"--prices", "closing"}},
      {"a fair source, closing prices and a threshold",
       Language::kRussian,
       "average",
       "AvgC",
       "AvgC",
       1.5,
       {"--fair", "AvgC", "--close", "AvgC", "--threshold", "0.015"}},
  };
  for (const ControlsCase& check : cases) {
    SCOPED_TRACE(check.name);
    // The command's report is formatted with the words of the case's language, as the dialog words
    // it.
    const ReportWords& words =
        check.language == Language::kRussian ? RussianReportWords() : EnglishReportWords();
    auto dialog = std::make_unique<PastSeasonsDialog>(check.language, nullptr);
    Choose(*dialog, "PastSeasonsPrices", check.prices);
    Choose(*dialog, "PastSeasonsFair", check.fair);
    Choose(*dialog, "PastSeasonsClose", check.close);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("PastSeasonsThreshold"))
        ->setValue(check.threshold);
    // The spy exists before Run, so a Finished emitted quickly is not missed.
    QSignalSpy finished(dialog.get(), &PastSeasonsDialog::Finished);
    dialog->Run({folder});
    ASSERT_TRUE(finished.wait(60000));

    const BacktestRun run = CommandRun(check.options, folder);
    EXPECT_EQ(dialog->ReportText().toStdString(), FormatReport(run.report, words));
    auto* marks = dialog->findChild<QTableWidget*>(QStringLiteral("PastSeasonsMarks"));
    ExpectMarksTable(*marks, MarksTable(run.report, check.language));
    // Only the case with a fair source goes on to the value mark's checks.
    if (check.fair[0] == '\0') continue;

    // The value mark's row gives its CLV as the command's report does.
    const int value = 4;
    ASSERT_EQ(run.report.marks[value].record.bets, 2);
    EXPECT_EQ(marks->horizontalHeaderItem(7)->text(), "CLV");
    EXPECT_EQ(marks->item(value, 7)->text(), "+1,9\u00A0%");
    // Two bets count as too few to judge, as "мало ставок" says.
    EXPECT_EQ(marks->item(value, 8)->text(), "мало ставок");
    EXPECT_EQ(marks->item(value, 9)->text(), "100,0\u00A0%");
    // A changed threshold checks again, as the command with it would.
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("PastSeasonsThreshold"))->setValue(10);
    ASSERT_TRUE(finished.wait(60000));
    std::vector<std::string_view> options = check.options;
    // The last option is the threshold value, replaced with 0.1, that is 10 %; neither +2.0 % nor
    // +1.9 % reaches it, so the value mark places no bets.
    options.back() = "0.1";
    const BacktestRun again = CommandRun(options, folder);
    EXPECT_EQ(again.report.marks[value].record.bets, 0);
    EXPECT_EQ(dialog->ReportText().toStdString(), FormatReport(again.report, words));
    ExpectMarksTable(*marks, MarksTable(again.report, check.language));
  }
}

TEST_F(PastSeasonsTest, TheMarksTableSortsByItsNumbersAndCopies) {
  auto dialog = std::make_unique<PastSeasonsDialog>(Language::kEnglish, nullptr);
  QSignalSpy finished(dialog.get(), &PastSeasonsDialog::Finished);
  dialog->Run({KAVERO_BACKTEST_FIXTURES});
  ASSERT_TRUE(finished.wait(60000));
  const BacktestRun run = RunBacktest({KAVERO_BACKTEST_FIXTURES}, {});
  auto* marks = dialog->findChild<QTableWidget*>(QStringLiteral("PastSeasonsMarks"));
  ASSERT_EQ(marks->rowCount(), static_cast<int>(run.report.marks.size()));
  // Row 5 carries the label MarkLabel gives for no mark.
  EXPECT_EQ(marks->item(5, 0)->text().toStdString(), MarkLabel(std::nullopt, EnglishReportWords()));
  EXPECT_EQ(marks->item(5, 1)->text(), QString::number(run.report.marks[5].matches));
  // Sorting descending on Matches puts row 5's count on top, so no other row has more matches.
  marks->sortItems(1, Qt::DescendingOrder);
  EXPECT_EQ(marks->item(0, 1)->text(), QString::number(run.report.marks[5].matches));
  // With nothing selected, the copy action takes the whole table: the header, every row, and a
  // final newline that leaves one empty piece after the split.
  marks->clearSelection();
  marks->actions().front()->trigger();
  const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
  EXPECT_TRUE(copied.front().startsWith("Mark, side bet\tMatches\t"));
  EXPECT_EQ(copied.size(), marks->rowCount() + 2);  // the header, the rows, the last newline
}

TEST_F(PastSeasonsTest, CancelStopsACheckOverSeveralFilesAndLeavesTheDialogUsable) {
  // Thirty-two files of 50,000 rows each (one file and links to it): long
  // enough to read that Cancel comes well before the last, however busy the
  // machine.
  const std::filesystem::path slow = folder_ / "slow";
  std::filesystem::create_directories(slow);
  {
    std::ofstream season(slow / "00.csv", std::ios::binary);
    season << "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,Avg>2.5,Avg<2.5\r\n";
    for (int row = 0; row < 50000; ++row) season << "X1,01/08/2025,Ash,Birch,2,1,H,1.9,1.95\r\n";
  }
  // 31 links, named 11.csv to 41.csv, all point at 00.csv, so 32 files are read while only one is
  // written.
  for (int link = 1; link < 32; ++link) {
    std::filesystem::create_symlink(slow / "00.csv", slow / (std::to_string(10 + link) + ".csv"));
  }
  auto dialog = std::make_unique<PastSeasonsDialog>(Language::kEnglish, nullptr);
  auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("PastSeasonsProgress"));
  auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("PastSeasonsCancel"));
  auto* summary = dialog->findChild<QLabel*>(QStringLiteral("PastSeasonsSummary"));
  QSignalSpy finished(dialog.get(), &PastSeasonsDialog::Finished);
  dialog->Run({slow.string()});
  // Progress and Cancel appear as soon as Run is called, before any file is read.
  EXPECT_FALSE(progress->isHidden());
  EXPECT_FALSE(cancel->isHidden());
  // The wait ends once at least one file is read, so Cancel lands during the run rather than
  // before it.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return progress->maximum() > 0 && progress->value() > 0; }, 60000));
  EXPECT_EQ(progress->text(), QStringLiteral("Files read: %1 of 32").arg(progress->value()));
  cancel->click();
  ASSERT_TRUE(finished.wait(60000));
  // The summary must name how many files were read; a count under 32 shows the cancel stopped the
  // check early.
  const QRegularExpressionMatch said =
      QRegularExpression(QStringLiteral("^Cancelled after reading (\\d+) of 32 files\\.$"))
          .match(summary->text());
  ASSERT_TRUE(said.hasMatch()) << summary->text().toStdString();
  EXPECT_LT(said.captured(1).toInt(), 32);
  // A cancelled check leaves no report, hides the progress bar and disables Copy.
  EXPECT_TRUE(dialog->ReportText().isEmpty());
  EXPECT_TRUE(progress->isHidden());
  EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("PastSeasonsCopy"))->isEnabled());

  // The dialog checks again to the end.
  dialog->Run({KAVERO_BACKTEST_FIXTURES});
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_EQ(dialog->ReportText(), CoreReport(Language::kEnglish));

  // Closed during a check, it goes at once; its check stops by itself.
  QPointer<PastSeasonsDialog> closed = dialog.release();
  closed->Run({slow.string()});
  closed->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, 60000));
}

TEST_F(PastSeasonsTest, TheMarksHeadersStateTheirRecordOnRealFootball) {
  MainWindow& window = OpenWithServer();
  for (const char* grid : {"NextGrid1", "NextGrid2"}) {
    SCOPED_TRACE(grid);
    // Column 10 is Step2: its hint ends with the green and red records on real matches, with comma
    // thousands separators in English.
    EXPECT_TRUE(HeaderHint(grid, 10).endsWith(
        "Step2 ≥ 2.7 (green): over 2.5 in 60 % of 1,990 real matches (seasons 2009-10 to 2024-25, "
        "5 leagues); "
        "the market expected 59 %; betting over on all of them returned −4.9 %\n"
        "Step2 ≤ 2 (red): over 2.5 in 49 % of 13,071 real matches (seasons 2009-10 to 2024-25, 5 "
        "leagues); "
        "the market expected 49 %; betting under on all of them returned −7.2 %"))
        << HeaderHint(grid, 10).toStdString();
    EXPECT_TRUE(HeaderHint(grid, 9).contains("Step1 ≤ −5 (red): over 2.5 in 48 % of 1,524"));
    // Column 7's hint says its mark almost never shows on real matches.
    EXPECT_TRUE(HeaderHint(grid, 7).contains("almost never shows: on 10 of 24,470 real matches"));
  }
  window.RClick();
  for (const char* grid : {"NextGrid1", "NextGrid2"}) {
    SCOPED_TRACE(grid);
    // In Russian, column 6's hint uses a no-break space as the thousands separator and a comma as
    // the decimal sign.
    EXPECT_TRUE(HeaderHint(grid, 6).endsWith(
        "На настоящем футболе эта отметка почти не встречается: 10 из 24\u00A0470 настоящих матчей "
        "(сезоны с 2009-10 по 2024-25, лиг: 5), и только при коэффициентах, не оставлявших "
        "букмекеру маржи (не "
        "более −1,9 %); ставки на отмеченную сторону принесли +27,2 % — слишком мало ставок, "
        "чтобы судить"))
        << HeaderHint(grid, 6).toStdString();
    EXPECT_TRUE(
        HeaderHint(grid, 9).contains("Шаг1 ≥ 5 (зелёный): больше 2,5 в 57 % из 2\u00A0401"));
  }
}

}  // namespace
}  // namespace kavero::app::testing
