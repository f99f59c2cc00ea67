#pragma once
// What the window takes from Qt's view of the system, taken from the C
// library instead: the local calendar and clock, and the locale's short date
// format and decimal separator (call setlocale(LC_ALL, "") first).
#include "base/dates.h"
#include "history/run_record.h"

namespace kavero::commands {

history::RunClock LocalClock();
// The locale's D_FMT as a Qt date pattern ("%d.%m.%Y" is "dd.MM.yyyy") and its
// radix character; the defaults in the C locale, as the window keeps them there.
RegionalSettings SystemRegionalSettings();

}  // namespace kavero::commands
