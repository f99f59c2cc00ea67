/*
 * Writes a double as its shortest round-tripping text through std::to_chars, which ignores the
 * locale.
 */
#include "backtest/exact_number.h"

#include <array>
#include <charconv>

namespace kavero {

std::string ExactNumber(double value) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace kavero
