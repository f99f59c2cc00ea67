/*
 * Builds the four backtest controls: three combo boxes filled from constant tables of price
 * choices, and a percent spin box for the threshold. Each combo item shows words in the chosen
 * language but stores the option's name as its data. Settings reads only that stored name, never
 * the visible text. An empty name leaves the matching price source unset in the settings. The
 * threshold is kept in percent on screen and turned back into a fraction when read.
 */
#include "app/dialogs/past_seasons_choices.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <cmath>
#include <string>

#include "app/texts/pick.h"

namespace kavero::app {
namespace {

// A choice of prices: its name as the command's options take it ("" for
// none, or the core's default), and its words.
struct PriceItem {
  const char* name;
  const char* english;
  const char* in_russian;
};
// There is no empty entry here, so a bet price is always named. The first entry is the initial
// choice.
constexpr PriceItem kBetPrices[] = {
    {"average", "Average before the match", "Средние до матча"},
    {"closing", "Average at closing", "Средние при закрытии"},
    {"best", "Best before the match", "Лучшие до матча"},
    {"B365", "Bet365 before the match", "Bet365 до матча"},
    {"PS", "Pinnacle before the match", "Pinnacle до матча"},
};
// The fair chance of the value mark (--fair).
constexpr PriceItem kFairPrices[] = {
    {"", "The window's chance", "Шанс окна"},
    {"P", "Pinnacle before the match", "Pinnacle до матча"},
    {"PC", "Pinnacle at closing", "Pinnacle при закрытии"},
    {"Avg", "Average before the match", "Средние до матча"},
    {"AvgC", "Average at closing", "Средние при закрытии"},
    {"BFE", "Betfair Exchange before the match", "Betfair Exchange до матча"},
    {"BFEC", "Betfair Exchange at closing", "Betfair Exchange при закрытии"},
    {"B365", "Bet365 before the match", "Bet365 до матча"},
};
// The closing prices of the closing-line value (--close).
constexpr PriceItem kClosePrices[] = {
    {"", "Pinnacle, else the average", "Pinnacle, иначе средние"},
    {"PC", "Pinnacle", "Pinnacle"},
    {"AvgC", "Average", "Средние"},
    {"MaxC", "Best", "Лучшие"},
    {"B365C", "Bet365", "Bet365"},
    {"BFEC", "Betfair Exchange", "Betfair Exchange"},
};
// Takes the array by reference so its length is deduced. Each item's `name` becomes the item's
// data, which NameOf reads back.
template <std::size_t kCount>
QComboBox* PriceBox(QWidget* parent, const char* name, const PriceItem (&items)[kCount],
                    Language language) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const PriceItem& item : items) {
    box->addItem(Pick(language, item.english, item.in_russian), QString::fromLatin1(item.name));
  }
  return box;
}

// Reads the current item's stored name, not its translated text.
std::string NameOf(const QComboBox& box) {
  return box.currentData().toString().toStdString();
}

// The value mark's threshold as a fraction, from the box's tenths of a
// percent, so that 5.0 % is 0.05 exactly as the command reads "0.05".
double ThresholdOf(const QDoubleSpinBox& box) {
  // For example, 5.0 gives round(50) / 1000 = 0.05. Rounding to tenths first removes any
  // floating-point error left by the spin box value.
  return std::round(box.value() * 10) / 1000;
}

}  // namespace

PastSeasonsChoices::PastSeasonsChoices(QWidget* parent, Language language)
    : prices(PriceBox(parent, "PastSeasonsPrices", kBetPrices, language)),
      fair(PriceBox(parent, "PastSeasonsFair", kFairPrices, language)),
      close(PriceBox(parent, "PastSeasonsClose", kClosePrices, language)),
      threshold(new QDoubleSpinBox(parent)) {
  fair->setToolTip(Pick(language,
                        "The chance of over 2.5 the value mark judges the prices bet at by: the "
                        "window's own, or a bookmaker's prices with their margin removed",
                        "Шанс больше 2,5, по которому отметка перевеса судит коэффициенты "
                        "ставок: шанс окна или коэффициенты конторы без маржи"));
  close->setToolTip(Pick(language,
                         "The closing prices each bet's closing-line value (CLV) is measured "
                         "against: price × closing fair chance of its side − 1",
                         "Закрывающие коэффициенты, с которыми сравнивается каждая ставка "
                         "(CLV): цена × честный шанс её стороны при закрытии − 1"));
  threshold->setObjectName(QStringLiteral("PastSeasonsThreshold"));
  // The locale sets the separator the box shows and accepts: a comma in Russian, a point in
  // English.
  threshold->setLocale(
      QLocale(language == Language::kRussian ? QLocale::Russian : QLocale::English));
  // The command's range: -1 to 10 as a fraction.
  threshold->setRange(-100, 1000);
  // One decimal matches the tenths that ThresholdOf rounds to.
  threshold->setDecimals(1);
  threshold->setSingleStep(0.5);
  threshold->setSuffix(QStringLiteral("\u00A0%"));
  // kMarkedEdge is a fraction, shown here in percent.
  threshold->setValue(kMarkedEdge * 100);
  threshold->setToolTip(Pick(language,
                             "The value mark marks a side where price × chance − 1 is at least "
                             "this",
                             "Отметка перевеса отмечает сторону, где цена × шанс − 1 не меньше "
                             "этого"));
}

BacktestSettings PastSeasonsChoices::Settings() const {
  BacktestSettings settings;
  PriceSources& sources = settings.prices;
  // Bet prices are dereferenced directly, since every kBetPrices entry is named. Each of those
  // names must therefore be one ChoosePrices recognises.
  sources.bet = *ChoosePrices(NameOf(*prices));
  // The fair and closing sources are assigned only for a named choice. The empty first items leave
  // them as BacktestSettings has them.
  if (const std::string name = NameOf(*fair); !name.empty()) sources.fair = ChoosePrices(name);
  if (const std::string name = NameOf(*close); !name.empty()) sources.close = ChoosePrices(name);
  // Only the one threshold from the spin box is passed on.
  settings.thresholds = {ThresholdOf(*threshold)};
  return settings;
}

}  // namespace kavero::app
