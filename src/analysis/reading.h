#pragma once
// The four ways the analysis reads a table's rows: the run's statistics pass,
// its publishing pass, a click and "Go Total All". They read rows the same
// way and differ in rounding, colours, what they keep and when the window
// gets its turn; read_rows.cpp says how for each.
#include <cstddef>

#include "base/page_report.h"
#include "marks/indicators.h"

namespace kavero {

enum class Reading { kRun, kPublishing, kClick, kGoTotalAll };

// What a pass left to report.
struct ReadSummary {
  std::size_t not_read = 0;
  PageReport problems;
};

}  // namespace kavero
