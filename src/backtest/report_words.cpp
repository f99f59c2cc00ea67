/*
 * Builds the report's English and Russian word sets, each a function-local static built on first
 * call and handed out by reference. PriceChoiceName translates a price choice by its position in
 * the English list. Fill puts values into the %1 to %9 placeholders of any pattern.
 */
#include "backtest/report_words.h"

namespace kavero {

// The braced values follow ReportWords field by field, so one missing or swapped entry shifts
// every later field. The problems and errors arrays must keep InputProblem and BacktestError
// order, and the first error text is empty. The string_views point at literals, which live for the
// whole program.
const ReportWords& EnglishReportWords() {
  // The date text is split after its escape because a hex escape would otherwise swallow the hex
  // digits of 2100.
  static const ReportWords words{
      Language::kEnglish,
      '.',
      ",",
      "Backtest on past seasons: what the window's marks and chance have been worth",
      "Prices bet at: %1",
      "Fair chance of the value mark: %1's prices, margin removed",
      "Closing prices of the closing-line value (CLV): %1",
      "Files read: %1; matches read: %2",
      "Matches read again (the same division, date and teams) and counted once: %1",
      "Evaluated: %1 (both teams had played four games of the season); not evaluated: %2",
      "With both prices: %1; over 2.5 in %2 of them. Marks, calibration and scores are of these.",
      "Of these without both fair prices (the value mark cannot judge them): %1",
      "Of these without both closing prices (no CLV): %1",
      "Skipped or noted (%1):",
      "%1, line %2: %3",
      "%1: %2",
      " (left out)",
      "; %1 more like it in this file",
      {"the file could not be read (%1)",
       "the file is empty",
       "columns missing: %1",
       "the score \"%1\" is not a number",
       "the date \"%1\" cannot be read",
       "the time \"%1\" cannot be read",
       "a team name is missing",
       "the price \"%1\" is not a number above 1",
       "names are not UTF-8 and were read as Windows-1252 (rows: %1, from this line on)",
       "nothing is there",
       "a link to nothing",
       "a loop of links",
       "not a regular file (a FIFO, device or socket), never opened",
       "not a .csv file",
       "a folder already read (a link back to it)",
       "a line longer than %1 bytes",
       "a field longer than %1 bytes",
       "a NUL byte (byte %1 of the line)",
       "the match %1 again, first read in %2, line %3",
       "the score \"%1\" is above 30 goals",
       "the price \"%1\" is above 1,000",
       "the date \"%1\" is outside 1990\xE2\x80\x93"
       "2100",
       "the prices %1 cannot be one bookmaker's pair (1/over + 1/under far from 1); not used",
       "no columns %1 of the prices asked for; its matches count for the teams' records only"},
      {"", "No usable match was read from the files and folders given.",
       "No file has the prices asked for (columns %1).",
       "No file has the fair prices asked for (columns %1).",
       "No file has the closing prices asked for (columns %1).",
       "No evaluated match has both prices to bet at."},
      "Marks, betting the marked side at these prices (95 % intervals):",
      {"Mark", "Matches", "Side won", "Market", "Return"},
      {"CLV (95 %)", "Beat the close"},
      "%2 \xE2\x89\xA5 %1 (green), over",
      "%2 \xE2\x89\xA4 %1 (red), under",
      "Value mark (edge \xE2\x89\xA5 %1), either side",
      "Value against %2's fair price (edge \xE2\x89\xA5 %1), either side",
      "Blind, every over and under",
      "too few bets",
      "On fewer than 30 bets, or bets that all ended alike, a return's interval is the win rate's "
      "Wilson interval at the bets' mean price.",
      "%3: %1 bets; the window stated an edge of %2 on average for them.",
      "%3: %1 bets; the fair price promised an edge of %2 on average for them.",
      "Calibration of the chance of over 2.5 the window shows:",
      {"Chance", "Predicted", "Observed (95 %)", "Matches"},
      "Scores of the chance of over 2.5 (lower is better):",
      {"", "Brier", "Log loss"},
      "The window's chance",
      "The market's fair chance",
      "The base rate (%1)",
      "(%1 to %2)",
      {"average", "closing", "best", "PC, else AvgC"},
  };
  // The reference stays valid, as the object is static.
  return words;
}

const ReportWords& RussianReportWords() {
  // Same field order as the English set. The price choices keep the English order so that
  // PriceChoiceName can map them by index. The decimal point here is a comma, and the thousands
  // separator an escaped byte pair.
  static const ReportWords words{
      Language::kRussian,
      ',',
      "\xC2\xA0",
      "Проверка на прошлых сезонах: чего стоили отметки и шанс окна",
      "Коэффициенты ставок: %1",
      "Честный шанс для отметки перевеса: по коэффициентам %1 без маржи",
      "Закрывающие коэффициенты для CLV: %1",
      "Прочитано файлов: %1; матчей: %2",
      "Матчей, прочитанных повторно (тот же дивизион, дата и команды) и учтённых один раз: %1",
      "Оценено: %1 (обе команды сыграли по четыре матча сезона); не оценено: %2",
      "С обоими коэффициентами: %1; больше 2,5 в %2 из них. Отметки, калибровка и оценки — по "
      "ним.",
      "Из них без обоих честных коэффициентов (отметка перевеса их не судит): %1",
      "Из них без обоих закрывающих коэффициентов (нет CLV): %1",
      "Пропущено или отмечено (%1):",
      "%1, строка %2: %3",
      "%1: %2",
      " (пропущено)",
      "; ещё таких строк в файле: %1",
      {"файл не читается (%1)",
       "файл пуст",
       "нет столбцов: %1",
       "счёт «%1» — не число",
       "дата «%1» не читается",
       "время «%1» не читается",
       "нет названия команды",
       "коэффициент «%1» — не число больше 1",
       "названия не в UTF-8 и прочитаны как Windows-1252 (строк: %1, начиная с этой)",
       "ничего нет",
       "ссылка в никуда",
       "петля ссылок",
       "не обычный файл (FIFO, устройство или сокет), не открывался",
       "не файл .csv",
       "папка уже прочитана (ссылка на неё)",
       "строка длиннее %1 байт",
       "поле длиннее %1 байт",
       "нулевой байт (байт %1 строки)",
       "матч %1 повторно, впервые прочитан в %2, строка %3",
       "счёт «%1» больше 30 голов",
       "коэффициент «%1» больше 1000",
       "дата «%1» вне 1990\xE2\x80\x93"
       "2100",
       "коэффициенты %1 не могут быть парой одной конторы (1/больше + 1/меньше далеко от 1); "
       "не использованы",
       "нет столбцов %1 запрошенных коэффициентов; матчи файла идут только в записи команд"},
      {"", "Из указанных файлов и папок не прочитано ни одного годного матча.",
       "Ни в одном файле нет запрошенных коэффициентов (столбцы %1).",
       "Ни в одном файле нет запрошенных честных коэффициентов (столбцы %1).",
       "Ни в одном файле нет запрошенных закрывающих коэффициентов (столбцы %1).",
       "Ни у одного оценённого матча нет обоих коэффициентов для ставки."},
      "Отметки: ставка на отмеченную сторону по этим коэффициентам (интервалы 95 %):",
      {"Отметка", "Матчи", "Сторона прошла", "Рынок", "Доход"},
      {"CLV (95 %)", "Лучше закрытия"},
      "%2 \xE2\x89\xA5 %1 (зелёный), больше",
      "%2 \xE2\x89\xA4 %1 (красный), меньше",
      "Отметка перевеса (\xE2\x89\xA5 %1), любая сторона",
      "Перевес над честной ценой %2 (\xE2\x89\xA5 %1), любая сторона",
      "Вслепую, каждое больше и меньше",
      "мало ставок",
      "Меньше 30 ставок или ставки с одним исходом: интервал дохода — интервал Уилсона доли "
      "выигрышей при средней цене ставок.",
      "%3: ставок %1; окно обещало по ним перевес в среднем %2.",
      "%3: ставок %1; честная цена обещала по ним перевес в среднем %2.",
      "Калибровка шанса больше 2,5, который показывает окно:",
      {"Шанс", "Предсказано", "Наблюдалось (95 %)", "Матчи"},
      "Оценки шанса больше 2,5 (меньше — лучше):",
      {"", "Брайер", "Лог. потери"},
      "Шанс окна",
      "Честный шанс рынка",
      "Базовая частота (%1)",
      "(от %1 до %2)",
      {"средние до матча", "средние при закрытии", "лучшие до матча", "PC, иначе AvgC"},
  };
  return words;
}

// Example: "best" is third in the English list, so the Russian words give their third price
// choice. A column prefix matches none and comes back unchanged.
std::string PriceChoiceName(std::string_view name, const ReportWords& words) {
  // In the order of ReportWords::price_choices; the English words are the names.
  const auto& english = EnglishReportWords().price_choices;
  for (std::size_t i = 0; i < english.size(); ++i) {
    if (name == english[i]) return std::string(words.price_choices[i]);
  }
  return std::string(name);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Only meaningful when next is a digit, which the next line checks first.
    const auto index = static_cast<std::size_t>(next - '1');
    // A placeholder with no value, such as %3 given two values, is copied as written, and so are
    // "%0" and a lone '%'.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      // Values are appended, not rescanned, so a "%1" inside a value stays literal.
      out += values[index];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace kavero
