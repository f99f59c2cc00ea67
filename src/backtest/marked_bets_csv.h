#pragma once
// "My record…"'s export: one CSV row per marked bet, in numbers a spreadsheet
// reads, so that every figure of the record can be checked by hand.
#include <span>
#include <string>

#include "marks/marked_bet.h"

namespace kavero {

// In the conventions of the table export for `decimal_separator` (";" and ","
// where decimals are written with a comma); ISO dates, UTF-8 names, chances
// and returns as plain decimals of the stake with an ASCII minus, a total
// that was not seen or a chance that was not known left empty.
std::string MarkedBetsCsv(std::span<const MarkedBet> bets, char decimal_separator);

}  // namespace kavero
