/*
 * Formats numbers with QString::number in fixed notation and swaps the point for the given
 * separator.
 */
#include "app/dialogs/figure_text.h"

#include <cmath>

namespace kavero::app {

QString FigureText(double value, int decimals, char decimal_separator, bool sign) {
  // With `sign`, the magnitude is formatted and the sign put in front afterwards, so a typographic
  // minus takes the place of the ASCII one.
  QString text = QString::number(sign ? std::abs(value) : value, 'f', decimals);
  text.replace(QLatin1Char('.'), QLatin1Char(decimal_separator));
  if (!sign) return text;
  // The sign comes from the rounded value: −0.004 with two decimals rounds to zero and reads
  // "+0.00", not a minus zero.
  const bool negative = std::round(value * std::pow(10, decimals)) < 0;
  return (negative ? QStringLiteral("−") : QStringLiteral("+")) + text;
}

QString PercentText(double share, char decimal_separator, bool sign) {
  return FigureText(share * 100, 1, decimal_separator, sign) + QStringLiteral("\u00A0%");
}

QString IntervalText(const Interval& interval, char decimal_separator, bool sign) {
  return FigureText(interval.low * 100, 1, decimal_separator, sign) + QStringLiteral(" … ") +
         FigureText(interval.high * 100, 1, decimal_separator, sign) + QStringLiteral("\u00A0%");
}

QString GoalsLineText(double total, char decimal_separator) {
  // Shortest form, with no fixed decimals: with a comma, 2.5 gives "2,5", 2.25 gives "2,25" and 3
  // gives "3".
  return QString::number(total).replace(QLatin1Char('.'), QLatin1Char(decimal_separator));
}

}  // namespace kavero::app
