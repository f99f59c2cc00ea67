#pragma once
// Figures as the dialogs write them: a share as a percentage, an interval,
// a signed return, with the decimal separator given.
#include <QString>

#include "marks/bet_returns.h"

namespace kavero::app {

// `value` with `decimals`; with `sign`, "+" or a minus sign (as the window's
// other figures), after rounding.
QString FigureText(double value, int decimals, char decimal_separator, bool sign = false);
// "57.0 %"; signed: "+27.2 %".
QString PercentText(double share, char decimal_separator, bool sign = false);
// "55.0 … 59.0 %"; signed: "−7.3 … −0.5 %".
QString IntervalText(const Interval& interval, char decimal_separator, bool sign = false);
// A goals line as the table writes it: "2,5", "2,25".
QString GoalsLineText(double total, char decimal_separator);

}  // namespace kavero::app
