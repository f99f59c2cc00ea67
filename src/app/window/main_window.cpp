/*
 * Builds the window around core_. The constructor makes the HTTP client, the core and the message
 * callbacks, then builds the layout, status line, stop controls and history hints. After that it
 * connects the handlers, registers itself as the core's observer, starts the team-list fetch in
 * the background and fits the window to the screen. Every handler runs through Guarded, which
 * turns exceptions into error boxes and swallows RunCancelled. Long work in the core calls
 * ProcessMessages through Hooks; this keeps the gauge shown and the window answering, and it
 * throws RunCancelled once closeEvent has set closing_.
 */
#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <algorithm>

#include "app/desktop/background_get.h"
#include "app/desktop/browser_opener.h"
#include "app/desktop/qt_translations.h"
#include "app/desktop/regional.h"
#include "app/table/flag_pictures.h"
#include "app/table/header_sort.h"
#include "app/table/row_keys.h"
#include "app/texts/captions.h"
#include "app/texts/history_texts.h"
#include "app/texts/widget_text.h"
#include "app/window/start_pictures.h"
#include "app/window/window_fit.h"
#include "base/cp1251_literal.h"
#include "base/text_cuts.h"

namespace kavero::app {
namespace {

using namespace kavero::literals;

constexpr std::string_view kAllDates = " все"_w1251;
constexpr std::string_view kHelpPath =
    "index.php?option=com_content&view=article&id=193&Itemid=35#manual";

// Copies the analysis settings out of the window's config. The clock uses the injected
// history_clock when one is set, and the current local time otherwise.
AnalysisConfig AnalysisConfigOf(const WindowConfig& config) {
  return {.bookmaker_site = config.bookmaker_site,
          .publishing_server = config.publishing_server,
          .demo_site = config.demo_site,
          .short_date_format = config.regional.short_date_format,
          .decimal_separator = config.regional.decimal_separator,
          .saves_path = config.saves_path,
          .previous_saves_folder = config.previous_saves_folder,
          .probe_limits = config.probe_limits,
          .read_ahead = config.read_ahead,
          .history_folder = config.history_folder,
          .today = [] { return Today(); },
          .clock =
              [clock = config.history_clock] {
                return RunClockOf(clock ? clock() : QDateTime::currentDateTime());
              }};
}

}  // namespace

// Members initialize in declaration order: client_ is built from config_, and core_ takes
// *client_, so config_ must be declared before client_, and client_ before core_.
MainWindow::MainWindow(const ClientFactories& clients, WindowConfig config, QWidget* parent)
    : QWidget(parent),
      config_(std::move(config)),
      client_(clients.make_http_client(config_.http_limits)),
      core_(*client_, clients.url_responds, AnalysisConfigOf(config_), Hooks()),
      flag_pictures_(LoadFlagPictures()) {
  show_information = [this](const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
  };
  show_error = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
  open_url = [](const QUrl& url) { return OpenedInBrowser(url); };
  choose_csv_path = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, QString(), suggested, QStringLiteral("CSV (*.csv)"));
  };
  BuildLayout();
  BuildStatusLine();
  BuildStopControls();
  BuildHistoryHints();
  ConnectHandlers();
  core_.SetObserver(this);
  // The fetch starts only after the handlers are connected.
  ReadTeamPageList();
  // This comes last because it wraps canvas_ at its finished size.
  FitToScreen();
}

