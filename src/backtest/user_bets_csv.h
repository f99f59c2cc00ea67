#pragma once
// "My bets…"'s export: one CSV row per bet of the user's, in numbers a
// spreadsheet reads.
#include <span>
#include <string>

#include "marks/user_bet.h"

namespace kavero {

// In the conventions of the table export for `decimal_separator`, as
// MarkedBetsCsv: ISO dates, UTF-8 names, plain decimals with an ASCII minus,
// what is not known (an open bet's return, a missing close) left empty.
std::string UserBetsCsv(std::span<const UserBet> bets, char decimal_separator);

}  // namespace kavero
