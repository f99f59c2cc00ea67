// What a user sees around the tables: sort arrows, the gauge and Stop, the
// run report's window, the help page, the demo site's hint and Qt's own words.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "app/desktop/browser_opener.h"
#include "app/table/header_arrow_style.h"
#include "app/texts/report_texts.h"
#include "app/window/status_line.h"
#include "app/window/window_fit.h"
#include "fixture_site.h"
#include "header_click.h"

namespace kavero::app::testing {
namespace {

// Model column of the second step's indicator, read for its display text and tooltip and used for
// a header section's width.
constexpr int kStep2Column = 10;

class SmallThingsTest : public WindowTest {
 protected:
  // Every statistics page gets the same worked-example page, so each read row holds identical
  // values; the site must be served and started before Open reads its base address.
  MainWindow& OpenSite() {
    site_.matches = {{"28.12.2026", "A", "B", "stat/1.html"},
                     {"28.12.2026", "C", "D", "stat/2.html"},
                     {"28.12.2026", "E", "F", "stat/3.html"}};
    for (const char* page : {"/stat/1.html", "/stat/2.html", "/stat/3.html"}) {
      site_.pages[page] = WorkedExamplePage();
    }
    site_.Serve(server_);
    server_.Start();
    return Open(Config(server_.base()));
  }
  QString Status() {
    // The full text is used rather than what is shown, and its no-break spaces are turned into
    // plain spaces so the expected strings below can be written plainly.
    return QString(Control<StatusLine>("statusLine")->FullText())
        .replace(QChar(0x00A0), QLatin1Char(' '));
  }
  // Once the gauge has counted a row, `act` runs at the next chance the pass
  // gives the window.
  void OnceARowIsCounted(std::function<void()> act) {
    // Parented to the window so it goes with it; an interval of 0 fires each time the event loop
    // runs, which during a run is whenever the pass yields.
    auto* timer = new QTimer(window_.get());
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, act = std::move(act)] {
      auto* gauge = Control<QProgressBar>("pr");
      // Waits for one counted row out of the three matches OpenSite serves; until then the slot
      // returns and the timer fires again.
      if (gauge->value() < 1 || gauge->maximum() != 3) return;
      gauge_text_ = gauge->text();
      gauge_text_shown_ = gauge->isTextVisible();
      // Stopped before act runs, so act runs once even if it spins the event loop itself.
      timer->stop();
      act();
    });
    timer->start(0);
  }

  FixtureSite site_;
  // Set in the timer slot: what the gauge showed and whether it showed text when the first row was
  // counted.
  QString gauge_text_;
  bool gauge_text_shown_ = false;
  // Filled by the gauge test's action: whether Stop stood visible, labelled and in the start
  // button's place.
  bool stop_shown_ = false;
};

