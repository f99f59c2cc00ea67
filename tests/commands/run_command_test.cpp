// kavero-run as a user's schedule starts it: a process with no display and
// no Qt settings, against the loopback site, in a data folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/fixture_site.h"

// This is the POSIX list of the process's environment strings, copied into each started command.
extern char** environ;

namespace kavero::testing {
namespace {

// status is the exit code, or -1 when the process did not exit normally. ended is taken after both
// outputs have closed and the process has been reaped.
struct Finished {
  int status = -1;
  std::string out, err;
  std::chrono::steady_clock::time_point ended;
};

// A started kavero-run; Finish collects what it wrote and how it ended.
class Command {
 public:
  // Starts the program with this process's environment, minus the display, Qt, data-home and
  // locale variables. It then adds XDG_DATA_HOME set to data_home and LC_ALL=C, so each run keeps
  // its files in the test's own folder.
  Command(const std::vector<std::string>& arguments, const std::filesystem::path& data_home) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string variable = *entry;
      // No display and nothing for Qt: a timer's or cron's environment.
      for (const char* dropped : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                  "XDG_DATA_HOME=", "LC_ALL=", "LANG="}) {
        // rfind at 0 is a prefix test; the goto skips copying any variable that starts with a
        // dropped name.
        if (variable.rfind(dropped, 0) == 0) goto next;
      }
      environment.push_back(variable);
    next:;
    }
    environment.push_back("XDG_DATA_HOME=" + data_home.string());
    environment.push_back("LC_ALL=C");
    std::vector<std::string> argv_strings = {KAVERO_RUN_PROGRAM};
    argv_strings.insert(argv_strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    // argv and envp point into argv_strings and environment, so those vectors must stay unchanged
    // until posix_spawn has returned.
    for (std::string& s : argv_strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : environment) envp.push_back(s.data());
    envp.push_back(nullptr);

    int out[2], err[2];
    // O_CLOEXEC stops the pipe descriptors from being inherited as they are. The child gets only
    // the copies that dup2 places on 1 and 2, and dup2 clears the close-on-exec flag on those
    // copies.
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write ends; otherwise read would never see end of file and Finish
    // would wait out the poll timeout.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }

  // Drains both pipes together, so the child never blocks on one full pipe while the other is
  // being read. It then reaps the child with waitpid.
  Finished Finish() {
    Finished finished;
    pollfd fds[] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    std::string* texts[] = {&finished.out, &finished.err};
    int open = 2;
    // If neither pipe gives anything for 120 seconds, the loop stops, but waitpid below still
    // waits for the child.
    while (open > 0 && poll(fds, 2, 120'000) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
        if (got > 0) {
          texts[i]->append(buffer, static_cast<std::size_t>(got));
        } else {
          // A read of 0 (end of file) or -1 (error) closes that pipe and drops it from the poll
          // set by setting its fd to -1.
          close(fds[i].fd);
          fds[i].fd = -1;
          --open;
        }
      }
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    finished.ended = std::chrono::steady_clock::now();
    // A child ended by a signal also gives -1.
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
};

// Gives the local date as dd.mm.yyyy, the form the site lists matches under.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

class RunCommandTest : public ::testing::Test {
 protected:
  // Each test gets its own data folder, named from the process id and the test name. It also gets
  // a site with two matches today, of which only the first has a statistics page, so the second
  // one gets 404.
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() /
            ("kavero-run-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(home_);
    site_.matches = {{Today(), "A", "B", "stat/1.html"}, {Today(), "C", "D", "stat/2.html"}};
    site_.pages["/stat/1.html"] = WorkedExamplePage();
  }
  void TearDown() override {
    server_.Stop();
    std::filesystem::remove_all(home_);
  }

  void StartSite() {
    site_.Serve(server_);
    server_.Start();
  }
  Finished Run(std::vector<std::string> arguments) {
    // Both the site and the publisher point at the loopback server.
    arguments.insert(arguments.end(), {"--site", server_.base(), "--publisher", server_.base()});
    return Command(arguments, home_).Finish();
  }
  // The run's files lie in the kavero folder under the XDG_DATA_HOME that Command sets.
  std::string ReadData(const std::string& name) const {
    std::ifstream file(home_ / "kavero" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path home_;  // the XDG_DATA_HOME of the runs
  FixtureSite site_;
  LoopbackServer server_;
};

TEST_F(RunCommandTest, ARunWithoutADisplayReadsGoesTotalAllAndKeepsTheHistory) {
  StartSite();
  const Finished run = Run({});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2 matches, 1 read, 1 not read, history kept\n");
  // The page that failed, on standard error and in the run report.
  const std::string failed = server_.base() + "stat/2.html: status 404 (C - D)";
  EXPECT_NE(run.err.find(failed), std::string::npos) << run.err;
  EXPECT_NE(ReadData("run-report.log").find(server_.base() + "stat/2.html\tstatus 404\tC - D"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(home_ / "kavero" / "history.sqlite"));
  // Go Total All read every statistics page again after the run.
  int reads = 0;
  // Counts the GETs of the one statistics page: one during the run and one more from Go Total All.
  for (const std::string& target : site_.Targets()) reads += target == "GET /stat/1.html";
  EXPECT_EQ(reads, 2);
  EXPECT_FALSE(site_.Requested("/kavero/")) << "English publishes nothing";
  EXPECT_FALSE(std::filesystem::exists(home_ / "kavero" / "saves.txt"));
}

TEST_F(RunCommandTest, ARussianRunPublishesTodayAndSavesOnlyWhenAsked) {
  StartSite();
  const Finished run = Run({"--language", "ru", "--no-statistics"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2 matches, indicators not computed, history kept\n");
  ASSERT_EQ(site_.Posts().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(home_ / "kavero" / "saves.txt"));

  // Once the site says today is published, the next Russian run posts nothing. It still writes the
  // save file asked for.
  site_.today_published = true;
  const std::string saves = (home_ / "day.txt").string();
  EXPECT_EQ(Run({"--language=ru", "--no-statistics", "--save", saves}).status, 0);
  EXPECT_EQ(site_.Posts().size(), 1u) << "already published";
  EXPECT_TRUE(std::filesystem::exists(saves));
  EXPECT_EQ(Run({"--language=ru", "--no-publish", "--no-statistics"}).status, 0);
  EXPECT_EQ(site_.Posts().size(), 1u);
}

TEST_F(RunCommandTest, ALineThatCannotBeReadEndsWith1AndBadArgumentsWith2) {
  // The test expects the connection to port 1 on loopback to be refused, so the line cannot be
  // read and the run ends with 1.
  const Finished refused = Command({"--site", "http://127.0.0.1:1/", "--publisher",
                                    "http://127.0.0.1:1/", "--no-statistics"},
                                   home_)
                               .Finish();
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out.rfind("line not read", 0), 0u) << refused.out;
  EXPECT_NE(refused.err.find("connection refused"), std::string::npos) << refused.err;

  const Finished bad = Command({"--language", "de"}, home_).Finish();
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("--language is en or ru"), std::string::npos) << bad.err;

  const Finished help = Command({"--help"}, home_).Finish();
  EXPECT_EQ(help.status, 0);
  // "  3  " checks that the help's exit-status list includes 3.
  for (const char* listed : {"--language", "--no-statistics", "--no-publish", "--save", "--wait",
                             "--site", "--publisher", "Exit status", "  3  "}) {
    EXPECT_NE(help.out.find(listed), std::string::npos) << listed;
  }
}

TEST_F(RunCommandTest, AHistoryThatCannotBeKeptEndsWith3) {
  StartSite();
  // A folder where the history file belongs: no file can be opened there.
  std::filesystem::create_directories(home_ / "kavero" / "history.sqlite");
  const Finished run = Run({"--no-statistics"});
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(run.out, "2 matches, indicators not computed, history not kept\n");
}

// The first run is held up on its statistics page: a second run that may wait
// runs after it, one that may not gives up and says why.
TEST_F(RunCommandTest, TwoRunsNeverOverlap) {
  std::atomic<bool> first_is_reading = false;
  // Only the first request for the page sleeps for 2 seconds, and exchange makes sure only one
  // request sees false. That holds up the first run while its lock is taken.
  server_.server().Get("/stat/1.html", [&](const httplib::Request&, httplib::Response& response) {
    if (!first_is_reading.exchange(true)) std::this_thread::sleep_for(std::chrono::seconds(2));
    response.set_content(WorkedExamplePage(), "text/html");
  });
  StartSite();
  const std::vector<std::string> addresses = {"--site", server_.base(), "--publisher",
                                              server_.base()};
  std::vector<std::string> first_arguments = addresses;
  first_arguments.push_back("--no-go-total-all");
  // The first run skips Go Total All, so only its first read hits the delay.
  Command first(first_arguments, home_);
  while (!first_is_reading) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::vector<std::string> impatient = addresses;
  impatient.insert(impatient.end(), {"--wait", "0"});
  // With --wait 0 and the first run still reading, this run gives up at once with status 4 and
  // prints nothing on standard output.
  const Finished gave_up = Command(impatient, home_).Finish();
  EXPECT_EQ(gave_up.status, 4);
  EXPECT_EQ(gave_up.out, "");
  EXPECT_NE(gave_up.err.find("giving up"), std::string::npos) << gave_up.err;

  std::vector<std::string> patient = addresses;
  patient.insert(patient.end(), {"--wait", "120"});
  Command second(patient, home_);
  Finished first_run;
  // Both runs are collected at the same time so that neither blocks on an unread pipe. This also
  // lets each ended time be taken as its own run finishes.
  std::thread collect([&] { first_run = first.Finish(); });
  const Finished second_run = second.Finish();
  collect.join();
  EXPECT_EQ(first_run.status, 0) << first_run.err;
  EXPECT_EQ(second_run.status, 0) << second_run.err;
  EXPECT_EQ(second_run.out, "2 matches, 1 read, 1 not read, history kept\n");
  // Each one's output closes as it ends: the second ended after the first.
  EXPECT_GE(second_run.ended, first_run.ended);
}

}  // namespace
}  // namespace kavero::testing
