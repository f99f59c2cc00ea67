/*
 * Reads kavero-backtest's arguments in one pass from left to right. The result holds either the
 * options or an error message. Options that take a value consume the next argument, and any other
 * argument not starting with "--" is a path. The first error ends parsing, and --help ends it at
 * once with no further checks. BacktestUsage returns the help text.
 */
#include "backtest/backtest_options.h"

#include <algorithm>
#include <cstdlib>

#include "base/scores.h"

namespace kavero {

namespace {

// "0.05" or "0,0.02,0.05": returns of at least these above the stake, as fractions.
std::optional<std::vector<double>> ReadThresholds(std::string_view text) {
  std::vector<double> thresholds;
  // Splits on commas. For example, "0,0.02,0.05" gives {0, 0.02, 0.05}.
  while (true) {
    const auto comma = text.find(',');
    const auto value = ReadDecimal(text.substr(0, comma));
    // A single unreadable piece, or one outside -1 to 10, rejects the whole list.
    if (!value || *value < -1 || *value > 10) return std::nullopt;
    thresholds.push_back(*value);
    // For the last piece, comma is npos and substr took the rest of the text.
    if (comma == std::string_view::npos) return thresholds;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

ParsedOptions ParseBacktestOptions(std::span<const std::string_view> arguments) {
  BacktestOptions options;
  PriceSources& prices = options.settings.prices;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      // Returns before the check that paths were given, so "--help" alone succeeds and any later
      // arguments go unread.
      return {options, ""};
    }
    if (argument == "--fit") {
      options.fit = true;
      continue;
    }
    if (argument == "--prices" || argument == "--matches" || argument == "--plot" ||
        argument == "--mark-records" || argument == "--fair" || argument == "--close" ||
        argument == "--threshold") {
      // A value option given as the last argument is an error.
      if (i + 1 == arguments.size())
        return {std::nullopt, std::string(argument) + " needs a value"};
      // The next argument is taken as the value even when it starts with "--". For example,
      // "--plot --fit" writes the plot to a file named "--fit".
      const std::string_view value = arguments[++i];
      if (argument == "--matches") {
        options.matches_file = value;
      } else if (argument == "--plot") {
        options.plot_file = value;
      } else if (argument == "--mark-records") {
        options.mark_records_file = value;
      } else if (argument == "--threshold") {
        auto thresholds = ReadThresholds(value);
        if (!thresholds) {
          return {std::nullopt, "--threshold takes fractions such as 0.05 or 0,0.02,0.05"};
        }
        // Replaces the default thresholds. With repeated --threshold options, the last one wins.
        options.settings.thresholds = std::move(*thresholds);
      } else if (auto choice = ChoosePrices(value)) {
        (argument == "--prices" ? prices.bet
         : argument == "--fair" ? prices.fair.emplace()
                                : prices.close.emplace()) = std::move(*choice);
      } else {
        return {std::nullopt,
                "unknown prices \"" + std::string(value) + "\" for " + std::string(argument)};
      }
    } else if (argument.starts_with("--")) {
      return {std::nullopt, "unknown option " + std::string(argument)};
    } else {
      options.paths.emplace_back(argument);
    }
  }
  if (options.paths.empty()) return {std::nullopt, "no season files or folders given"};
  return {options, ""};
}

std::string_view BacktestUsage() {
  return "Usage: kavero-backtest [options] FILE_OR_FOLDER...\n"
         "Replays past seasons (football-data.co.uk CSV files) and reports what the\n"
         "window's marks and its chance of over 2.5 have been worth.\n"
         "\n"
         "  --prices WHICH  the over/under 2.5 prices bet at: average (before the match,\n"
         "                  the default), closing, best, or a bookmaker's column prefix\n"
         "                  as the files write it (B365, P or PS, PC...)\n"
         "  --fair SOURCE   the value mark judges the prices bet at by this source's chance\n"
         "                  of over, margin removed (1/price of each side, scaled to add up\n"
         "                  to 1), instead of the window's chance: P, PC, Avg, AvgC, BFE...\n"
         "  --threshold T   the value mark fires where price x chance - 1 >= T (a fraction;\n"
         "                  0.05 by default, as the window's); several as 0,0.02,0.05\n"
         "  --close SOURCE  the closing prices of each bet's closing-line value (CLV,\n"
         "                  price x closing fair chance - 1); by default PC where a file has\n"
         "                  it, else AvgC\n"
         "  --matches FILE  writes one CSV row per evaluated match\n"
         "  --plot FILE     draws the calibration and the marks' returns (.svg or .png)\n"
         "  --mark-records FILE\n"
         "                  writes what each mark has been worth, for the window's header\n"
         "                  hints (data/mark-records.txt, from data/seasons)\n"
         "  --fit           prints the goals model's recalibration of the market's chance\n"
         "                  fitted on these seasons, instead of the report\n"
         "  --help          shows this\n";
}

}  // namespace kavero
