#pragma once
// The controls of "Check on past seasons…" that choose the backtest's
// settings, each doing the job of one of the command's options: the prices bet
// at (--prices), the fair chance (--fair), the closing prices (--close) and the
// value mark's threshold (--threshold).
#include "backtest/backtest_report.h"
#include "base/language.h"

class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace kavero::app {

struct PastSeasonsChoices {
  // The controls, children of `parent` in `language`, at the command's defaults.
  PastSeasonsChoices(QWidget* parent, Language language);

  // The backtest's settings the controls stand for.
  BacktestSettings Settings() const;

  QComboBox* prices;
  QComboBox* fair;
  QComboBox* close;
  QDoubleSpinBox* threshold;  // in percent
};

}  // namespace kavero::app
