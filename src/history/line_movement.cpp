/*
 * Builds the tooltip text that compares a match's first sighting of the day with its latest or
 * closing one, for one side's price.
 */
#include "history/line_movement.h"

#include <cmath>
#include <cstdio>

#include "base/scores.h"

namespace kavero::history {
namespace {

constexpr std::string_view kArrow = "\xE2\x86\x92";  // U+2192
constexpr std::string_view kMinus = "\xE2\x88\x92";  // U+2212

std::string Price(const LineSighting& seen, BetSide side, bool with_total) {
  std::string text = side == BetSide::kUnder ? seen.under : seen.over;
  if (with_total) text += " (" + seen.total + ")";
  return text;
}

std::string Change(double from, double to, char decimal_separator) {
  // From 1.95 to 1.80: 1.80 / 1.95 = 0.923, so percent is -7.69; "%.1f" of its magnitude gives
  // "7.7", the separator swap gives "7,7" for ',', and the sign below makes "−7,7 %".
  const double percent = (to / from - 1) * 100;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", std::fabs(percent));
  std::string text(digits);
  for (char& c : text) {
    if (c == '.') c = decimal_separator;
  }
  // Below 0.05 in magnitude, "%.1f" prints "0.0", and a signed zero would mislead.
  if (std::fabs(percent) < 0.05) return text + " %";  // rounds to no change: no sign
  return std::string(percent < 0 ? kMinus : "+") + text + " %";
}

}  // namespace

std::string MovementHint(const LineMovement& movement, BetSide side, Language language,
                         char decimal_separator) {
  const LineSighting& latest = movement.Latest();
  // With the total unchanged the prices alone are shown; a moved total makes both texts differ
  // even at an equal price, so the hint still appears.
  const bool total_moved = movement.first.total != latest.total;
  const std::string before = Price(movement.first, side, total_moved);
  const std::string after = Price(latest, side, total_moved);
  if (before == after) return {};
  const bool english = language == Language::kEnglish;
  // "now", "at the close"; in Russian "сейчас", "при закрытии".
  const std::string_view when =
      movement.closing
          ? (english ? " at the close"
                     : " \xD0\xBF\xD1\x80\xD0\xB8 \xD0\xB7\xD0\xB0\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82"
                       "\xD0\xB8\xD0\xB8")
          : (english ? " now" : " \xD1\x81\xD0\xB5\xD0\xB9\xD1\x87\xD0\xB0\xD1\x81");
  std::string hint = before + (english ? " at " : " \xD0\xB2 ") + movement.first.clock + " " +
                     std::string(kArrow) + " " + after + std::string(when);
  const auto from =
      ReadDecimal(side == BetSide::kUnder ? movement.first.under : movement.first.over);
  const auto to = ReadDecimal(side == BetSide::kUnder ? latest.under : latest.over);
  // The percentage needs both prices readable and the first above zero, which keeps the division
  // in Change defined.
  if (from && to && *from > 0) hint += ", " + Change(*from, *to, decimal_separator);
  return hint;
}

}  // namespace kavero::history
