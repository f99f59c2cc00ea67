#pragma once
// A season file's notes, kept short: the first of each kind are listed, the
// rest counted on the last one listed, so that a file of bad rows stays readable.
#include <array>
#include <string>
#include <vector>

#include "backtest/input_notes.h"

namespace kavero {

class SeasonNotes {
 public:
  // Notes on the file named `file`, added to `notes`; both outlive this.
  SeasonNotes(const std::string& file, std::vector<InputNote>& notes)
      : file_(file), notes_(notes) {}

  void Add(int line, InputProblem problem, std::string detail);

 private:
  const std::string& file_;
  std::vector<InputNote>& notes_;
  std::array<int, kInputProblems> listed_{};
  std::array<std::size_t, kInputProblems> last_of_kind_{};
};

}  // namespace kavero
