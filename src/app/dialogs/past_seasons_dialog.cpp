/*
 * Runs a backtest over season files and shows its results on five tabs. Run stores the paths and
 * calls Check. Check takes a snapshot of the options from `choices_` and starts `run_`. The Check
 * button and a short timer, restarted by each change to a control, call Check again. When `run_`
 * emits Ended, Done shows the error, a cancellation summary, or the tables, plot and report, and
 * then emits Finished. Two free functions find the folder of shipped seasons and ask the user for
 * files or a folder.
 */
#include "app/dialogs/past_seasons_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialogs/backtest_plot_view.h"
#include "app/dialogs/past_seasons_run.h"
#include "app/dialogs/report_tables.h"
#include "app/texts/pick.h"

namespace kavero::app {
namespace {

// The dialog's size where the screen allows, never beyond its free area.
constexpr QSize kWanted(1000, 680);
// Subtracted once from the width and twice from the height. For example, a free area of 1280×720
// gives 1000×672.
constexpr int kScreenMargin = 24;
// How long a control rests before its change checks the files again.
constexpr int kCheckAgainMs = 400;

}  // namespace

PastSeasonsDialog::PastSeasonsDialog(Language language, QWidget* parent)
    : QDialog(parent),
      language_(language),
      choices_(this, language),
      check_(new QPushButton(Pick(language, "Check", "Проверить"), this)),
      run_(new SeasonsCheckRun(language, this)),
      check_again_(new QTimer(this)),
      summary_(new QLabel(this)),
      tabs_(new QTabWidget(this)),
      marks_(MakeFigureGrid(this, "PastSeasonsMarks", Pick(language, "Copy", "Копировать"))),
      calibration_(
          MakeFigureGrid(this, "PastSeasonsCalibration", Pick(language, "Copy", "Копировать"))),
      scores_(MakeFigureGrid(this, "PastSeasonsScores", Pick(language, "Copy", "Копировать"))),
      plot_(new BacktestPlotView(language, this)),
      report_(new QPlainTextEdit(this)),
      copy_(new QPushButton(Pick(language, "Copy report", "Копировать отчёт"), this)) {
  setObjectName(QStringLiteral("PastSeasons"));
  // The dialog deletes itself when closed, and its children, `run_` among them, go with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Pick(language, "Check on past seasons", "Проверка на прошлых сезонах"));
  // Without a parent, the primary screen's free area is used.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect free = screen->availableGeometry();
  resize(std::min(kWanted.width(), free.width() - kScreenMargin),
         std::min(kWanted.height(), free.height() - 2 * kScreenMargin));

  check_->setObjectName(QStringLiteral("PastSeasonsCheck"));
  // As the default button, Enter starts a check.
  check_->setDefault(true);
  connect(check_, &QPushButton::clicked, this, [this] { Check(); });
  // A changed control checks again once the user rests on it.
  check_again_->setSingleShot(true);
  // Each change restarts the single-shot timer. A burst of changes, such as several spin steps,
  // therefore leads to one check 400 ms after the last change.
  check_again_->setInterval(kCheckAgainMs);
  connect(check_again_, &QTimer::timeout, this, [this] {
    // Until Run has given paths, the timer's timeout does nothing.
    if (!paths_.empty()) Check();
  });
  for (QComboBox* box : {choices_.prices, choices_.fair, choices_.close}) {
    // qOverload picks the start() overload with no argument, so each restart uses the interval set
    // above.
    connect(box, &QComboBox::currentIndexChanged, check_again_, qOverload<>(&QTimer::start));
  }
  connect(choices_.threshold, &QDoubleSpinBox::valueChanged, check_again_,
          qOverload<>(&QTimer::start));
  connect(run_, &SeasonsCheckRun::Ended, this, &PastSeasonsDialog::Done);

  auto* settings = new QGridLayout;
  const auto label = [this](const char* english, const char* in_russian) {
    return new QLabel(Pick(language_, english, in_russian), this);
  };
  settings->addWidget(label("Bet at:", "Ставки по:"), 0, 0);
  settings->addWidget(choices_.prices, 0, 1);
  settings->addWidget(label("Fair chance:", "Честный шанс:"), 0, 2);
  settings->addWidget(choices_.fair, 0, 3);
  settings->addWidget(label("Closing prices:", "Закрывающие:"), 1, 0);
  settings->addWidget(choices_.close, 1, 1);
  settings->addWidget(label("Value mark from:", "Отметка перевеса от:"), 1, 2);
  settings->addWidget(choices_.threshold, 1, 3, Qt::AlignLeft);
  // Column 4 takes the spare width, which pushes the Check button in column 5 to the right edge.
  settings->setColumnStretch(4, 1);
  settings->addWidget(check_, 0, 5);

  auto* running = new QHBoxLayout;
  running->addWidget(run_->progress(), 1);
  running->addWidget(run_->cancel());
  summary_->setObjectName(QStringLiteral("PastSeasonsSummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  report_->setObjectName(QStringLiteral("PastSeasonsReport"));
  report_->setReadOnly(true);
  // No wrapping and a fixed-width font keep the report's columns aligned.
  report_->setLineWrapMode(QPlainTextEdit::NoWrap);
  report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  tabs_->setObjectName(QStringLiteral("PastSeasonsTabs"));
  tabs_->addTab(marks_, Pick(language, "Marks", "Отметки"));
  tabs_->addTab(calibration_, Pick(language, "Calibration", "Калибровка"));
  tabs_->addTab(scores_, Pick(language, "Scores", "Оценки"));
  tabs_->addTab(plot_, Pick(language, "Plot", "График"));
  tabs_->addTab(report_, Pick(language, "Report", "Отчёт"));

  copy_->setObjectName(QStringLiteral("PastSeasonsCopy"));
  // Copying stays off until Show has put a report in place.
  copy_->setEnabled(false);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(ReportText()); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(copy_, QDialogButtonBox::ActionRole);
  // Close rejects the dialog. Because of WA_DeleteOnClose, that also deletes it.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings);
  layout->addLayout(running);
  layout->addWidget(summary_);
  layout->addWidget(tabs_, 1);
  layout->addWidget(buttons);
}

// The check running stops as its run, a child of the dialog, goes.
PastSeasonsDialog::~PastSeasonsDialog() = default;

void PastSeasonsDialog::Run(std::vector<std::string> paths) {
  // Replaces any earlier paths. The timer-driven checks then use the new paths as well.
  paths_ = std::move(paths);
  Check();
}

BacktestOptions PastSeasonsDialog::Options() const {
  BacktestOptions options;
  options.paths = paths_;
  options.settings = choices_.Settings();
  return options;
}

void PastSeasonsDialog::Check() {
  // Stopping the timer keeps a pending change from starting a second check right after this one.
  check_again_->stop();
  // Stays disabled until Done, so the button cannot start overlapping runs.
  check_->setEnabled(false);
  run_->Start(Options());
}

void PastSeasonsDialog::Done(const SeasonsCheckWork& work) {
  check_->setEnabled(true);
  // An error takes precedence over cancellation, and cancellation over a finished report. Finished
  // is emitted in all three cases.
  if (!work.error.isEmpty()) {
    ClearFigures();
    report_->setPlainText(work.error);
    tabs_->setCurrentWidget(report_);
  } else if (work.check.cancelled) {
    ClearFigures();
    const int total = work.total;
    // A negative total means the files had not yet been counted. Otherwise, for example,
    // "Cancelled after reading 3 of 10 files."
    summary_->setText(total < 0 ? Pick(language_, "Cancelled before any file was read.",
                                       "Отменено до чтения файлов.")
                                : Pick(language_, "Cancelled after reading %1 of %2 files.",
                                       "Отменено: прочитано файлов %1 из %2.")
                                      .arg(work.read.load())
                                      .arg(total));
  } else {
    Show(work.check.report, work.check.text);
  }
  emit Finished();
}

QString PastSeasonsDialog::ReportText() const {
  return report_->toPlainText();
}

void PastSeasonsDialog::Show(const BacktestReport& report, const std::string& text) {
  report_->setPlainText(QString::fromStdString(text));
  summary_->setText(ReportSummary(report, language_));
  ShowFigureTable(marks_, MarksTable(report, language_));
  ShowFigureTable(calibration_, CalibrationTable(report, language_));
  ShowFigureTable(scores_, ScoresTable(report, language_));
  // The tables and the report are shown even when the report carries an error. Only the plot needs
  // an error-free report.
  if (report.error == BacktestError::kNone) {
    plot_->Show(report);
  } else {
    plot_->Clear();
  }
  copy_->setEnabled(true);
}

void PastSeasonsDialog::ClearFigures() {
  summary_->clear();
  for (QTableWidget* grid : {marks_, calibration_, scores_}) {
    // clearContents followed by setRowCount(0) leaves each grid with no rows.
    grid->clearContents();
    grid->setRowCount(0);
  }
  plot_->Clear();
  report_->clear();
  copy_->setEnabled(false);
}

// Tries the seasons folder next to the installed executable, then the path compiled in as
// KAVERO_SOURCE_SEASONS. If neither exists, it falls back to the home folder.
QString ShippedSeasonsFolder() {
  const QString installed = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../share/kavero/seasons"));
  for (const QString& folder : {installed, QStringLiteral(KAVERO_SOURCE_SEASONS)}) {
    if (QDir(folder).exists()) return QDir::cleanPath(folder);
  }
  return QDir::homePath();
}

QStringList ChooseSeasons(QWidget* parent, const QString& start, Language language) {
  // Returns the chosen files, a one-entry list holding the chosen folder, or an empty list when
  // either step is cancelled.
  QMessageBox chooser(QMessageBox::Question,
                      Pick(language, QStringLiteral("Check on past seasons"),
                           QStringLiteral("Проверка на прошлых сезонах")),
                      Pick(language, QStringLiteral("Check season files, or a whole folder?"),
                           QStringLiteral("Проверить файлы сезонов или целую папку?")),
                      QMessageBox::Cancel, parent);
  QPushButton* files = chooser.addButton(
      Pick(language, QStringLiteral("Files…"), QStringLiteral("Файлы…")), QMessageBox::AcceptRole);
  QPushButton* folder = chooser.addButton(
      Pick(language, QStringLiteral("Folder…"), QStringLiteral("Папка…")), QMessageBox::AcceptRole);
  // Runs modally. clickedButton then tells which choice was made; for Cancel it matches neither
  // button.
  chooser.exec();
  if (chooser.clickedButton() == files) {
    return QFileDialog::getOpenFileNames(parent, QString(), start,
                                         QStringLiteral("CSV (*.csv *.CSV);;* (*)"));
  }
  if (chooser.clickedButton() == folder) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, QString(), start);
    // An empty folder name means the folder dialog was cancelled.
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
  }
  return {};
}

}  // namespace kavero::app
