#pragma once
// A check on past seasons run off the window's thread, as the command would
// run it with the same options: the files read so far on a progress bar, and
// a Cancel button that stops it.
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

#include "analysis/past_seasons.h"
#include "backtest/backtest_options.h"
#include "base/language.h"

class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace kavero::app {

// One check, shared by the window's thread and the one that does it, so that
// either may end first.
struct SeasonsCheckWork {
  std::atomic<bool> cancel = false;
  std::atomic<int> read = 0, total = -1;  // files; the total is unknown until a file is read
  PastSeasonsCheck check;
  QString error;
};

class SeasonsCheckRun : public QObject {
  Q_OBJECT

 public:
  // The progress bar and the Cancel button are children of `parent`, shown
  // only while a check runs.
  SeasonsCheckRun(Language language, QWidget* parent);
  // A check still running stops by itself.
  ~SeasonsCheckRun() override;

  // Starts a check of `options`, stopping the one running, whose end is not reported.
  void Start(const BacktestOptions& options);

  QProgressBar* progress() const { return progress_; }
  QPushButton* cancel() const { return cancel_; }

 signals:
  // The check is done, failed or was cancelled.
  void Ended(const SeasonsCheckWork& work);

 private:
  void Cancel();
  void ShowProgress();
  void SetRunning(bool running);

  Language language_;
  std::shared_ptr<SeasonsCheckWork> work_;  // the check running; shared with its thread
  QProgressBar* progress_;
  QPushButton* cancel_;
  QTimer* progress_timer_;
};

}  // namespace kavero::app
