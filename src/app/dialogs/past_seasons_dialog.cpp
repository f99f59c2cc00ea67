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
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/past_seasons.h"
#include "app/dialogs/report_tables.h"
#include "app/texts/pick.h"
#include "plots/backtest_plot.h"

namespace kavero::app {
namespace {

// The dialog's size where the screen allows, never beyond its free area.
constexpr QSize kWanted(1000, 680);
constexpr int kScreenMargin = 24;
// How often the files read are shown, and how long a control rests before
// its change checks the files again.
constexpr int kProgressMs = 100;
constexpr int kCheckAgainMs = 400;

// A choice of prices: its name as the command's options take it ("" for
// none, or the core's default), and its words.
struct PriceItem {
  const char* name;
  const char* english;
  const char* in_russian;
};
constexpr PriceItem kBetPrices[] = {
    {"average", "Average before the match", "Средние до матча"},
    {"closing", "Average at closing", "Средние при закрытии"},
    {"best", "Best before the match", "Лучшие до матча"},
    {"B365", "Bet365 before the match", "Bet365 до матча"},
    {"PS", "Pinnacle before the match", "Pinnacle до матча"},
};
// The fair chance of the value mark (--fair).
constexpr PriceItem kFairPrices[] = {
    {"", "The window's chance", "Шанс окна"},
    {"P", "Pinnacle before the match", "Pinnacle до матча"},
    {"PC", "Pinnacle at closing", "Pinnacle при закрытии"},
    {"Avg", "Average before the match", "Средние до матча"},
    {"AvgC", "Average at closing", "Средние при закрытии"},
    {"BFE", "Betfair Exchange before the match", "Betfair Exchange до матча"},
    {"BFEC", "Betfair Exchange at closing", "Betfair Exchange при закрытии"},
    {"B365", "Bet365 before the match", "Bet365 до матча"},
};
// The closing prices of the closing-line value (--close).
constexpr PriceItem kClosePrices[] = {
    {"", "Pinnacle, else the average", "Pinnacle, иначе средние"},
    {"PC", "Pinnacle", "Pinnacle"},
    {"AvgC", "Average", "Средние"},
    {"MaxC", "Best", "Лучшие"},
    {"B365C", "Bet365", "Bet365"},
    {"BFEC", "Betfair Exchange", "Betfair Exchange"},
};
template <std::size_t kCount>
QComboBox* PriceBox(QWidget* parent, const char* name, const PriceItem (&items)[kCount],
                    Language language) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const PriceItem& item : items) {
    box->addItem(Pick(language, item.english, item.in_russian), QString::fromLatin1(item.name));
  }
  return box;
}

std::string NameOf(const QComboBox& box) {
  return box.currentData().toString().toStdString();
}

// The value mark's threshold as a fraction, from the box's tenths of a
// percent, so that 5.0 % is 0.05 exactly as the command reads "0.05".
double ThresholdOf(const QDoubleSpinBox& box) {
  return std::round(box.value() * 10) / 1000;
}

}  // namespace

// One check, shared by the dialog and the thread that does it, so that
// either may end first.
struct SeasonsCheckWork {
  std::atomic<bool> cancel = false;
  std::atomic<int> read = 0, total = -1;  // files; the total is unknown until a file is read
  PastSeasonsCheck check;
  QString error;
};

// The plot, drawn afresh at the size it is given.
class PlotView : public QLabel {
 public:
  PlotView(Language language, QWidget* parent) : QLabel(parent), language_(language) {
    setObjectName(QStringLiteral("PastSeasonsPlot"));
    setAlignment(Qt::AlignCenter);
    setMinimumSize(320, 240);
    redraw_.setSingleShot(true);
    redraw_.setInterval(120);
    connect(&redraw_, &QTimer::timeout, this, [this] { Draw(); });
  }
  void Show(const BacktestReport& report) {
    report_ = report;
    Draw();
  }
  void Clear() {
    report_.reset();
    clear();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    if (report_) redraw_.start();
  }

 private:
  void Draw() {
    if (report_) setPixmap(QPixmap::fromImage(DrawBacktestPlot(*report_, size(), language_)));
  }

  Language language_;
  std::optional<BacktestReport> report_;
  QTimer redraw_;
};

