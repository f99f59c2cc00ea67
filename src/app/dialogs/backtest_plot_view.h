#pragma once
// The backtest's plot, drawn afresh at the size it is given.
#include <QLabel>
#include <QTimer>
#include <optional>

#include "backtest/backtest_report.h"
#include "base/language.h"

namespace kavero::app {

class BacktestPlotView : public QLabel {
 public:
  BacktestPlotView(Language language, QWidget* parent);

  void Show(const BacktestReport& report);
  void Clear();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Draw();

  Language language_;
  std::optional<BacktestReport> report_;
  QTimer redraw_;
};

}  // namespace kavero::app
