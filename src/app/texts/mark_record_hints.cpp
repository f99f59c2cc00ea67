/*
 * Builds hints stating how each mark did on real matches, using figures parsed once from the
 * compiled-in mark records text. MarkLine writes one sentence per mark: the header, the comparison
 * sign and threshold, the colour, how often over 2.5 happened, the market's expectation and the
 * return from betting the marked side. StepMarkRecordHint pairs an indicator's green over line and
 * red under line. ValueMarkRecordHint sets the value mark against all recorded matches. Russian
 * gets comma decimals and Russian digit grouping; English gets dots.
 */
#include "app/texts/mark_record_hints.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "app/mark_records_text.h"
#include "app/texts/pick.h"
#include "backtest/mark_records_file.h"
#include "marks/indicators.h"
#include "results/general_format.h"

namespace kavero::app {
namespace {

const MarkRecords& Records() {
  // The text is parsed on the first call only. If reading fails, the logic_error propagates and
  // the static stays uninitialised, so the next call tries again.
  static const MarkRecords records = [] {
    const auto read = ReadMarkRecords(kMarkRecordsText);
    if (!read) throw std::logic_error("data/mark-records.txt cannot be read");
    return *read;
  }();
  return records;
}

const MarkFigures& FiguresOf(MarkRow mark) {
  // The MarkRow's numeric value is used directly as the index into the parsed marks.
  return Records().marks[static_cast<std::size_t>(mark)];
}

char Separator(Language language) {
  return language == Language::kRussian ? ',' : '.';
}

QString Count(int value, Language language) {
  return QLocale(language == Language::kRussian ? QLocale::Russian : QLocale::English)
      .toString(value);
}

QString WholePercent(double share) {
  // Rounds to the nearest whole percent: 0.537 gives "54 %".
  return QString::number(std::lround(share * 100)) + QStringLiteral(" %");
}

// "(seasons 2009-10 to 2024-25, 5 leagues)"
QString Where(Language language) {
  const MarkRecords& records = Records();
  return (language == Language::kRussian ? QStringLiteral("(сезоны с %1 по %2, лиг: %3)")
                                         : QStringLiteral("(seasons %1 to %2, %3 leagues)"))
      .arg(QString::fromStdString(records.first_season),
           QString::fromStdString(records.last_season))
      .arg(records.leagues);
}

QString Threshold(double value, Language language) {
  const QString text = QString::fromStdString(FormatGeneral(std::abs(value), Separator(language)));
  // The absolute value is formatted and a true minus sign is put in front, so negative thresholds
  // never show an ASCII hyphen.
  return value < 0 ? QStringLiteral("−") + text : text;
}

QString MarkLine(MarkRow mark, const QString& header, double threshold, Language language) {
  const MarkFigures& figures = FiguresOf(mark);
  const bool over = MarkOf(mark).side == BetSide::kOver;
  // The red marks bet under; the line still says how often over happened.
  const double over_share = over ? figures.won : 1 - figures.won;
  // For an under mark both shares are flipped. A won share of 0.6 means over happened in 40 % of
  // its matches, and the market share is reversed the same way.
  const double market_over = over ? figures.market : 1 - figures.market;
  const QString pattern =
      Pick(language,
           QStringLiteral("%1 %2 %3 (%4): over 2.5 in %5 of %6 real matches %7; the market "
                          "expected %8; betting %9 on all of them returned %10"),
           QStringLiteral("%1 %2 %3 (%4): больше 2,5 в %5 из %6 настоящих матчей %7; рынок "
                          "ожидал %8; ставка на %9 во всех них принесла %10"));
  // The first arg call fills %1 to %9 in order; the second fills %10, the lowest placeholder left.
  return pattern
      .arg(header, over ? QStringLiteral("≥") : QStringLiteral("≤"), Threshold(threshold, language),
           over ? Pick(language, QStringLiteral("green"), QStringLiteral("зелёный"))
                : Pick(language, QStringLiteral("red"), QStringLiteral("красный")),
           WholePercent(over_share), Count(figures.matches, language), Where(language),
           WholePercent(market_over),
           over ? Pick(language, QStringLiteral("over"), QStringLiteral("больше"))
                : Pick(language, QStringLiteral("under"), QStringLiteral("меньше")))
      .arg(SignedPercent(figures.returned, Separator(language)));
}

}  // namespace

QString StepMarkRecordHint(const Indicator& indicator, Language language) {
  const std::string_view label = indicator.Label(language);
  // A string_view carries no terminating zero, so its size is passed explicitly.
  const QString header = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  // The green line pairs the over row with green_from, and the red line pairs the under row with
  // red_up_to, under the same header.
  return MarkLine(RowOf({indicator.rule, BetSide::kOver}), header, indicator.thresholds.green_from,
                  language) +
         QLatin1Char('\n') +
         MarkLine(RowOf({indicator.rule, BetSide::kUnder}), header, indicator.thresholds.red_up_to,
                  language);
}

QString ValueMarkRecordHint(Language language) {
  const MarkFigures& value = FiguresOf(MarkRow::kValue);
  const char separator = Separator(language);
  const QString pattern = Pick(
      language,
      QStringLiteral(
          "On real football this mark almost never shows: on %1 of %2 real matches %3, "
          "and only at prices that left the bookmaker no margin (at most %4); betting the "
          "marked side returned %5, too few bets to tell"),
      QStringLiteral("На настоящем футболе эта отметка почти не встречается: %1 из %2 настоящих "
                     "матчей %3, и только при коэффициентах, не оставлявших букмекеру маржи (не "
                     "более %4); ставки на отмеченную сторону принесли %5 — слишком мало ставок, "
                     "чтобы судить"));
  // The value mark's match count is set against the total matches of the records. The highest
  // margin and the return are shown signed, with one decimal.
  return pattern.arg(Count(value.matches, language), Count(Records().matches, language),
                     Where(language), SignedPercent(Records().value_highest_margin, separator),
                     SignedPercent(value.returned, separator));
}

}  // namespace kavero::app
