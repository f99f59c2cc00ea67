#include "backtest/season_file.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "backtest/csv_fields.h"
#include "backtest/latin_names.h"
#include "backtest/line_reader.h"
#include "backtest/season_columns.h"
#include "backtest/season_notes.h"
#include "backtest/season_values.h"
#include "base/scores.h"
#include "base/text_cuts.h"

namespace kavero {
namespace {

// The UTF-8 byte-order mark; left in place, it would sit in front of the first header name and
// keep that name from matching.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Lines between looks at the cancel flag.
constexpr int kLinesBetweenChecks = 4096;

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
      // Ends the loop on the first non-blank line or on an over-long one, so blank lines before
      // the header are passed over.
      if (status == LineReader::Status::kTooLong || !Trim(line).empty()) break;
    }
    if (status == LineReader::Status::kEnd) return notes_.Add(0, InputProblem::kEmpty, "");
    // Without a usable header no row can be placed in columns, so the file ends with its note and
    // no matches.
    if (!ReadHeader(lines.number(), status, line)) return;
    while ((status = lines.Next(line)) != LineReader::Status::kEnd) {
      // The flag is loaded only on every 4096th line number, so a cancel takes effect within that
      // many lines rather than costing an atomic load per row.
      if (cancel != nullptr && lines.number() % kLinesBetweenChecks == 0 && cancel->load()) break;
      if (status == LineReader::Status::kTooLong) {
        notes_.Add(lines.number(), InputProblem::kLineTooLong, std::to_string(kLineLimit));
        continue;
      }
      // The reported position is 1-based: a NUL as the first byte gives "1".
      if (const auto nul = line.find('\0'); nul != std::string::npos) {
        notes_.Add(lines.number(), InputProblem::kNulByte, std::to_string(nul + 1));
        continue;
      }
      // A row with an over-long field is dropped here; Split has already noted it.
      if (Split(lines.number(), line)) ReadRow(lines.number());
    }
    // Rows whose names were not UTF-8 get one note, placed on the first such kept row and carrying
    // the count as its detail, instead of one note per row.
    if (latin_rows_ > 0) {
      notes_.Add(first_latin_line_, InputProblem::kNotUtf8Names, std::to_string(latin_rows_));
    }
    // This note is added last but may belong to an early line; the stable sort puts all notes in
    // line order while keeping same-line notes in the order they were added.
    std::stable_sort(file_.notes.begin(), file_.notes.end(),
                     [](const InputNote& a, const InputNote& b) { return a.line < b.line; });
  }

 private:
  // Fills fields_, the buffer shared by the header and every row; the first field longer than
  // kFieldLimit rejects the line with a single note.
  bool Split(int line, std::string_view text) {
    SplitCsvLine(text, fields_);
    for (const auto& field : fields_) {
      if (field.size() <= kFieldLimit) continue;
      notes_.Add(line, InputProblem::kFieldTooLong, std::to_string(kFieldLimit));
      return false;
    }
    return true;
  }

  // The header gets the same line checks as a row, but any failure here ends the read, since no
  // later row could be placed in columns.
  bool ReadHeader(int line, LineReader::Status status, std::string_view text) {
    if (status == LineReader::Status::kTooLong) {
      notes_.Add(line, InputProblem::kLineTooLong, std::to_string(kLineLimit));
      return false;
    }
    if (text.find('\0') != std::string_view::npos) {
      notes_.Add(line, InputProblem::kNulByte, std::to_string(text.find('\0') + 1));
      return false;
    }
    if (!Split(line, text)) return false;
    std::string missing;
    const auto columns = FindSeasonColumns(CsvHeader(fields_), prices_, missing);
    if (!columns) {
      notes_.Add(line, InputProblem::kMissingColumn, missing);
      return false;
    }
    // ReadRow reads cells only through columns_, so it depends on this having run first.
    columns_ = *columns;
    file_.columns_found = true;
    file_.has_bet = !columns_.bet.empty();
    file_.has_fair = !columns_.fair.empty();
    file_.has_close = !columns_.close.empty();
    const auto absent = [&](const PriceChoice& choice) {
      notes_.Add(line, InputProblem::kNoPriceColumns, ColumnNames(choice));
    };
    if (!file_.has_bet) absent(prices_.bet);
    if (prices_.fair && !file_.has_fair) absent(*prices_.fair);
    // An absent closing-price column is noted only when the closing choice is not one_per_file.
    if (prices_.close && !file_.has_close && !prices_.close->one_per_file) absent(*prices_.close);
    return true;
  }

  std::string_view Cell(std::optional<std::size_t> column) const { return CellAt(fields_, column); }

  // Text that is not valid UTF-8 is read as Windows-1252 and converted; has_latin_ marks the row
  // so it can be counted.
  std::string Name(std::string_view text) {
    if (IsUtf8(text)) return std::string(text);
    has_latin_ = true;
    return Cp1252ToUtf8(text);
  }

  // Gives each distinct label an index into file_.labels, which starts with "" at index 0, and an
  // empty text maps to 0 without entering the map. With labels {"", "E0"}, a new "E1" gets 2 and
  // "E0" again gets 1.
  std::uint32_t LabelOf(std::string text) {
    if (text.empty()) return 0;
    const auto [at, added] =
        label_index_.try_emplace(text, static_cast<std::uint32_t>(file_.labels.size()));
    if (added) file_.labels.push_back(std::move(text));
    return at->second;
  }

  void ReadRow(int line) {
    if (IsBlankRow(fields_)) return;
    PastMatch match;
    match.line = line;
    // Reset for every row so that a converted name counts only toward the row it appeared in.
    has_latin_ = false;
    match.home = Name(Cell(columns_.home));
    match.away = Name(Cell(columns_.away));
    // Teams are checked before goals, so a row without teams gets only the kMissingTeam note.
    if (match.home.empty() || match.away.empty()) {
      return notes_.Add(line, InputProblem::kMissingTeam, "");
    }
    if (!ReadGoals(Cell(columns_.home_goals), line, notes_, match.home_goals) ||
        !ReadGoals(Cell(columns_.away_goals), line, notes_, match.away_goals)) {
      return;
    }
    const auto date_cell = Cell(columns_.date);
    const auto date = ReadDate(date_cell);
    if (!date) return notes_.Add(line, InputProblem::kBadDate, std::string(date_cell));
    if (date->year < kFirstYear || date->year > kLastYear) {
      return notes_.Add(line, InputProblem::kDateOutOfRange, std::string(date_cell));
    }
    match.date = *date;
    // An empty time cell means no time, leaving kickoff at -1; a present but unreadable one is
    // noted, yet the row is still kept.
    if (const auto time_cell = Cell(columns_.time); !time_cell.empty()) {
      if (const auto time = ReadTime(time_cell)) {
        match.kickoff = *time;
      } else {
        notes_.Add(line, InputProblem::kBadTime, std::string(time_cell));
      }
    }
    const int home_half = DigitsToInt(Cell(columns_.home_half));
    const int away_half = DigitsToInt(Cell(columns_.away_half));
    // The half-time score is kept only when both cells read as counts; a negative result from
    // DigitsToInt for either leaves both halves at -1.
    if (home_half >= 0 && away_half >= 0) {
      match.home_half = home_half;
      match.away_half = away_half;
    }
    const auto country = Cell(columns_.country);
    const auto league = Cell(columns_.league);
    // Country and league are joined with a space only when a country is given, so a file with only
    // League keeps that name alone; with neither, the label is empty and maps to 0.
    match.league =
        LabelOf(Name(std::string(country) + (country.empty() ? "" : " ") + std::string(league)));
    match.season = LabelOf(Name(Cell(columns_.season)));
    match.division = LabelOf(Name(Cell(columns_.division)));
    // A false from any of the three price sets drops the row; ReadPrices has already made its
    // note.
    if (!ReadPrices(fields_, columns_.bet, line, notes_, match.bet) ||
        !ReadPrices(fields_, columns_.fair, line, notes_, match.fair) ||
        !ReadPrices(fields_, columns_.close, line, notes_, match.close)) {
      return;
    }
    // Only kept rows are counted, and the line of the first one is where the note at the end of
    // Read is placed.
    if (has_latin_ && latin_rows_++ == 0) first_latin_line_ = line;
    file_.matches.push_back(std::move(match));
  }

  SeasonFile& file_;
  const PriceSources& prices_;
  // Built from file_, which works because file_ is declared before this member and so is
  // initialised first.
  SeasonNotes notes_{file_.name, file_.notes};
  SeasonColumns columns_{};
  std::vector<std::string> fields_;
  // Maps label text to its index in file_.labels, so each distinct label is stored once per file.
  std::unordered_map<std::string, std::uint32_t> label_index_;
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
  // Copies the text into a string stream and reads it with no cancel flag.
  std::istringstream in{std::string(text)};
  return ReadSeasonFile(std::move(name), in, prices);
}

}  // namespace kavero
