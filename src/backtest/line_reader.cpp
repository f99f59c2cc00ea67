/*
 * Reads lines straight from the stream's buffer, numbering them, and consumes an over-long line to
 * its break without keeping its text.
 */
#include "backtest/line_reader.h"

namespace kavero {

LineReader::LineReader(std::istream& in, std::size_t limit) : buffer_(in.rdbuf()), limit_(limit) {}

LineReader::Status LineReader::Next(std::string& line) {
  using Traits = std::char_traits<char>;
  line.clear();
  // A null buffer or one already at its end gives kEnd without counting a line, so a final line
  // break yields no empty last line.
  if (buffer_ == nullptr || Traits::eq_int_type(buffer_->sgetc(), Traits::eof())) {
    return Status::kEnd;
  }
  ++number_;
  bool too_long = false;
  for (;;) {
    const auto next = buffer_->sbumpc();
    if (Traits::eq_int_type(next, Traits::eof())) break;
    const char c = Traits::to_char_type(next);
    if (c == '\n') break;
    if (c == '\r') {
      if (Traits::eq_int_type(buffer_->sgetc(), Traits::to_int_type('\n'))) buffer_->sbumpc();
      break;
    }
    // With limit 3, "abc" is a line but "abcd" frees the text at "d" and ends as kTooLong with an
    // empty line.
    if (line.size() == limit_) {
      too_long = true;
      line.clear();
      line.shrink_to_fit();
    }
    if (!too_long) line += c;
  }
  return too_long ? Status::kTooLong : Status::kLine;
}

}  // namespace kavero