void MainWindow::FitToScreen() {
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("canvasScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidget(canvas_);
  // Without a screen, the window is fitted to the canvas's own size.
  const QRect available =
      screen() ? screen()->availableGeometry() : QRect(QPoint(), canvas_->size());
  // The frame is the window manager's and unknown before the window shows:
  // room for the tallest common title bars and thin borders, since a window a
  // little shorter costs less than one whose bottom is off the screen.
  constexpr int kBorder = 4;
  constexpr int kTitleBar = 36;
  // Example: a style reporting 24 gives a title of 36, so the frame is 4 on the left, 40 on top, 4
  // on the right and 4 at the bottom.
  const int title = std::max(kTitleBar, style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QMargins frame(kBorder, title + kBorder, kBorder, kBorder);
  const WindowPlace place = FitWindow(canvas_->size(), available, frame,
                                      style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  setFixedSize(place.client.size());
  scroller->setGeometry(rect());
  // A window's position is its frame's.
  move(place.client.topLeft() - QPoint(frame.left(), frame.top()));
}

MainWindow::~MainWindow() {
  SpeakQtDialogsIn(Language::kEnglish);  // the language was this window's choice
}

void MainWindow::ConnectHandlers() {
  // Every bound handler runs inside Guarded, so no exception leaves a Qt slot.
  const auto bind = [this](auto* sender, auto signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
  };
  bind(E, &QPushButton::clicked, &MainWindow::EClick);
  bind(R, &QPushButton::clicked, &MainWindow::RClick);
  bind(spSkinXFormButton2, &QPushButton::clicked, &MainWindow::spSkinXFormButton2Click);
  bind(spSkinXFormButton3, &QPushButton::clicked, &MainWindow::spSkinXFormButton3Click);
  bind(Save1, &QAction::triggered, &MainWindow::Save1Click);
  bind(SAVE2, &QAction::triggered, &MainWindow::SAVE2Click);
  bind(spSkinXFormButton1, &QPushButton::clicked, &MainWindow::spSkinXFormButton1Click);
  bind(GoTotalAll1, &QAction::triggered, &MainWindow::GoTotalAll1Click);
  bind(GoTotalAll2, &QAction::triggered, &MainWindow::GoTotalAll2Click);
  bind(ExportCsv1, &QAction::triggered, &MainWindow::ExportCsv1Click);
  bind(ExportCsv2, &QAction::triggered, &MainWindow::ExportCsv2Click);
  const auto bind_cells = [this](QTableView* grid, void (MainWindow::*handler)(int, int)) {
    // Clicks and key activation take this one path; the member handlers take the column first,
    // then the row.
    const auto click = [this, handler](const QModelIndex& cell) {
      Guarded([&] { (this->*handler)(cell.column(), cell.row()); });
    };
    connect(grid, &QTableView::clicked, this, click);
    ActivateRowsByKeys(grid, click);
  };
  bind_cells(NextGrid1, &MainWindow::NextGrid1CellClick);
  bind_cells(NextGrid2, &MainWindow::NextGrid2CellClick);
  connect(spSkinLinkLabel1, &QLabel::linkActivated, this,
          [this](const QString& link) { Guarded([&] { open_url(QUrl(link)); }); });
}

// RunCancelled is dropped silently. Other errors show a box only while the window is not closing,
// so no box appears over a closing window.
void MainWindow::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RunCancelled&) {
    // The window is closing; the loop has stopped where it stood.
  } catch (const std::exception& error) {
    if (!closing_) show_error(QString::fromUtf8(error.what()));
  } catch (...) {
    if (!closing_) show_error(QStringLiteral("Unknown error"));
  }
}

void MainWindow::ReadTeamPageList() {
  core_.ForgetTeamList();
  // The window shows at once; the list arrives while it answers.
  team_list_get_ = std::make_unique<BackgroundGet>(*client_, core_.TeamListAddress(),
                                                   [this](const FetchResult& answer) {
                                                     // The answer reaches core_ only while the window is
                                                     // not closing.
                                                     if (!closing_) core_.TakeTeamList(answer);
                                                   });
}

void MainWindow::AwaitTeamPageList() {
  // Waits with plain processEvents rather than ProcessMessages, so this wait never throws
  // RunCancelled and never repaints the gauge.
  if (team_list_get_) team_list_get_->Wait([] { QCoreApplication::processEvents(); });
}

void MainWindow::AwaitTeamPageListShowingActivity() {
  // Returns at once when there is no fetch or the fetch has finished, leaving the gauge untouched.
  if (!team_list_get_ || team_list_get_->Finished()) return;
  // A gauge without a range shows that something is under way.
  const int maximum = gauge_.maximum;
  gauge_.SetMaximum(0);
  team_list_get_->Wait([this] { ProcessMessages(); });
  gauge_.SetMaximum(maximum);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A loop that is letting messages through sees closing_ at its next step and
  // stops before it touches the released list again.
  closing_ = true;
  // The list is dropped at once; the background answer is ignored from here on, because its
  // callback checks closing_.
  core_.ForgetTeamList();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Showing or hiding pan2 changes what the canvas paints, so the canvas is repainted on either.
  if (watched == pan2 && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
    canvas_->update();
  }
  // The results panel leaves a thin strip of the layout uncovered; the title
  // band belongs to the start screen only.
  if (watched == canvas_ && event->type() == QEvent::Paint && pan2->isHidden()) {
    QPainter painter(canvas_);
    PaintBackdrop(painter, canvas_->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::ShowGauge() {
  pr->setMaximum(gauge_.maximum);
  pr->setValue(gauge_.value);
  // "n / total" once a pass counts, never over the busy gauge or before Start.
  pr->setTextVisible(spSkinXFormButton1->isHidden() && gauge_.maximum > 0);
}

void MainWindow::ProcessMessages() {
  // closing_ is checked before and after processEvents, because the close can arrive during the
  // event processing itself; the second check stops the caller before it goes on.
  if (closing_) throw RunCancelled();
  ShowGauge();
  QCoreApplication::processEvents();
  if (closing_) throw RunCancelled();
}

RunHooks MainWindow::Hooks() {
  // The core gets the shared gauge_ to update and this callback to call between its steps.
  return {&gauge_, [this] { ProcessMessages(); }};
}

void MainWindow::ApplyEnglish() {
  // Only the English path fetches dictionaries before its captions are applied.
  core_.FetchDictionaries();
  ApplyCaptions(EnglishCaptions());
  SpeakQtDialogsIn(Language::kEnglish);
}
void MainWindow::ApplyRussian() {
  ApplyCaptions(RussianCaptions());
  SpeakQtDialogsIn(Language::kRussian);  // without the translations Qt's dialogs stay English
}

void MainWindow::EClick() {
  ApplyEnglish();
  E->setEnabled(false);
  R->setEnabled(true);
}

void MainWindow::RClick() {
  ApplyRussian();
  R->setEnabled(false);
  E->setEnabled(true);
}

void MainWindow::FixLanguageChoice() {
  // ApplyEnglish leaves E as it is, so exactly one of the two applies.
  if (!E->isEnabled()) {
    // In both branches the core's language is set before the captions are applied.
    core_.SetLanguage(Language::kEnglish);
    ApplyEnglish();
  }
  if (E->isEnabled()) {
    core_.SetLanguage(Language::kRussian);
    ApplyRussian();
  }
}

void MainWindow::spSkinXFormButton2Click() {
  // The server address and kHelpPath are joined with no separator added between them.
  const QUrl help(QString::fromStdString(config_.publishing_server + std::string(kHelpPath)));
  // Without a browser the address is all the user can be given.
  if (!open_url(help)) {
    show_information(QStringLiteral("Open the help page in a web browser:\n") + help.toString());
  }
}

void MainWindow::FillDateChoice() {
  const std::string dates = core_.Dates();
  std::vector<std::string> entries;
  // Each line of core_.Dates() becomes an entry and kAllDates is added to them; byte order then
  // decides where the all-dates entry lands among the dates.
  for (std::string_view date : SplitLines(dates)) entries.emplace_back(date);
  entries.emplace_back(kAllDates);
  std::sort(entries.begin(), entries.end());  // byte order, as a sorted list keeps them
  combo->clear();
  for (const std::string& entry : entries) combo->addItem(Shown(entry));
  // Index -1 leaves the box with no selection and an empty current text.
  combo->setCurrentIndex(-1);
}

void MainWindow::spSkinXFormButton3Click() {
  const std::string chosen = Chosen(combo->currentText());
  // The all-dates choice shows the whole table and its count, with no filtering.
  if (chosen == kAllDates) {
    NextGrid1->show();
    NextGrid2->hide();
    kol->setText(QString::number(core_.Rows(Grid::kAll).size()));
    return;
  }
  NextGrid2->show();
  NextGrid1->hide();
  // Filtering refills the day table, so its header sort is forgotten and the count is read
  // afterwards.
  core_.FilterByDate(chosen);
  ForgetHeaderSort(NextGrid2->horizontalHeader());
  kol->setText(QString::number(core_.Rows(Grid::kDay).size()));
}

}  // namespace kavero::app
