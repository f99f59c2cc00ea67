/*
 * Splits comma-separated lines into fields and maps a header's trimmed names to column positions;
 * SplitCsvLine fills a vector reused from line to line, which IsBlankRow and CsvHeader then read.
 */
#include "backtest/csv_fields.h"

#include <algorithm>

#include "base/text_cuts.h"

namespace kavero {

void SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
  // Starts with one empty field, so an empty line gives one empty field and "a," gives two.
  fields.assign(1, std::string());
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
}

bool IsBlankRow(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(),
                     [](const std::string& field) { return Trim(field).empty(); });
}

CsvHeader::CsvHeader(const std::vector<std::string>& names) {
  // emplace does not overwrite, so a repeated trimmed name keeps its first index.
  for (std::size_t i = 0; i < names.size(); ++i) columns_.emplace(Trim(names[i]), i);
}

std::optional<std::size_t> CsvHeader::Find(std::string_view name) const {
  const auto found = columns_.find(std::string(name));
  if (found == columns_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::size_t> CsvHeader::FindAny(std::initializer_list<std::string_view> names) const {
  for (const auto name : names) {
    if (const auto column = Find(name)) return column;
  }
  return std::nullopt;
}

}  // namespace kavero
