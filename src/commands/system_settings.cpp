/*
 * Reads the local date and time, and the locale's date format and decimal separator, from the C
 * library. LocalClock converts the current time to local calendar fields. SystemRegionalSettings
 * translates the locale's D_FMT into a Qt-style pattern, and keeps the defaults whenever that
 * translation is not possible.
 */
#include "commands/system_settings.h"

#include <langinfo.h>

#include <cstring>
#include <ctime>
#include <string_view>

namespace kavero::commands {

history::RunClock LocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The last field counts minutes since midnight, so 14:35 gives 875.
  return {static_cast<std::int64_t>(now),
          {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          local.tm_hour * 60 + local.tm_min};
}

RegionalSettings SystemRegionalSettings() {
  RegionalSettings settings;
  const std::string_view format = nl_langinfo(D_FMT);
  const std::string_view radix = nl_langinfo(RADIXCHAR);
  // The C locale's "%m/%d/%y" is no habit of the user's.
  if (format == "%m/%d/%y") return settings;
  std::string pattern;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Ordinary characters, and a '%' in last position, are copied as they are.
    if (format[i] != '%' || i + 1 == format.size()) {
      pattern += format[i];
      continue;
    }
    // Each known conversion maps to a Qt token, so "%d.%m.%Y" becomes "dd.MM.yyyy" and "%e/%m/%y"
    // becomes "d/MM/yy".
    switch (format[++i]) {
      case 'd':
        pattern += "dd";
        break;
      case 'e':
        pattern += "d";
        break;
      case 'm':
        pattern += "MM";
        break;
      case 'Y':
        pattern += "yyyy";
        break;
      case 'y':
        pattern += "yy";
        break;
      default:
        // Returning here also keeps the default decimal separator, because the radix is only
        // applied after the loop.
        return settings;  // a format the date patterns cannot follow
    }
  }
  settings.short_date_format = pattern;
  // A radix longer than one byte, such as a multibyte character, leaves the default separator in
  // place.
  if (radix.size() == 1) settings.decimal_separator = radix.front();
  return settings;
}

}  // namespace kavero::commands