// Two clicks on column 3 sort it descending; Start again must drop the indicator and restore the
// line's order, so the following click starts from ascending rather than toggling on from
// descending.
TEST_F(SmallThingsTest, StartAgainClearsTheSortArrow) {
  MainWindow& window = OpenSite();
  Start(false);
  auto* grid = Control<QTableView>("NextGrid1");
  ClickHeader(grid, 3);
  ClickHeader(grid, 3);  // descending: E, C, A
  ASSERT_TRUE(grid->horizontalHeader()->isSortIndicatorShown());
  Control<QAction>("StartAgain1")->trigger();
  EXPECT_FALSE(grid->horizontalHeader()->isSortIndicatorShown());
  EXPECT_EQ(window.Core().Rows(Grid::kAll)[0].home, "A");  // the line's order
  ClickHeader(grid, 3);                                    // the next click sorts ascending
  EXPECT_EQ(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(SmallThingsTest, TheSortArrowLeavesTheHeaderTextWhole) {
  OpenSite();
  auto* grid = Control<QTableView>("NextGrid1");
  QHeaderView* header = grid->horizontalHeader();
  // The section as the header paints it, with and without an arrow.
  const auto paint = [header](QStyleOptionHeader::SortIndicator arrow) {
    QStyleOptionHeader option;
    option.initFrom(header);
    // Width taken from the live header so the arrow place computed below matches a real section.
    option.rect = QRect(0, 0, header->sectionSize(kStep2Column), header->height());
    option.text = QStringLiteral("Step2");
    option.textAlignment = Qt::AlignCenter;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal | QStyle::State_Enabled;
    option.sortIndicator = arrow;
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // Both images start as the same white, so only what the style draws can differ.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(header->font());
    header->style()->drawControl(QStyle::CE_Header, &option, &painter, header);
    return image;
  };
  const QImage plain = paint(QStyleOptionHeader::None);
  const QImage arrow = paint(QStyleOptionHeader::SortDown);
  // The image starts at 0,0, so its rect equals the painted section's rect.
  const QRect arrow_place = HeaderArrowStyle::ArrowPlace(plain.rect());
  // Pixel differences are counted separately inside and outside the arrow's place: outside must
  // stay 0, inside must be above 0.
  int differing = 0;
  int arrow_pixels = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const bool same = plain.pixel(x, y) == arrow.pixel(x, y);
      if (arrow_place.contains(x, y)) {
        arrow_pixels += same ? 0 : 1;
      } else {
        differing += same ? 0 : 1;
      }
    }
  }
  EXPECT_EQ(differing, 0);  // the text is drawn as without an arrow
  EXPECT_GT(arrow_pixels, 0);
}

// Stop is clicked from inside the run once one of three rows is counted; the row after it must be
// marked stopped, shown as a dash with a tooltip, counted as not read, and Stop must be hidden
// again.
TEST_F(SmallThingsTest, TheGaugeCountsAndStopLeavesTheRestNotRead) {
  MainWindow& window = OpenSite();
  OnceARowIsCounted([this] {
    auto* stop = Control<QPushButton>("stopButton");
    stop_shown_ = stop->isVisibleTo(window_.get()) && stop->text() == "Stop" &&
                  stop->geometry() == Control("spSkinXFormButton1")->geometry();
    stop->click();
  });
  Start(true);
  // These were set in the timer slot during Start, so they are read only after it returns.
  EXPECT_TRUE(stop_shown_);
  EXPECT_TRUE(gauge_text_shown_);
  EXPECT_EQ(gauge_text_, "1 / 3");
  const MatchTable& rows = window.Core().Rows(Grid::kAll);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].steps_read);
  // ASSERT because the next line dereferences the optional.
  ASSERT_TRUE(rows[2].steps_not_read.has_value());
  EXPECT_EQ(rows[2].steps_not_read->fault, PageFault::kStopped);
  QAbstractItemModel* model = Control<QTableView>("NextGrid1")->model();
  EXPECT_EQ(model->data(model->index(2, kStep2Column), Qt::DisplayRole).toString(), "–");
  EXPECT_EQ(model->data(model->index(2, kStep2Column), Qt::ToolTipRole).toString(),
            "not read: stopped");
  EXPECT_TRUE(Status().contains(" · 1 not read")) << Status().toStdString();
  EXPECT_FALSE(Control("stopButton")->isVisibleTo(window_.get()));
  // ReasonText renders the same fault in Russian whatever language the window is using.
  EXPECT_EQ(ReasonText(*rows[2].steps_not_read, Language::kRussian), "не прочитано: остановлено");
}

// Escape, sent once a row is counted, stops Go Total All; unlike a stopped start, the unreached
// row keeps its prior state (unread, with no reason) and pan2 is enabled again.
TEST_F(SmallThingsTest, EscapeStopsGoTotalAllAndTheRestKeepTheirValues) {
  MainWindow& window = OpenSite();
  Start(false);
  window.show();
  window.activateWindow();
  // The key click is sent only after the window has been shown and has become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  OnceARowIsCounted([this] { QTest::keyClick(window_.get(), Qt::Key_Escape); });
  Control<QAction>("GoTotalAll1")->trigger();
  const MatchTable& rows = window.Core().Rows(Grid::kAll);
  EXPECT_TRUE(rows[0].steps_read);
  EXPECT_FALSE(rows[2].steps_read);
  EXPECT_FALSE(rows[2].steps_not_read.has_value());  // as it stood: 0, never read
  EXPECT_TRUE(Control("pan2")->isEnabled());
}

