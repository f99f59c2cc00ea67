#pragma once
// The run report kept on disk, one line per page, for reading after the fact:
// the local time, the page's address, the reason and the match, tab-separated.
#include <string>

#include "base/language.h"
#include "base/page_report.h"

namespace kavero {

// A new run starts the file afresh, later actions add to it. The folder is
// made when missing; a file that cannot be written is passed over.
void WriteReportLog(const std::string& path, const PageReport& report, Language language,
                    bool new_run);

}  // namespace kavero
