#pragma once
// What went wrong with a path, a season file or one of its rows; the report names each.
#include <string>

namespace kavero {

enum class InputProblem {
  kNotReadable,    // detail: the system's reason
  kEmpty,          // no header row
  kMissingColumn,  // detail: the missing columns' names
  kBadScore,       // detail: the cell
  kBadDate,        // detail: the cell
  kBadTime,        // detail: the cell; the row is kept, ordered as if without a time
  kMissingTeam,
  kBadPrice,        // detail: the cell; the row is kept without prices
  kNotUtf8Names,    // detail: how many rows; their names were read as Windows-1252
  kNotFound,        // nothing at the path given
  kDanglingLink,    // a link to nothing
  kLinkLoop,        // a link that leads back to itself
  kNotRegularFile,  // a FIFO, a device or a socket: never opened, as it may never end
  kNotCsv,          // a file in a folder whose name does not end in ".csv"
  kFolderAgain,     // a link back to a folder already read
  kLineTooLong,     // detail: the limit in bytes
  kFieldTooLong,    // detail: the limit in bytes
  kNulByte,         // detail: the byte's position in the line
  kRepeated,        // detail: the match; first_file and first_line: where it was read first
  kScoreTooHigh,    // detail: the cell
  kPriceTooHigh,    // detail: the cell
  kDateOutOfRange,  // detail: the cell
  kUnlikelyPrices,  // detail: the two prices; the row is kept without them
  kNoPriceColumns,  // detail: the columns asked for; the file's rows are kept without them
};
inline constexpr std::size_t kInputProblems = 24;

struct InputNote {
  std::string file;
  int line = 0;  // 1-based; 0 for the whole file or path
  InputProblem problem = InputProblem::kNotReadable;
  std::string detail;
  std::string first_file;  // of a repeated match
  int first_line = 0;
  int more = 0;  // rows of the same file with the same problem that are not listed
};

// Whether the note's row (or file) was left out of the backtest.
bool DropsInput(InputProblem problem);

}  // namespace kavero
