#include "app/dialogs/past_seasons_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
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

struct Outcome {
  PastSeasonsCheck check;
  QString error;
};

}  // namespace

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
      check_(new QPushButton(Pick(language, "Check", "Проверить"), this)),
      progress_(new QProgressBar(this)),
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

  check_->setObjectName(QStringLiteral("PastSeasonsCheck"));
  check_->setDefault(true);
  connect(check_, &QPushButton::clicked, this, [this] { Check(); });
  auto* settings = new QGridLayout;
  const auto label = [this](const char* english, const char* in_russian) {
    return new QLabel(Pick(language_, english, in_russian), this);
  };
  settings->addWidget(label("Bet at:", "Ставки по:"), 0, 0);
  settings->addWidget(prices_, 0, 1);
  settings->setColumnStretch(2, 1);
  settings->addWidget(check_, 0, 3);

  progress_->setObjectName(QStringLiteral("PastSeasonsProgress"));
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
  layout->addWidget(progress_);
  layout->addWidget(summary_);
  layout->addWidget(tabs_, 1);
  layout->addWidget(buttons);
  SetRunning(false);
}

void PastSeasonsDialog::Run(std::vector<std::string> paths) {
  paths_ = std::move(paths);
  Check();
}

BacktestOptions PastSeasonsDialog::Options() const {
  BacktestOptions options;
  options.paths = paths_;
  options.settings.prices.bet = *ChoosePrices(NameOf(*prices_));
  return options;
}

void PastSeasonsDialog::Check() {
  auto outcome = std::make_shared<Outcome>();
  SetRunning(true);
  // Busy: the replay takes well under a second per league.
  progress_->setRange(0, 0);
  QThread* thread = QThread::create([options = Options(), language = language_, outcome] {
    try {
      outcome->check = Analysis::CheckPastSeasons(options.paths, options.settings, language);
    } catch (const std::exception& error) {
      outcome->error = QString::fromStdString(error.what());
    }
  });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  connect(thread, &QThread::finished, this, [this, outcome] {
    SetRunning(false);
    if (outcome->error.isEmpty()) {
      Show(outcome->check.report, outcome->check.text);
    } else {
      report_->setPlainText(outcome->error);
      tabs_->setCurrentWidget(report_);
    }
    emit Finished();
  });
  thread->start();
}

void PastSeasonsDialog::SetRunning(bool running) {
  progress_->setVisible(running);
  for (QWidget* control : std::initializer_list<QWidget*>{check_, prices_}) {
    control->setEnabled(!running);
  }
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
  plot_->Show(report);
  copy_->setEnabled(true);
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
