#pragma once
// The season files that paths given by a user stand for: a file as it is, a
// folder's ".csv" files and those of its folders, in name order. Whatever is
// left out is named with the reason.
#include <cstddef>
#include <string>
#include <vector>

#include "backtest/input_notes.h"

namespace kavero {

struct LeftOut {
  std::size_t before_file = 0;  // how many of the files come before it, for the notes' order
  InputNote note;
};

struct SeasonSources {
  std::vector<std::string> files;
  std::vector<LeftOut> left_out;
};

SeasonSources FindSeasonFiles(const std::vector<std::string>& paths);

}  // namespace kavero
