#pragma once
// The backtest's report as plain text, one line per figure, tables in columns.
#include <optional>
#include <string>

#include "backtest/backtest_report.h"
#include "backtest/report_words.h"

namespace kavero {

// "Step1 ≥ 5 (green), over" and the like, with the window's own thresholds;
// the value mark's with its threshold and, where it has one, its fair source;
// the blind bets' without a mark.
std::string MarkLabel(std::optional<MarkRow> mark, const ReportWords& words,
                      double threshold = kMarkedEdge, std::string_view fair = {});

// The report; where it has an error, that sentence and the notes.
std::string FormatReport(const BacktestReport& report, const ReportWords& words);
// The sentence of the report's error.
std::string ErrorText(const BacktestReport& report, const ReportWords& words);

}  // namespace kavero
