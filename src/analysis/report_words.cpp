/*
 * Words each page fault's reason, and the history's not-saved notice, in English or Russian. The
 * reason text is what the report log writes between a problem's address and its match.
 */
#include "analysis/report_words.h"

namespace kavero {
namespace {

// Any language other than Russian gets the English words.
std::string Pick(Language language, const char* english, const char* russian) {
  return language == Language::kRussian ? russian : english;
}

}  // namespace

// Only the kStatus and kFailed cases use more of the problem than its fault.
std::string ReasonWords(const PageProblem& problem, Language language) {
  switch (problem.fault) {
    case PageFault::kRefused:
      return Pick(language, "connection refused", "соединение не установлено");
    case PageFault::kNoHost:
      return Pick(language, "server not found", "сервер не найден");
    case PageFault::kTimeOut:
      return Pick(language, "time-out: no answer in time", "время ожидания истекло");
    // A status fault appends the numeric status: a status of 404 gives "status 404".
    case PageFault::kStatus:
      return Pick(language, "status ", "статус ") + std::to_string(problem.status);
    case PageFault::kRedirect:
      return Pick(language, "redirected elsewhere", "перенаправление на другой адрес");
    case PageFault::kTooLarge:
      return Pick(language, "page too large", "страница слишком большая");
    case PageFault::kCutOff:
      return Pick(language, "answer cut off", "ответ оборван");
    // A generic failure carries the problem's own detail text after the prefix.
    case PageFault::kFailed:
      return Pick(language, "failed: ", "ошибка: ") + problem.detail;
    case PageFault::kUtf8LinePage:
      return Pick(language, "the page is UTF-8, a Windows-1251 page was expected",
                  "страница в UTF-8, ожидалась страница в Windows-1251");
    case PageFault::kNoFootballSections:
      return Pick(language, "no football sections in the line menu",
                  "в меню линии нет разделов футбола");
    case PageFault::kNoChampionshipHeading:
      return Pick(language, "no championship heading found",
                  "не найден ни один заголовок чемпионата");
    case PageFault::kNoRecentResults:
      return Pick(language, "no recent results on the statistics page",
                  "на странице статистики нет последних результатов");
    case PageFault::kTeamPageNotUtf8:
      return Pick(language, "the team page is not UTF-8", "страница команды не в UTF-8");
    case PageFault::kTeamRowNotFound:
      return Pick(language, "team row not found on the team page",
                  "строка команды не найдена на странице команды");
    case PageFault::kStopped:
      return Pick(language, "not read: stopped", "не прочитано: остановлено");
  }
  // A fault value outside the listed cases yields an empty string.
  return {};
}

// Puts the detail in parentheses after the notice: the detail "disk full" gives "history was not
// saved (disk full)" in English.
std::string HistoryNotSavedWords(const std::string& detail, Language language) {
  return Pick(language, "history was not saved (", "история не сохранена (") + detail + ")";
}

}  // namespace kavero
