/*
 * Turns kavero-run's argument list into RunArguments, or into one message about the first thing
 * wrong with it, and produces the --help text. Arguments are read left to right. An option that
 * takes a value gets it from "--name=value" or from the next argument, is checked, and then
 * written into the result, so when an option is repeated the last one wins. Reading stops at the
 * first problem, and that message is what the caller prints.
 */
#include "commands/run_arguments.h"

#include <charconv>

namespace kavero::commands {
namespace {

// An address the clients take: "http://host:port/" or "https://…", ending in "/".
bool IsBaseAddress(std::string_view address) {
  const bool scheme = address.starts_with("http://") || address.starts_with("https://");
  return scheme && address.size() > 8 && address.ends_with('/');
}

}  // namespace

std::variant<RunArguments, std::string> ReadRunArguments(
    const std::vector<std::string>& arguments) {
  RunArguments run;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // The options that take a value: "--name value" or "--name=value".
    std::string value;
    // With no '=' present, find returns npos and substr keeps the whole argument as the option.
    const std::size_t equals = name.find('=');
    const std::string option = name.substr(0, equals);
    const bool takes_value = option == "--language" || option == "--save" || option == "--wait" ||
                             option == "--site" || option == "--publisher";
    if (takes_value) {
      if (equals != std::string::npos) {
        value = name.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return option + " needs a value";
      }
    } else if (equals != std::string::npos) {
      return option + " takes no value";
    }

    if (option == "--help" || option == "-h") {
      run.help = true;
    } else if (option == "--no-statistics") {
      run.statistics = false;
    } else if (option == "--no-go-total-all") {
      run.go_total_all = false;
    } else if (option == "--no-publish") {
      run.publish = false;
    } else if (option == "--language") {
      // Only the exact texts "en" and "ru" are accepted. "ru" selects Russian and "en" selects
      // English.
      if (value != "en" && value != "ru") return "--language is en or ru, not \"" + value + "\"";
      run.language = value == "ru" ? Language::kRussian : Language::kEnglish;
    } else if (option == "--save") {
      if (value.empty()) return "--save needs a file";
      run.save_path = value;
    } else if (option == "--wait") {
      long seconds = -1;
      // The whole value must be digits forming a non-negative number. An empty value fails
      // from_chars, and "30s" fails the end check, so "--wait=30" gives 30 seconds and
      // "--wait=30s" is an error.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (error != std::errc() || end != value.data() + value.size() || seconds < 0) {
        return "--wait takes whole seconds, not \"" + value + "\"";
      }
      run.wait = std::chrono::seconds(seconds);
    } else if (option == "--site" || option == "--publisher") {
      if (!IsBaseAddress(value)) {
        std::string problem = option;
        problem += " takes a base address such as http://host:port/, not \"";
        problem += value;
        return problem + "\"";
      }
      (option == "--site" ? run.site : run.publisher) = value;
    } else {
      return "unknown argument \"" + name + "\"";
    }
  }
  return run;
}

// The adjacent literals join into one string. Adding the std::string of each default address then
// builds the text, with the defaults shown inline.
std::string RunHelpText(std::string_view bookmaker_site, std::string_view publishing_server) {
  return "Usage: kavero-run [OPTION]...\n"
         "Runs KAVERO's analysis without a window, as Start and then \"Go Total All\" do:\n"
         "reads the betting line and every match's statistics, keeps the run and its marks\n"
         "in the history, and in Russian publishes today's table.\n"
         "\n"
         "  --language en|ru    the run's language (default en): English names, or Russian\n"
         "                      names and today's table published\n"
         "  --no-statistics     the line only, as with the start panel's box ticked: no\n"
         "                      statistics pass and no \"Go Total All\"\n"
         "  --no-go-total-all   no \"Go Total All\" after the run, so no marks are kept\n"
         "  --no-publish        in Russian, nothing is read again or sent for the publisher\n"
         "  --save FILE         writes the day's table to FILE as \"saves.txt\" is written\n"
         "                      (without it no saved-results file is touched)\n"
         "  --wait SECONDS      how long to wait for another kavero-run to end (default 600)\n"
         "  --site URL          the bookmaker's base address (default " +
         std::string(bookmaker_site) +
         ")\n"
         "  --publisher URL     the publisher's base address (default " +
         std::string(publishing_server) +
         ")\n"
         "  --help              this text\n"
         "\n"
         "Files: the same data folder as the window's ($XDG_DATA_HOME/kavero, by default\n"
         "~/.local/share/kavero): history.sqlite, run-report.log (the run's report, one line\n"
         "per page) and kavero-run.lock, which keeps two runs from overlapping.\n"
         "\n"
         "Output: one summary line on standard output (matches, read, not read, whether\n"
         "the history was kept); each page that failed on standard error with its reason.\n"
         "\n"
         "Exit status:\n"
         "  0  the run completed\n"
         "  1  the betting line could not be read (or the run failed otherwise)\n"
         "  2  bad arguments\n"
         "  3  the history could not be kept\n"
         "  4  another kavero-run held the data folder for longer than --wait\n";
}

}  // namespace kavero::commands
