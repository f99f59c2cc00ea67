#pragma once
// How a match's line moved since it was first seen today.
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "marks/mark.h"

namespace kavero::history {

struct LineSighting {
  std::string clock;  // "hh:mm" of the run that saw it
  std::string total, under, over;
  friend bool operator==(const LineSighting&, const LineSighting&) = default;
};

struct LineMovement {
  LineSighting first;  // first seen today
  LineSighting now;    // the latest run's
  // Once the latest run is past kick-off: the closing sighting, the last
  // seen before it, which the hints then show beside the first.
  std::optional<LineSighting> closing = std::nullopt;
  // Where the line stands for the hints: at the close once known, else now.
  const LineSighting& Latest() const { return closing ? *closing : now; }
  bool Moved() const {
    const LineSighting& latest = Latest();
    return first.total != latest.total || first.under != latest.under || first.over != latest.over;
  }
};

// "1.95 at 10:02 → 1.80 now, −7.7 %" for one odds cell ("" when that side did
// not move), the totals added when they differ; after kick-off "… → 1.80 at
// the close, …", the closing price beside the first. The arrow and the minus sign
// have no Windows-1251 code, so this text alone is UTF-8, made for the window
// to show as it stands; the prices inside are ASCII either way.
std::string MovementHint(const LineMovement& movement, BetSide side, Language language,
                         char decimal_separator);

}  // namespace kavero::history