TEST_F(SmallThingsTest, TheRunReportNamesMatchesTheLogAndCloses) {
  MainWindow& window = OpenSite();
  site_.pages.erase("/stat/2.html");  // read by the server thread only between requests
  // The status line's clicked signal is emitted directly rather than by a mouse press, and it
  // opens the report dialog.
  Start(true);
  emit Control<StatusLine>("statusLine")->clicked();
  auto* report = window.findChild<QDialog*>("RunReport");
  ASSERT_NE(report, nullptr);
  auto* table = report->findChild<QTableWidget*>("RunReportTable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Match");
  int named = 0;
  // Each report row names its page in column 0; only the row for stat/2.html may name a match in
  // column 2, and exactly one row does.
  for (int row = 0; row < table->rowCount(); ++row) {
    // The dictionaries belong to no match; the statistics page to its own.
    const bool statistics = table->item(row, 0)->text().endsWith("stat/2.html");
    EXPECT_EQ(table->item(row, 2)->text(), statistics ? "C - D" : "");
    named += statistics ? 1 : 0;
  }
  EXPECT_EQ(named, 1);
  auto* log = report->findChild<QLabel*>("RunReportLog");
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->text().contains(QString::fromStdString((folder_ / "run-report.log").string())));
  // The log line carries the match after a tab, just as the table's column does.
  EXPECT_NE(ReadFile(folder_ / "run-report.log").find("\tC - D"), std::string::npos);
  auto* buttons = report->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  ASSERT_NE(close, nullptr);
  close->click();
  // Flushes deferred deletions, so a dialog that Close scheduled for deletion is gone before
  // findChild looks for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QDialog*>("RunReport"), nullptr);
}

// The second argument is the opener program: only one that ends with success counts, so a failing
// program or one that cannot start gives false.
TEST(BrowserOpener, TrustsOnlyAnOpenerThatEndedWell) {
  const QUrl help(QStringLiteral("http://127.0.0.1:1/help"));
  using std::chrono::milliseconds;
  EXPECT_TRUE(OpenedInBrowser(help, QStringLiteral("true"), milliseconds(20000)));
  EXPECT_FALSE(OpenedInBrowser(help, QStringLiteral("false"), milliseconds(20000)));
  EXPECT_FALSE(OpenedInBrowser(help, QStringLiteral("/no/such/opener"), milliseconds(20000)));
  // One that has not ended in time cannot be confirmed.
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(OpenedInBrowser(help, QStringLiteral("sleep"), milliseconds(300)));
  // The ten-second bound checks that the call gives up at its 300 ms timeout instead of waiting
  // for the opener to finish.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

TEST_F(SmallThingsTest, ARefusedLineAtTheDemoSitesAddressSuggestsStartingItFirst) {
  WindowConfig config = Config("http://127.0.0.1:1/");
  // The demo site is derived from the bookmaker address, which refuses connections on port 1, so
  // the line read fails.
  config.demo_site = DemoSiteAt(config.bookmaker_site);
  Open(config);
  Start(false);
  // Before the line's reason, which the status line cuts first.
  EXPECT_TRUE(
      Status().startsWith("Is the demo site running? Start kavero-demo-site --port 1 · "
                          "The betting line could not be read"))
      << Status().toStdString();
  // text() is what the line shows after cutting; the hint is still at its start.
  EXPECT_TRUE(Control<StatusLine>("statusLine")->text().startsWith("Is the demo site running?"));

  Open(Config("http://127.0.0.1:1/"));  // no demo site there: no word of it
  Start(false);
  EXPECT_FALSE(Status().contains("kavero-demo-site")) << Status().toStdString();
}

TEST(DemoSite, FollowsTheConfiguredAddressWhereItIsOnThisComputer) {
  struct Case {
    const char* site;
    const char* demo_site;
    const char* english_hint;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8641/", "http://127.0.0.1:8641/",
       "Is the demo site running? Start kavero-demo-site"},
      {"http://localhost:9000/", "http://localhost:9000/",
       "Is the demo site running? Start kavero-demo-site --port 9000"},
      {"http://bookmaker.example/", "", ""},
      {"http://10.0.0.5:8641/", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DemoSiteAt(c.site), c.demo_site) << c.site;
    // Cases without a demo site have no hint to check.
    if (*c.demo_site == '\0') continue;
    EXPECT_EQ(StartDemoSiteText(Language::kEnglish, c.demo_site), c.english_hint);
  }
  EXPECT_EQ(StartDemoSiteText(Language::kRussian, "http://127.0.0.1:8641/"),
            "Запущен ли демонстрационный сайт? Запустите kavero-demo-site");
}

