#pragma once
// Numbers written for files that other programs read back.
#include <string>

namespace kavero {

// The shortest text that reads back as the same double ("1.9", "-0.05", "1e+308"),
// whatever the C locale.
std::string ExactNumber(double value);

}  // namespace kavero
