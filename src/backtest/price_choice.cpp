/*
 * Maps a named price choice to the over and under 2.5 column pairs to try: three fixed names, or
 * any bookmaker prefix of letters and digits, where a prefix starting "PS" also gets the "P" pair
 * as a fallback.
 */
#include "backtest/price_choice.h"

#include <algorithm>
#include <cctype>

namespace kavero {
namespace {

PriceColumns Columns(std::string_view prefix) {
  const std::string start(prefix);
  // "B365" gives "B365>2.5" and "B365<2.5".
  return {start + ">2.5", start + "<2.5"};
}

bool IsPrefix(std::string_view text) {
  // Refuses empty text and any character that is not a letter or digit, so names such as "avg-x"
  // give nothing.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  });
}

}  // namespace

std::optional<PriceChoice> ChoosePrices(std::string_view name) {
  const std::string label(name);
  if (name == "average") return PriceChoice{label, {Columns("Avg"), Columns("BbAv")}};
  if (name == "closing") return PriceChoice{label, {Columns("AvgC")}};
  if (name == "best") return PriceChoice{label, {Columns("Max"), Columns("BbMx")}};
  if (!IsPrefix(name)) return std::nullopt;
  PriceChoice choice{label, {Columns(name)}};
  // Pinnacle's match prices are "PSH", "PSCH"; its totals drop the "S".
  if (name.starts_with("PS")) choice.candidates.push_back(Columns("P" + label.substr(2)));
  return choice;
}

std::string ColumnNames(const PriceChoice& choice) {
  std::string names;
  for (const auto& pair : choice.candidates) {
    names += (names.empty() ? "" : " / ") + pair.over + ", " + pair.under;
  }
  return names;
}

PriceChoice DefaultClosingPrices() {
  // The third member sets one_per_file, so each file keeps whichever of PC or AvgC its header
  // holds first.
  return {"PC, else AvgC", {Columns("PC"), Columns("AvgC")}, true};
}

}  // namespace kavero
