#pragma once
// "Check on past seasons…": the backtest of the season files chosen, run off
// the window's thread with the settings of the dialog's controls, as the
// command would with the same options; the files read so far and a Cancel
// button while it runs; its report in tables, its plot and its text, which
// the Copy button copies.
#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

#include "app/dialogs/past_seasons_choices.h"
#include "backtest/backtest_options.h"
#include "backtest/backtest_report.h"
#include "base/language.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace kavero::app {

class BacktestPlotView;
class SeasonsCheckRun;
struct SeasonsCheckWork;

class PastSeasonsDialog : public QDialog {
  Q_OBJECT

 public:
  PastSeasonsDialog(Language language, QWidget* parent);
  // Closed during a check: the check stops by itself.
  ~PastSeasonsDialog() override;

  // Checks the files and folders at `paths` with the controls' settings; a
  // change of a control checks them again.
  void Run(std::vector<std::string> paths);
  // The backtest's options that the controls stand for, on the paths last run.
  BacktestOptions Options() const;
  QString ReportText() const;

 signals:
  // The check is done, or was cancelled.
  void Finished();

 private:
  // Starts a check, stopping the one running.
  void Check();
  void Done(const SeasonsCheckWork& work);
  void Show(const BacktestReport& report, const std::string& text);
  void ClearFigures();

  Language language_;
  std::vector<std::string> paths_;
  PastSeasonsChoices choices_;
  QPushButton* check_;
  SeasonsCheckRun* run_;
  QTimer* check_again_;
  QLabel* summary_;
  QTabWidget* tabs_;
  QTableWidget* marks_;
  QTableWidget* calibration_;
  QTableWidget* scores_;
  BacktestPlotView* plot_;
  QPlainTextEdit* report_;
  QPushButton* copy_;
};

// Where the chooser opens: the seasons installed beside the program
// (share/kavero/seasons), else those of the source tree it was built from.
QString ShippedSeasonsFolder();

// Asks for season files or a folder, opening on `start`; empty when cancelled.
QStringList ChooseSeasons(QWidget* parent, const QString& start, Language language);

}  // namespace kavero::app