TEST_F(SmallThingsTest, QtsOwnDialogsSpeakTheInterfaceLanguage) {
  OpenSite();
  // Asked for again after each click, since it reads whichever translators are installed at that
  // moment.
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  Control<QPushButton>("R")->click();
  EXPECT_EQ(cancel(), "Отмена");
  Control<QPushButton>("E")->click();
  EXPECT_EQ(cancel(), "Cancel");
}

// The fourth argument widens the client when it scrolls: on 1024 × 576 the client is 916 + 15 =
// 931 wide, 576 − 24 = 552 high, and its top is 24 + 24 = 48, under the frame and the panel.
TEST(FitWindow, ASmallScreenScrollsTheLayoutFromItsCorner) {
  const QSize layout(916, 627);
  const QMargins frame(0, 24, 0, 0);
  // 1024 × 600 with a panel of 24 at the top.
  const QRect small(0, 24, 1024, 576);
  const WindowPlace on_small = FitWindow(layout, small, frame, 15);
  EXPECT_TRUE(on_small.scrolls);
  EXPECT_TRUE(small.contains(on_small.client.marginsAdded(frame)));
  EXPECT_EQ(on_small.client.size(), QSize(916 + 15, 576 - 24));  // no sideways scrolling
  EXPECT_EQ(on_small.client.top(), 24 + 24);

  const QRect large(0, 0, 1920, 1080);
  const WindowPlace on_large = FitWindow(layout, large, frame, 15);
  EXPECT_FALSE(on_large.scrolls);
  EXPECT_EQ(on_large.client.size(), layout);
  // With room to spare, the framed window is centred on the screen.
  EXPECT_EQ(on_large.client.marginsAdded(frame).center(), large.center());

  const WindowPlace on_tiny = FitWindow(layout, QRect(0, 0, 640, 480), frame, 15);
  // On 640 × 480 the client fills the screen below the frame: 480 − 24 = 456 high, from y = 24.
  EXPECT_EQ(on_tiny.client, QRect(0, 24, 640, 456));
}

TEST_F(SmallThingsTest, TheWindowOpensInsideTheScreensAvailableArea) {
  // The offscreen screen is 800 × 600, smaller than the layout.
  MainWindow& window = Open(Config("http://127.0.0.1:1/"));
  window.show();
  const QRect available = window.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window.frameGeometry()))
      << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " in "
      << available.x() << "," << available.y() << " " << available.width() << "x"
      << available.height() << " client " << window.geometry().y() << " "
      << window.geometry().height();
  // Equal minimum and maximum sizes: the window cannot be resized, and the canvas keeps the
  // layout's 916 × 627.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(Control("canvas")->size(), QSize(916, 627));
}

}  // namespace
}  // namespace kavero::app::testing
