#pragma once
// The same match read twice (a season file beside a newer download of it, or
// appended to it) would count twice and put its own result among its last
// four. Each is kept where it was read first.
#include <vector>

#include "backtest/season_file.h"

namespace kavero {

// Drops every match whose division, date and teams were read before, in the
// files' order, and notes it on its own row with where it was read first.
// Returns how many were dropped.
int LeaveOutRepeatedMatches(std::vector<SeasonFile>& files);

}  // namespace kavero
