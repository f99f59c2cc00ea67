#include "backtest/season_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "backtest/csv_fields.h"
#include "backtest/latin_names.h"
#include "backtest/line_reader.h"
#include "base/scores.h"
#include "base/text_cuts.h"

namespace kavero {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Notes of one kind listed per file; the rest are counted on the last one.
constexpr int kNotesListed = 20;
// Lines between looks at the cancel flag.
constexpr int kLinesBetweenChecks = 4096;

using PriceColumnPairs = std::vector<std::pair<std::size_t, std::size_t>>;  // over, under

struct Columns {
  std::size_t home, away, home_goals, away_goals, date;
  std::optional<std::size_t> time, home_half, away_half, division, country, league, season;
  PriceColumnPairs bet, fair, close;
};

// "dd/mm/yy" or "dd/mm/yyyy"; two-digit years from 50 on are the 1900s.
std::optional<Date> ReadDate(std::string_view text) {
  std::string dotted(Trim(text));
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  auto date = ParseDayMonthYear(dotted);
  const bool short_year = dotted.size() - dotted.rfind('.') - 1 == 2;
  if (date && short_year && date->year >= 2050) date->year -= 100;
  return date;
}

// "hh:mm" as minutes after midnight.
std::optional<int> ReadTime(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const int hours = DigitsToInt(text.substr(0, colon));
  const int minutes = DigitsToInt(text.substr(colon + 1));
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

PriceColumnPairs FindPrices(const CsvHeader& header, const PriceChoice& choice) {
  PriceColumnPairs found;
  for (const auto& pair : choice.candidates) {
    const auto over = header.Find(pair.over);
    const auto under = header.Find(pair.under);
    if (!over || !under) continue;
    found.emplace_back(*over, *under);
    if (choice.one_per_file) break;
  }
  return found;
}

class FileReader {
 public:
  FileReader(SeasonFile& file, const PriceSources& prices) : file_(file), prices_(prices) {}

  void Read(std::istream& in, const std::atomic<bool>* cancel) {
    LineReader lines(in, kLineLimit);
    std::string line;
    LineReader::Status status = LineReader::Status::kEnd;
    while ((status = lines.Next(line)) != LineReader::Status::kEnd) {
      if (lines.number() == 1 && line.starts_with(kByteOrderMark)) {
        line.erase(0, kByteOrderMark.size());
      }
      if (status == LineReader::Status::kTooLong || !Trim(line).empty()) break;
    }
    if (status == LineReader::Status::kEnd) return Note(0, InputProblem::kEmpty, "");
    if (!ReadHeader(lines.number(), status, line)) return;
    while ((status = lines.Next(line)) != LineReader::Status::kEnd) {
      if (cancel != nullptr && lines.number() % kLinesBetweenChecks == 0 && cancel->load()) break;
      if (status == LineReader::Status::kTooLong) {
        Note(lines.number(), InputProblem::kLineTooLong, std::to_string(kLineLimit));
        continue;
      }
      if (const auto nul = line.find('\0'); nul != std::string::npos) {
        Note(lines.number(), InputProblem::kNulByte, std::to_string(nul + 1));
        continue;
      }
      if (Split(lines.number(), line)) ReadRow(lines.number());
    }
    if (latin_rows_ > 0) {
      Note(first_latin_line_, InputProblem::kNotUtf8Names, std::to_string(latin_rows_));
    }
    std::stable_sort(file_.notes.begin(), file_.notes.end(),
                     [](const InputNote& a, const InputNote& b) { return a.line < b.line; });
  }

 private:
  // The first notes of each kind are listed, the rest counted on the last one listed.
  void Note(int line, InputProblem problem, std::string detail) {
    const auto kind = static_cast<std::size_t>(problem);
    if (listed_[kind] == kNotesListed) {
      ++file_.notes[last_of_kind_[kind]].more;
      return;
    }
    ++listed_[kind];
    last_of_kind_[kind] = file_.notes.size();
    file_.notes.push_back({file_.name, line, problem, std::move(detail), "", 0, 0});
  }

  bool Split(int line, std::string_view text) {
    SplitCsvLine(text, fields_);
    for (const auto& field : fields_) {
      if (field.size() <= kFieldLimit) continue;
      Note(line, InputProblem::kFieldTooLong, std::to_string(kFieldLimit));
      return false;
    }
    return true;
  }

  // The first of the names the header holds; a column none of them names is
  // added to `missing`.
  static std::optional<std::size_t> Require(const CsvHeader& header,
                                            std::initializer_list<std::string_view> names,
                                            std::string& missing) {
    if (auto column = header.FindAny(names)) return column;
    std::string wanted;
    for (const auto name : names) wanted += (wanted.empty() ? "" : " / ") + std::string(name);
    missing += (missing.empty() ? "" : ", ") + wanted;
    return std::nullopt;
  }

  bool ReadHeader(int line, LineReader::Status status, std::string_view text) {
    if (status == LineReader::Status::kTooLong) {
      Note(line, InputProblem::kLineTooLong, std::to_string(kLineLimit));
      return false;
    }
    if (text.find('\0') != std::string_view::npos) {
      Note(line, InputProblem::kNulByte, std::to_string(text.find('\0') + 1));
      return false;
    }
    if (!Split(line, text)) return false;
    const CsvHeader header(fields_);
    std::string missing;
    const auto home = Require(header, {"HomeTeam", "Home"}, missing);
    const auto away = Require(header, {"AwayTeam", "Away"}, missing);
    const auto home_goals = Require(header, {"FTHG", "HG"}, missing);
    const auto away_goals = Require(header, {"FTAG", "AG"}, missing);
    const auto date = Require(header, {"Date"}, missing);
    if (!home || !away || !home_goals || !away_goals || !date) {
      Note(line, InputProblem::kMissingColumn, missing);
      return false;
    }
    columns_ = {*home,
                *away,
                *home_goals,
                *away_goals,
                *date,
                header.Find("Time"),
                header.Find("HTHG"),
                header.Find("HTAG"),
                header.Find("Div"),
                header.Find("Country"),
                header.Find("League"),
                header.Find("Season"),
                FindPrices(header, prices_.bet),
                prices_.fair ? FindPrices(header, *prices_.fair) : PriceColumnPairs{},
                prices_.close ? FindPrices(header, *prices_.close) : PriceColumnPairs{}};
    file_.columns_found = true;
    file_.has_bet = !columns_.bet.empty();
    file_.has_fair = !columns_.fair.empty();
    file_.has_close = !columns_.close.empty();
    const auto absent = [&](const PriceChoice& choice) {
      Note(line, InputProblem::kNoPriceColumns, ColumnNames(choice));
    };
    if (!file_.has_bet) absent(prices_.bet);
    if (prices_.fair && !file_.has_fair) absent(*prices_.fair);
    if (prices_.close && !file_.has_close && !prices_.close->one_per_file) absent(*prices_.close);
    return true;
  }

  std::string_view Cell(std::size_t column) const {
    return column < fields_.size() ? Trim(fields_[column]) : std::string_view();
  }
  std::string_view Cell(std::optional<std::size_t> column) const {
    return column ? Cell(*column) : std::string_view();
  }

  std::string Name(std::string_view text) {
    if (IsUtf8(text)) return std::string(text);
    has_latin_ = true;
    return Cp1252ToUtf8(text);
  }

  std::uint32_t LabelOf(std::string text) {
    if (text.empty()) return 0;
    const auto [at, added] =
        label_index_.try_emplace(text, static_cast<std::uint32_t>(file_.labels.size()));
    if (added) file_.labels.push_back(std::move(text));
    return at->second;
  }

  bool ReadGoals(int line, std::string_view cell, int& goals) {
    goals = DigitsToInt(cell);
    if (goals < 0) {
      Note(line,
           cell.size() > 2 && std::all_of(cell.begin(), cell.end(),
                                          [](char c) { return c >= '0' && c <= '9'; })
               ? InputProblem::kScoreTooHigh
               : InputProblem::kBadScore,
           std::string(cell));
      return false;
    }
    if (goals <= kMostGoals) return true;
    Note(line, InputProblem::kScoreTooHigh, std::string(cell));
    return false;
  }

  // The first column pair with both prices. Empty or 0 is no price; another
  // price that is not a number above 1 is noted and counts as missing; a price
  // above the highest drops the row; a pair no book would offer is noted and
  // not used.
  bool ReadPrices(int line, const PriceColumnPairs& columns, PricePair& pair) {
    for (const auto& [over_column, under_column] : columns) {
      const auto over = Cell(over_column);
      const auto under = Cell(under_column);
      // Some files write 0 where a source had no price.
      if (over.empty() || under.empty() || ReadDecimal(over) == 0.0 || ReadDecimal(under) == 0.0) {
        continue;
      }
      PricePair read;
      bool usable = true;
      for (const auto& [cell, value] :
           {std::pair{over, &read.over}, std::pair{under, &read.under}}) {
        const auto number = ReadDecimal(cell);
        if (number && *number > kHighestPrice && std::isfinite(*number)) {
          Note(line, InputProblem::kPriceTooHigh, std::string(cell));
          return false;
        }
        if (number && *number > 1 && std::isfinite(*number)) {
          *value = *number;
        } else {
          Note(line, InputProblem::kBadPrice, std::string(cell));
          usable = false;
        }
      }
      if (!usable) return true;
      const double book = 1 / read.over + 1 / read.under;
      if (book < kLeastBook || book > kMostBook) {
        Note(line, InputProblem::kUnlikelyPrices, std::string(over) + " / " + std::string(under));
        return true;
      }
      pair = read;
      return true;
    }
    return true;
  }

  void ReadRow(int line) {
    if (IsBlankRow(fields_)) return;
    PastMatch match;
    match.line = line;
    has_latin_ = false;
    match.home = Name(Cell(columns_.home));
    match.away = Name(Cell(columns_.away));
    if (match.home.empty() || match.away.empty()) {
      return Note(line, InputProblem::kMissingTeam, "");
    }
    if (!ReadGoals(line, Cell(columns_.home_goals), match.home_goals) ||
        !ReadGoals(line, Cell(columns_.away_goals), match.away_goals)) {
      return;
    }
    const auto date_cell = Cell(columns_.date);
    const auto date = ReadDate(date_cell);
    if (!date) return Note(line, InputProblem::kBadDate, std::string(date_cell));
    if (date->year < kFirstYear || date->year > kLastYear) {
      return Note(line, InputProblem::kDateOutOfRange, std::string(date_cell));
    }
    match.date = *date;
    if (const auto time_cell = Cell(columns_.time); !time_cell.empty()) {
      if (const auto time = ReadTime(time_cell)) {
        match.kickoff = *time;
      } else {
        Note(line, InputProblem::kBadTime, std::string(time_cell));
      }
    }
    const int home_half = DigitsToInt(Cell(columns_.home_half));
    const int away_half = DigitsToInt(Cell(columns_.away_half));
    if (home_half >= 0 && away_half >= 0) {
      match.home_half = home_half;
      match.away_half = away_half;
    }
    const auto country = Cell(columns_.country);
    const auto league = Cell(columns_.league);
    match.league =
        LabelOf(Name(std::string(country) + (country.empty() ? "" : " ") + std::string(league)));
    match.season = LabelOf(Name(Cell(columns_.season)));
    match.division = LabelOf(Name(Cell(columns_.division)));
    if (!ReadPrices(line, columns_.bet, match.bet) ||
        !ReadPrices(line, columns_.fair, match.fair) ||
        !ReadPrices(line, columns_.close, match.close)) {
      return;
    }
    if (has_latin_ && latin_rows_++ == 0) first_latin_line_ = line;
    file_.matches.push_back(std::move(match));
  }

  SeasonFile& file_;
  const PriceSources& prices_;
  Columns columns_{};
  std::vector<std::string> fields_;
  std::unordered_map<std::string, std::uint32_t> label_index_;
  std::array<int, kInputProblems> listed_{};
  std::array<std::size_t, kInputProblems> last_of_kind_{};
  bool has_latin_ = false;
  int latin_rows_ = 0;
  int first_latin_line_ = 0;
};

}  // namespace

SeasonFile ReadSeasonFile(std::string name, std::istream& in, const PriceSources& prices,
                          const std::atomic<bool>* cancel) {
  SeasonFile file;
  file.name = std::move(name);
  FileReader(file, prices).Read(in, cancel);
  return file;
}

SeasonFile ReadSeasonFile(std::string name, std::string_view text, const PriceSources& prices) {
  std::istringstream in{std::string(text)};
  return ReadSeasonFile(std::move(name), in, prices);
}

}  // namespace kavero
