#pragma once
// Why a page failed, in the words of either interface language (UTF-8): the
// window's status line and report, the log file and kavero-run's messages
// all say it the same way.
#include <string>

#include "base/language.h"
#include "base/page_report.h"

namespace kavero {

std::string ReasonWords(const PageProblem& problem, Language language);
// The history file's line in the run report: `detail` is the store's own words.
std::string HistoryNotSavedWords(const std::string& detail, Language language);

}  // namespace kavero
