#pragma once
// The lines of a stream, one at a time, each at most a given length, so that
// a file of any size or shape is read in bounded memory.
#include <cstddef>
#include <istream>
#include <string>

namespace kavero {

class LineReader {
 public:
  enum class Status { kLine, kTooLong, kEnd };

  LineReader(std::istream& in, std::size_t limit);

  // The next line without its break (CR LF, lone CR or lone LF); a line longer
  // than the limit is read to its end, kept nowhere, and reported as kTooLong.
  Status Next(std::string& line);
  // 1-based number of the line Next gave last.
  int number() const { return number_; }

 private:
  std::streambuf* buffer_;
  std::size_t limit_;
  int number_ = 0;
};

}  // namespace kavero
