/*
 * Formats dates and times as the text keys the history stores. Day keys are ISO "yyyy-mm-dd", so
 * comparing them as text orders them by date. DaysBefore works back by whole days for range
 * queries, and the two stamp functions add a zero-padded "hh:mm" after the day key.
 */
#include "history/day_text.h"

#include <chrono>
#include <cstdio>

#include "base/scores.h"

namespace kavero::history {

std::string DayKey(const Date& date) {
  return IsoDate(date);
}

std::string DayKey(std::string_view text, std::string_view pattern) {
  const auto date = ParseDate(text, pattern);
  // An empty key tells the caller that the date could not be read.
  return date ? DayKey(*date) : std::string();
}

Date DaysBefore(const Date& date, int days) {
  using namespace std::chrono;
  const year_month_day from{year{date.year}, month{static_cast<unsigned>(date.month)},
                            day{static_cast<unsigned>(date.day)}};
  // Counting in sys_days carries across months and years, so 2024-03-01 minus 1 day gives
  // 2024-02-29. A negative count moves forward.
  const year_month_day back{sys_days{from} - std::chrono::days{days}};
  return {static_cast<int>(back.year()), static_cast<int>(unsigned{back.month()}),
          static_cast<int>(unsigned{back.day()})};
}

std::string Stamp(const Date& date, int minutes) {
  char clock[8];
  // Hours wrap at 24, so 1500 minutes gives "01:00".
  std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return DayKey(date) + " " + clock;
}

std::optional<std::string> KickOffStamp(std::string_view day, std::string_view time) {
  const auto colon = time.find(':');
  // The colon must sit at position 1 or 2, with exactly two characters after it, so "9:05" and
  // "21:30" pass while "9:5" and "123:00" do not.
  if (day.size() != 10 || colon == std::string_view::npos || colon == 0 || colon > 2 ||
      time.size() != colon + 3) {
    return std::nullopt;
  }
  const int hours = DigitsToInt(time.substr(0, colon));
  const int minutes = DigitsToInt(time.substr(colon + 1));
  // Hours and minutes outside the clock's range are refused.
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  char clock[8];
  // The hour is padded, so "9:05" becomes "09:05" and stamps stay aligned for text ordering.
  std::snprintf(clock, sizeof clock, "%02d:%02d", hours, minutes);
  return std::string(day) + " " + clock;
}

}  // namespace kavero::history
