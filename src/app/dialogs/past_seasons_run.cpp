/*
 * Runs one past-seasons check at a time on a QThread of its own, sharing a SeasonsCheckWork record
 * with it. Start makes a fresh record, and the thread writes read/total into it and reads its
 * cancel flag through BacktestProgress. On the window's thread, a timer polls the record every 100
 * ms to update the bar. When the thread finishes, the result is reported through Ended only if
 * that record is still the current one. Cancel and the destructor only raise the flag; the thread
 * always runs to its own end.
 */
#include "app/dialogs/past_seasons_run.h"

#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <exception>

#include "analysis/analysis.h"
#include "app/texts/pick.h"

namespace kavero::app {
namespace {

// How often the files read are shown.
constexpr int kProgressMs = 100;

}  // namespace

SeasonsCheckRun::SeasonsCheckRun(Language language, QWidget* parent)
    : QObject(parent),
      language_(language),
      progress_(new QProgressBar(parent)),
      cancel_(new QPushButton(Pick(language, "Cancel", "Отмена"), parent)),
      progress_timer_(new QTimer(this)) {
  progress_->setObjectName(QStringLiteral("PastSeasonsProgress"));
  cancel_->setObjectName(QStringLiteral("PastSeasonsCancel"));
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  progress_timer_->setInterval(kProgressMs);
  connect(progress_timer_, &QTimer::timeout, this, [this] { ShowProgress(); });
  SetRunning(false);
}

SeasonsCheckRun::~SeasonsCheckRun() {
  // Only the flag is set: the thread holds its own reference to the record, so it can finish after
  // this object is gone, and its finish connection goes with this object.
  if (work_) work_->cancel = true;
}

void SeasonsCheckRun::Start(const BacktestOptions& options) {
  // The check running is of settings no longer asked for; its thread ends
  // by itself, and its end is not shown.
  if (work_) work_->cancel = true;
  auto work = std::make_shared<SeasonsCheckWork>();
  work_ = work;
  SetRunning(true);
  // Options are captured by value and the record by shared pointer, so the thread keeps both alive
  // even after work_ is reset or replaced.
  QThread* thread = QThread::create([options, language = language_, work] {
    // The callback writes the atomics that ShowProgress reads from the other thread; the cancel
    // pointer points into the same record.
    const BacktestProgress progress{[&work = *work](int read, int total) {
                                      work.read = read;
                                      work.total = total;
                                    },
                                    &work->cancel};
    // A std::exception from the check becomes the record's error text, so the thread still
    // finishes and Ended still fires.
    try {
      work->check = Analysis::CheckPastSeasons(options.paths, options.settings, language, progress);
    } catch (const std::exception& error) {
      work->error = QString::fromStdString(error.what());
    }
  });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  // This is queued to this object's thread. A superseded check returns here unseen: after two
  // Starts, the first finish finds work_ holding the second record. work_ is reset before the
  // emit, so a Start made from an Ended handler finds no check to cancel.
  connect(thread, &QThread::finished, this, [this, work] {
    if (work != work_) return;
    work_.reset();
    SetRunning(false);
    emit Ended(*work);
  });
  thread->start();
}

void SeasonsCheckRun::Cancel() {
  if (!work_) return;
  work_->cancel = true;
  cancel_->setEnabled(false);
  progress_->setFormat(Pick(language_, "Cancelling…", "Отмена…"));
}

void SeasonsCheckRun::ShowProgress() {
  // After Cancel the bar keeps its "Cancelling…" text rather than being overwritten.
  if (!work_ || work_->cancel) return;
  const int total = work_->total;
  const int read = work_->read;
  if (total < 0) {
    progress_->setRange(0, 0);  // busy: the files are still being found
    return;
  }
  progress_->setRange(0, total);
  progress_->setValue(read);
  // %v and %m are QProgressBar's value and maximum: 3 of 10 reads "Files read: 3 of 10"; at 10 of
  // 10 the reading is over and the figures are being worked out.
  progress_->setFormat(read < total
                           ? Pick(language_, "Files read: %v of %m", "Прочитано файлов: %v из %m")
                           : Pick(language_, "Files read: %v of %m; working out the figures…",
                                  "Прочитано файлов: %v из %m; идёт расчёт…"));
}

// Starting resets the range to busy and the format to its default, clearing a "Cancelling…" left
// by an earlier run; the button is enabled again for the new check.
void SeasonsCheckRun::SetRunning(bool running) {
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
}

}  // namespace kavero::app