PastSeasonsDialog::PastSeasonsDialog(Language language, QWidget* parent)
    : QDialog(parent),
      language_(language),
      prices_(PriceBox(this, "PastSeasonsPrices", kBetPrices, language)),
      fair_(PriceBox(this, "PastSeasonsFair", kFairPrices, language)),
      close_(PriceBox(this, "PastSeasonsClose", kClosePrices, language)),
      threshold_(new QDoubleSpinBox(this)),
      check_(new QPushButton(Pick(language, "Check", "Проверить"), this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(Pick(language, "Cancel", "Отмена"), this)),
      progress_timer_(new QTimer(this)),
      check_again_(new QTimer(this)),
      summary_(new QLabel(this)),
      tabs_(new QTabWidget(this)),
      marks_(MakeFigureGrid(this, "PastSeasonsMarks", Pick(language, "Copy", "Копировать"))),
      calibration_(
          MakeFigureGrid(this, "PastSeasonsCalibration", Pick(language, "Copy", "Копировать"))),
      scores_(MakeFigureGrid(this, "PastSeasonsScores", Pick(language, "Copy", "Копировать"))),
      plot_(new PlotView(language, this)),
      report_(new QPlainTextEdit(this)),
      copy_(new QPushButton(Pick(language, "Copy report", "Копировать отчёт"), this)) {
  setObjectName(QStringLiteral("PastSeasons"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Pick(language, "Check on past seasons", "Проверка на прошлых сезонах"));
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect free = screen->availableGeometry();
  resize(std::min(kWanted.width(), free.width() - kScreenMargin),
         std::min(kWanted.height(), free.height() - 2 * kScreenMargin));

  fair_->setToolTip(Pick(language,
                         "The chance of over 2.5 the value mark judges the prices bet at by: the "
                         "window's own, or a bookmaker's prices with their margin removed",
                         "Шанс больше 2,5, по которому отметка перевеса судит коэффициенты "
                         "ставок: шанс окна или коэффициенты конторы без маржи"));
  close_->setToolTip(Pick(language,
                          "The closing prices each bet's closing-line value (CLV) is measured "
                          "against: price × closing fair chance of its side − 1",
                          "Закрывающие коэффициенты, с которыми сравнивается каждая ставка "
                          "(CLV): цена × честный шанс её стороны при закрытии − 1"));
  threshold_->setObjectName(QStringLiteral("PastSeasonsThreshold"));
  threshold_->setLocale(
      QLocale(language == Language::kRussian ? QLocale::Russian : QLocale::English));
  // The command's range: -1 to 10 as a fraction.
  threshold_->setRange(-100, 1000);
  threshold_->setDecimals(1);
  threshold_->setSingleStep(0.5);
  threshold_->setSuffix(QStringLiteral("\u00A0%"));
  threshold_->setValue(kMarkedEdge * 100);
  threshold_->setToolTip(Pick(language,
                              "The value mark marks a side where price × chance − 1 is at least "
                              "this",
                              "Отметка перевеса отмечает сторону, где цена × шанс − 1 не меньше "
                              "этого"));
  check_->setObjectName(QStringLiteral("PastSeasonsCheck"));
  check_->setDefault(true);
  connect(check_, &QPushButton::clicked, this, [this] { Check(); });
  // A changed control checks again once the user rests on it.
  check_again_->setSingleShot(true);
  check_again_->setInterval(kCheckAgainMs);
  connect(check_again_, &QTimer::timeout, this, [this] {
    if (!paths_.empty()) Check();
  });
  for (QComboBox* box : {prices_, fair_, close_}) {
    connect(box, &QComboBox::currentIndexChanged, check_again_, qOverload<>(&QTimer::start));
  }
  connect(threshold_, &QDoubleSpinBox::valueChanged, check_again_, qOverload<>(&QTimer::start));

  auto* settings = new QGridLayout;
  const auto label = [this](const char* english, const char* in_russian) {
    return new QLabel(Pick(language_, english, in_russian), this);
  };
  settings->addWidget(label("Bet at:", "Ставки по:"), 0, 0);
  settings->addWidget(prices_, 0, 1);
  settings->addWidget(label("Fair chance:", "Честный шанс:"), 0, 2);
  settings->addWidget(fair_, 0, 3);
  settings->addWidget(label("Closing prices:", "Закрывающие:"), 1, 0);
  settings->addWidget(close_, 1, 1);
  settings->addWidget(label("Value mark from:", "Отметка перевеса от:"), 1, 2);
  settings->addWidget(threshold_, 1, 3, Qt::AlignLeft);
  settings->setColumnStretch(4, 1);
  settings->addWidget(check_, 0, 5);

  progress_->setObjectName(QStringLiteral("PastSeasonsProgress"));
  cancel_->setObjectName(QStringLiteral("PastSeasonsCancel"));
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  progress_timer_->setInterval(kProgressMs);
  connect(progress_timer_, &QTimer::timeout, this, [this] { ShowProgress(); });
  auto* running = new QHBoxLayout;
  running->addWidget(progress_, 1);
  running->addWidget(cancel_);
  summary_->setObjectName(QStringLiteral("PastSeasonsSummary"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  report_->setObjectName(QStringLiteral("PastSeasonsReport"));
  report_->setReadOnly(true);
  report_->setLineWrapMode(QPlainTextEdit::NoWrap);
  report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  tabs_->setObjectName(QStringLiteral("PastSeasonsTabs"));
  tabs_->addTab(marks_, Pick(language, "Marks", "Отметки"));
  tabs_->addTab(calibration_, Pick(language, "Calibration", "Калибровка"));
  tabs_->addTab(scores_, Pick(language, "Scores", "Оценки"));
  tabs_->addTab(plot_, Pick(language, "Plot", "График"));
  tabs_->addTab(report_, Pick(language, "Report", "Отчёт"));

  copy_->setObjectName(QStringLiteral("PastSeasonsCopy"));
  copy_->setEnabled(false);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(ReportText()); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(copy_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings);
  layout->addLayout(running);
  layout->addWidget(summary_);
  layout->addWidget(tabs_, 1);
  layout->addWidget(buttons);
  SetRunning(false);
}

PastSeasonsDialog::~PastSeasonsDialog() {
  if (work_) work_->cancel = true;
}

void PastSeasonsDialog::Run(std::vector<std::string> paths) {
  paths_ = std::move(paths);
  Check();
}

BacktestOptions PastSeasonsDialog::Options() const {
  BacktestOptions options;
  options.paths = paths_;
  PriceSources& prices = options.settings.prices;
  prices.bet = *ChoosePrices(NameOf(*prices_));
  if (const std::string fair = NameOf(*fair_); !fair.empty()) prices.fair = ChoosePrices(fair);
  if (const std::string close = NameOf(*close_); !close.empty()) prices.close = ChoosePrices(close);
  options.settings.thresholds = {ThresholdOf(*threshold_)};
  return options;
}

void PastSeasonsDialog::Check() {
  check_again_->stop();
  // The check running is of settings no longer asked for; its thread ends
  // by itself, and its end is not shown.
  if (work_) work_->cancel = true;
  auto work = std::make_shared<SeasonsCheckWork>();
  work_ = work;
  SetRunning(true);
  QThread* thread = QThread::create([options = Options(), language = language_, work] {
    const BacktestProgress progress{[&work = *work](int read, int total) {
                                      work.read = read;
                                      work.total = total;
                                    },
                                    &work->cancel};
    try {
      work->check = Analysis::CheckPastSeasons(options.paths, options.settings, language, progress);
    } catch (const std::exception& error) {
      work->error = QString::fromStdString(error.what());
    }
  });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  connect(thread, &QThread::finished, this, [this, work] {
    if (work == work_) Done(*work);
  });
  thread->start();
}

void PastSeasonsDialog::Cancel() {
  if (!work_) return;
  work_->cancel = true;
  cancel_->setEnabled(false);
  progress_->setFormat(Pick(language_, "Cancelling…", "Отмена…"));
}

void PastSeasonsDialog::ShowProgress() {
  if (!work_ || work_->cancel) return;
  const int total = work_->total;
  const int read = work_->read;
  if (total < 0) {
    progress_->setRange(0, 0);  // busy: the files are still being found
    return;
  }
  progress_->setRange(0, total);
  progress_->setValue(read);
  progress_->setFormat(read < total
                           ? Pick(language_, "Files read: %v of %m", "Прочитано файлов: %v из %m")
                           : Pick(language_, "Files read: %v of %m; working out the figures…",
                                  "Прочитано файлов: %v из %m; идёт расчёт…"));
}

void PastSeasonsDialog::Done(const SeasonsCheckWork& work) {
  work_.reset();
  SetRunning(false);
  if (!work.error.isEmpty()) {
    ClearFigures();
    report_->setPlainText(work.error);
    tabs_->setCurrentWidget(report_);
  } else if (work.check.cancelled) {
    ClearFigures();
    const int total = work.total;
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

void PastSeasonsDialog::SetRunning(bool running) {
  if (running) {
    progress_->setRange(0, 0);
    progress_->resetFormat();
    progress_timer_->start();
  } else {
    progress_timer_->stop();
  }
  progress_->setVisible(running);
  cancel_->setVisible(running);
  cancel_->setEnabled(running);
  check_->setEnabled(!running);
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
    grid->clearContents();
    grid->setRowCount(0);
  }
  plot_->Clear();
  report_->clear();
  copy_->setEnabled(false);
}

QString ShippedSeasonsFolder() {
  const QString installed = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../share/kavero/seasons"));
  for (const QString& folder : {installed, QStringLiteral(KAVERO_SOURCE_SEASONS)}) {
    if (QDir(folder).exists()) return QDir::cleanPath(folder);
  }
  return QDir::homePath();
}

QStringList ChooseSeasons(QWidget* parent, const QString& start, Language language) {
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
  chooser.exec();
  if (chooser.clickedButton() == files) {
    return QFileDialog::getOpenFileNames(parent, QString(), start,
                                         QStringLiteral("CSV (*.csv *.CSV);;* (*)"));
  }
  if (chooser.clickedButton() == folder) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, QString(), start);
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
  }
  return {};
}

}  // namespace kavero::app
