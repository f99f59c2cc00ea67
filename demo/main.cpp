// kavero-demo-site: a bookmaker, league pages and a publisher on 127.0.0.1,
// generated from a seed, for trying KAVERO without the real sites.
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "options.h"
#include "site.h"
#include "storage_folder.h"
#include "world.h"

namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : executable.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kavero::demo;
  // Bad options print the error and usage to stderr and exit with 2; --help prints the usage and
  // exits with 0.
  const ParsedOptions parsed = ParseOptions({argv + 1, argv + argc});
  if (!parsed.error.empty()) {
    std::cerr << "kavero-demo-site: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  if (parsed.help) {
    std::cout << kUsage;
    return 0;
  }
  const Options& options = parsed.options;
  // The storage folder is made before the site is built, and a failure to make it exits with 1.
  const std::filesystem::path storage = StorageFolder(options.storage, ExecutableFolder());
  std::error_code error;
  std::filesystem::create_directories(storage, error);
  if (error) {
    std::cerr << "kavero-demo-site: cannot create " << storage << ": " << error.message() << "\n";
    return 1;
  }

  WorldOptions world;
  world.seed = options.seed;
  world.matches = options.matches;
  // Without an explicit day, the line is generated for the local calendar date.
  world.today = options.today.value_or(LocalToday());
  DemoSite site(world, storage, {options.latency, &std::cout});

  httplib::Server server;
  site.Register(server);
  // Binding comes first, so a taken port is reported and exits with 1 before the banner is
  // printed; WidenBacklog is called only once the port is bound.
  if (!server.bind_to_port("127.0.0.1", options.port)) {
    std::cerr << "kavero-demo-site: cannot listen on 127.0.0.1:" << options.port
              << " (is the port taken?)\n";
    return 1;
  }
  site.WidenBacklog();
  std::cout << "KAVERO demo site on http://127.0.0.1:" << options.port << "/ (line from "
            << DayText(world.today) << ", " << options.matches << " matches, seed " << options.seed
            << "; published tables in " << storage.string() << ")" << std::endl;
  // listen_after_bind serves requests until the server stops; the exit code is 1 when listening
  // fails.
  return server.listen_after_bind() ? 0 : 1;
}
