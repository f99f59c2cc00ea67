// What the analysis tells the window: its tables' rows, the match read, the
// status line with its report and log, and the Stop button of a pass.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <tuple>

#include "analysis/report_log.h"
#include "app/dialogs/run_report_view.h"
#include "app/table/match_table_model.h"
#include "app/texts/history_texts.h"
#include "app/texts/report_texts.h"
#include "app/texts/widget_text.h"
#include "app/window/detail_area.h"
#include "app/window/main_window.h"
#include "app/window/status_line.h"

namespace kavero::app {
namespace {

// Pixels kept clear on each side of the status line.
constexpr int kStatusGap = 8;
// Two lines' height, centred on the OK button, above the match table.
constexpr int kStatusTop = 6;
constexpr int kStatusHeight = 34;

}  // namespace

// The status line lives on `pan2` and stays hidden until the first `ShowStatus`. The problem-text
// callbacks read `core_.CurrentLanguage()` each time they are called, so they follow a language
// change without being set again. With null `after` arguments, the Start-again items go last in
// each menu as it stands now.
void MainWindow::BuildStatusLine() {
  status_line_ = new StatusLine(pan2);
  status_line_->setObjectName(QStringLiteral("statusLine"));
  status_line_->hide();
  connect(status_line_, &StatusLine::clicked, this,
          [this] { Guarded([this] { OpenRunReport(); }); });
  const auto reason = [this](const PageProblem& problem) {
    return ReasonText(problem, core_.CurrentLanguage());
  };
  next_grid1_model_->SetProblemText(reason);
  next_grid2_model_->SetProblemText(reason);
  detail_area_->SetProblemText(
      [this](const PageProblem& problem) { return ProblemLine(problem, core_.CurrentLanguage()); });

  // After the menus' own items, in both tables.
  std::tie(StartAgain1, StartAgain2) =
      AddToBothMenus(style()->standardIcon(QStyle::SP_MediaPlay), "StartAgain", nullptr, nullptr,
                     &MainWindow::StartAgainClick);
  // English until `RunAnalysis` rewrites both captions in the language fixed for the run.
  StartAgain1->setText(StartAgainCaption(Language::kEnglish));
  StartAgain2->setText(StartAgainCaption(Language::kEnglish));
}

// The Stop button takes the Start button's parent and exact geometry, so it covers Start when
// raised. Both the button and Escape call `core_.Stop()` directly, not through `Guarded`.
void MainWindow::BuildStopControls() {
  stop_button_ = new QPushButton(spSkinXFormButton1->parentWidget());
  stop_button_->setObjectName(QStringLiteral("stopButton"));
  stop_button_->setGeometry(spSkinXFormButton1->geometry());
  stop_button_->hide();
  connect(stop_button_, &QPushButton::clicked, this, [this] { core_.Stop(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { core_.Stop(); });
  pr->setFormat(QStringLiteral("%v / %m"));
}

// Any grid other than `Grid::kAll` maps to the day table's model.
MatchTableModel& MainWindow::ModelOf(Grid grid) const {
  return grid == Grid::kAll ? *next_grid1_model_ : *next_grid2_model_;
}

// The model has to hear about a change before and after it, so the analysis must call this before
// `RowsChanged` for the same change.
void MainWindow::RowsAboutToChange(Grid grid, const RowsChange& change) {
  ModelOf(grid).RowsAboutToChange(change);
}

void MainWindow::RowsChanged(Grid grid, const RowsChange& change) {
  ModelOf(grid).RowsChanged(change);
}

// Only the step indicators depend on `steps`, and `kUnchanged` leaves them as they were. Stats,
// match name and goals model are redrawn on every call. The movement line is redrawn only when
// `movement` is set.
void MainWindow::DetailsChanged(const MatchDetails& details) {
  const Language language = core_.CurrentLanguage();
  switch (details.steps) {
    case MatchDetails::Steps::kUnchanged:
      break;
    case MatchDetails::Steps::kStored:
      detail_area_->ShowStoredSteps(details.row);
      break;
    case MatchDetails::Steps::kComputed:
      detail_area_->ShowClickSteps(details.computed);
      break;
    case MatchDetails::Steps::kNotRead:
      detail_area_->ShowStepsNotRead();
      break;
  }
  detail_area_->ShowMatchStats(details.stats);
  detail_area_->ShowMatchName(details.row);
  detail_area_->ShowGoalsModel(details.row.goals_model, language);
  if (details.movement) {
    detail_area_->ShowMovement(
        DetailLine(core_.MovementOf(details.row), language, config_.regional.decimal_separator));
  }
}

// Hides the same start controls that `RunAnalysis` hides, and rebuilds the date choice from the
// fresh rows.
void MainWindow::LineRead() {
  spSkinXFormButton2->hide();
  spSkinStdLabel3->hide();
  E->hide();
  R->hide();
  FillDateChoice();
}

// The caption is reset on every change so it follows the current language. Raising it puts it
// above the Start button it shares a place with.
void MainWindow::StoppableChanged(bool stoppable) {
  stop_button_->setText(StopCaption(core_.CurrentLanguage()));
  stop_button_->setVisible(stoppable);
  if (stoppable) stop_button_->raise();
}

// The parts are joined with " · ". For run kinds the order is: demo notice, run summary or line
// reason, then the unread-publishing count, publishing, and kept previous. For example, a run with
// the demo site down and a publishing outcome reads "demo · summary · publishing". `kSaved` puts
// kept previous before publishing. `kLineNotRead` and `kMatchNotRead` dereference `problem`, so it
// must be set for them. The history note is appended without a separator, and only for run kinds.
void MainWindow::StatusChanged(const Status& status) {
  const Language language = core_.CurrentLanguage();
  const QString publishing =
      status.publishing ? PublishingText(status.publishing->outcome, status.publishing->today,
                                         status.publishing->matches, language)
                        : QString();
  const QString kept_previous =
      status.publishing && !status.publishing->outcome.kept_previous.empty()
          ? KeptPreviousText(status.publishing->outcome.kept_previous, language)
          : QString();
  QStringList items;
  switch (status.kind) {
    case Status::Kind::kRun:
    case Status::Kind::kLineNotRead:
      // What to do first, where the line's long reason cannot cut it off.
      if (status.demo_down) items << StartDemoSiteText(language, config_.demo_site);
      items << (status.kind == Status::Kind::kRun
                    ? RunSummaryText(status.matches, status.statistics_read, status.not_read,
                                     status.pages, language)
                    : LineNotReadText(*status.problem, language));
      if (status.publish_not_read > 0) {
        items << PublishingNotReadText(status.publish_not_read, language);
      }
      if (!publishing.isEmpty()) items << publishing;
      if (!kept_previous.isEmpty()) items << kept_previous;
      break;
    case Status::Kind::kMatchNotRead:
      items << MatchNotReadText(status.home, status.away, *status.problem, language);
      break;
    case Status::Kind::kMatchProblems:
      items << MatchProblemsText(status.home, status.away, status.pages, language);
      break;
    case Status::Kind::kGoTotalAll:
      items << GoTotalAllText(status.matches, status.not_read, status.pages, language);
      break;
    case Status::Kind::kSaved:
      items << SavedToText(status.saved_to, language);
      if (!kept_previous.isEmpty()) items << kept_previous;
      if (!publishing.isEmpty()) items << publishing;
      break;
  }
  QString text = items.join(QStringLiteral(" · "));
  if (status.kind == Status::Kind::kRun || status.kind == Status::Kind::kLineNotRead) {
    text += HistoryNote(status, language);
  }
  ShowStatus(text, status.report);
  // A report log is written for every status except `kNothing`. Only `kNewRun` passes true for its
  // last argument.
  if (status.log != Status::Log::kNothing) {
    WriteReportLog(config_.report_log_path, status.report, language,
                   status.log == Status::Log::kNewRun);
  }
}

// The status line fills the gap between the OK button and the "found" label. `QRect::right()` is x
// + width - 1, so the OK button at 152 with width 49 gives 200, and the line starts at 208. If the
// label sits at 474, the line ends at 466, giving width 258. A negative width is clamped to 0.
void MainWindow::ShowStatus(const QString& text, PageReport report) {
  shown_report_ = std::move(report);
  QStringList lines;
  for (const PageProblem& problem : shown_report_) {
    lines << ProblemLine(problem, core_.CurrentLanguage());
  }
  // The free stretch between the OK button and "It is found:".
  const int left = spSkinXFormButton3->geometry().right() + kStatusGap;
  const int right = spSkinStdLabel2->x() - kStatusGap;
  status_line_->setGeometry(left, kStatusTop, std::max(0, right - left), kStatusHeight);
  status_line_->Show(text, lines, ReportClickHint(core_.CurrentLanguage()));
  status_line_->show();
}

// Shows `shown_report_`, the report stored by the last `ShowStatus`, not a fresh one from the
// analysis.
void MainWindow::OpenRunReport() {
  ShowRunReport(this, shown_report_, core_.CurrentLanguage(),
                QString::fromStdString(config_.report_log_path));
}

}  // namespace kavero::app
