/*
 * Keeps the last report and draws it as a pixmap at the label's size. Each resize restarts a 120
 * ms single-shot timer, so dragging a window edge draws once after the drag stops.
 */
#include "app/dialogs/backtest_plot_view.h"

#include <QPixmap>
#include <QResizeEvent>

#include "plots/backtest_plot.h"

namespace kavero::app {

BacktestPlotView::BacktestPlotView(Language language, QWidget* parent)
    : QLabel(parent), language_(language) {
  setObjectName(QStringLiteral("PastSeasonsPlot"));
  setAlignment(Qt::AlignCenter);
  setMinimumSize(320, 240);
  redraw_.setSingleShot(true);
  redraw_.setInterval(120);
  connect(&redraw_, &QTimer::timeout, this, [this] { Draw(); });
}

void BacktestPlotView::Show(const BacktestReport& report) {
  report_ = report;
  Draw();
}

void BacktestPlotView::Clear() {
  // Dropping the report also keeps later resizes from drawing the old plot again.
  report_.reset();
  clear();
}

void BacktestPlotView::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // Restarting a running timer pushes the draw back; with no report, nothing is scheduled.
  if (report_) redraw_.start();
}

void BacktestPlotView::Draw() {
  if (report_) setPixmap(QPixmap::fromImage(DrawBacktestPlot(*report_, size(), language_)));
}

}  // namespace kavero::app
