/*
 * Drops each match that repeats one read earlier, where a repeat has the same division label, date
 * and teams. Each match becomes a Seen entry holding its hash, and the entries are sorted so equal
 * hashes sit together in file and row order. Within each run of equal hashes, SameMatch separates
 * real repeats from collisions. Repeats are noted on their own file, those past the twentieth
 * counted on the last listed note, and the match lists are compacted in place with the notes
 * re-sorted by line.
 */
#include "backtest/repeated_matches.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace kavero {
namespace {

// Repeats listed per file; the rest are counted on the last one listed.
constexpr int kRepeatsListed = 20;

// A match's hash with its file and row index, so sorting by all three puts repeats after the row
// read first.
struct Seen {
  std::size_t hash;
  std::uint32_t file, index;
};

// A zero division falls back to the league's label, so rows compare by whichever label names them.
const std::string& DivisionOf(const SeasonFile& file, const PastMatch& match) {
  return file.Label(match.division != 0 ? match.division : match.league);
}

// Compares in full, because equal hashes do not prove equal matches.
bool SameMatch(const SeasonFile& file_a, const PastMatch& a, const SeasonFile& file_b,
               const PastMatch& b) {
  return a.date.year == b.date.year && a.date.month == b.date.month && a.date.day == b.date.day &&
         a.home == b.home && a.away == b.away && DivisionOf(file_a, a) == DivisionOf(file_b, b);
}

std::size_t HashOf(const SeasonFile& file, const PastMatch& match) {
  const std::hash<std::string> text;
  std::size_t hash = text(DivisionOf(file, match));
  // Mixes each part in with shifts of the running hash, so the order of the parts matters.
  const auto mix = [&](std::size_t value) {
    hash ^= value + 0x9E3779B97F4A7C15u + (hash << 6) + (hash >> 2);
  };
  mix(text(match.home));
  mix(text(match.away));
  // Packs the date into one integer without overlap for months 1 to 12 and days 1 to 31:
  // 2024-03-09 gives (2024*13+3)*32+9 = 842089.
  mix(std::hash<int>()((match.date.year * 13 + match.date.month) * 32 + match.date.day));
  return hash;
}

std::string Describe(const PastMatch& match) {
  return match.home + " \xE2\x80\x93 " + match.away + ", " + FormatDate(match.date, "yyyy-MM-dd");
}

}  // namespace

int LeaveOutRepeatedMatches(std::vector<SeasonFile>& files) {
  std::vector<Seen> seen;
  for (std::size_t f = 0; f < files.size(); ++f) {
    for (std::size_t i = 0; i < files[f].matches.size(); ++i) {
      seen.push_back({HashOf(files[f], files[f].matches[i]), static_cast<std::uint32_t>(f),
                      static_cast<std::uint32_t>(i)});
    }
  }
  // File and index as tie-breakers make the first of each run the earliest row read.
  std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
    return std::tie(a.hash, a.file, a.index) < std::tie(b.hash, b.file, b.index);
  });
  // Each repeat with where it was read first, found group by group of equal hashes.
  std::vector<std::pair<Seen, Seen>> repeats;
  // Walks runs of equal hashes; [start, end) is one run.
  for (std::size_t start = 0, end = 0; start < seen.size(); start = end) {
    for (end = start + 1; end < seen.size() && seen[end].hash == seen[start].hash; ++end) {
    }
    // Positions in seen of the distinct matches met so far in this run; a later equal one is
    // recorded as a repeat of the earliest.
    std::vector<std::size_t> firsts;
    for (std::size_t at = start; at < end; ++at) {
      const SeasonFile& file = files[seen[at].file];
      const PastMatch& match = file.matches[seen[at].index];
      const auto first = std::find_if(firsts.begin(), firsts.end(), [&](std::size_t earlier) {
        return SameMatch(files[seen[earlier].file],
                         files[seen[earlier].file].matches[seen[earlier].index], file, match);
      });
      if (first == firsts.end()) {
        firsts.push_back(at);
      } else {
        repeats.emplace_back(seen[at], seen[*first]);
      }
    }
  }
  // Notes then come in file and row order, so the twenty listed per file are its earliest repeats.
  std::sort(repeats.begin(), repeats.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.file, a.first.index) < std::tie(b.first.file, b.first.index);
  });
  std::vector<std::vector<bool>> dropped(files.size());
  for (std::size_t f = 0; f < files.size(); ++f) dropped[f].resize(files[f].matches.size());
  std::vector<int> listed(files.size());
  for (const auto& [repeat, first] : repeats) {
    dropped[repeat.file][repeat.index] = true;
    SeasonFile& file = files[repeat.file];
    const PastMatch& match = file.matches[repeat.index];
    // Example: a file with 25 repeats gets 20 notes, and the twentieth carries more = 5.
    if (listed[repeat.file]++ < kRepeatsListed) {
      file.notes.push_back({file.name, match.line, InputProblem::kRepeated, Describe(match),
                            files[first.file].name, files[first.file].matches[first.index].line,
                            0});
    } else {
      // The search finds a note here, since twenty repeat notes were just added to this file.
      ++std::find_if(file.notes.rbegin(), file.notes.rend(), [](const InputNote& note) {
          return note.problem == InputProblem::kRepeated;
        })->more;
    }
  }
  for (std::size_t f = 0; f < files.size(); ++f) {
    auto& matches = files[f].matches;
    std::size_t kept = 0;
    // Shifts kept rows down in order; dropped rows are overwritten, then cut off by the resize.
    for (std::size_t i = 0; i < matches.size(); ++i) {
      if (dropped[f][i]) continue;
      if (kept != i) matches[kept] = std::move(matches[i]);
      ++kept;
    }
    matches.resize(kept);
    // Stable, so notes on the same line keep the order they were added in.
    std::stable_sort(files[f].notes.begin(), files[f].notes.end(),
                     [](const InputNote& a, const InputNote& b) { return a.line < b.line; });
  }
  // The count across all files.
  return static_cast<int>(repeats.size());
}

}  // namespace kavero
