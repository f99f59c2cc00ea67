#pragma once
// Days as the history keeps them: "yyyy-mm-dd", which orders as text.
#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace kavero::history {

std::string DayKey(const Date& date);
// The day key of a date text in the pattern; "" when it does not read.
std::string DayKey(std::string_view text, std::string_view pattern);
// `days` before `date`.
Date DaysBefore(const Date& date, int days);
// "yyyy-mm-dd hh:mm".
std::string Stamp(const Date& date, int minutes);
// A match's kick-off as a stamp of that form, from its day key and the
// line's time ("h:mm" or "hh:mm"); nothing when the time does not read.
std::optional<std::string> KickOffStamp(std::string_view day, std::string_view time);

}  // namespace kavero::history
