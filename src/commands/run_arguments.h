#pragma once
// kavero-run's command line: what the run is asked to do, and its --help.
#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/language.h"

namespace kavero::commands {

struct RunArguments {
  Language language = Language::kEnglish;
  bool statistics = true;
  bool go_total_all = true;
  bool publish = true;
  std::string save_path;  // "" leaves "saves.txt" alone
  // How long to wait for another kavero-run to end before giving up.
  std::chrono::seconds wait{600};
  std::optional<std::string> site;       // the bookmaker, instead of the built-in address
  std::optional<std::string> publisher;  // the publisher, instead of the built-in address
  bool help = false;
};

// The exit statuses, as --help lists them.
enum Exit : int {
  kCompleted = 0,
  kLineNotRead = 1,
  kBadArguments = 2,
  kHistoryNotKept = 3,
  kGaveUpWaiting = 4,
};

// The arguments after the program's name; a string says what is wrong with them.
std::variant<RunArguments, std::string> ReadRunArguments(const std::vector<std::string>& arguments);

std::string RunHelpText(std::string_view bookmaker_site, std::string_view publishing_server);

}  // namespace kavero::commands
