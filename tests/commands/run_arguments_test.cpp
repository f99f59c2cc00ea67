// kavero-run's command line: what each option asks for, and what is refused.
#include "commands/run_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace kavero::commands {
namespace {

TEST(RunArgumentsTest, TheDefaultsAreAnEnglishRunWithGoTotalAllAndNoFile) {
  // With no arguments, every field keeps its default.
  const auto read = ReadRunArguments({});
  ASSERT_TRUE(std::holds_alternative<RunArguments>(read));
  const RunArguments& run = std::get<RunArguments>(read);
  EXPECT_EQ(run.language, Language::kEnglish);
  EXPECT_TRUE(run.statistics);
  EXPECT_TRUE(run.go_total_all);
  EXPECT_TRUE(run.publish);
  EXPECT_EQ(run.save_path, "");
  EXPECT_FALSE(run.site);
}

TEST(RunArgumentsTest, EveryOptionIsTakenInEitherSpelling) {
  // Mixes the "--name value" spelling with the "--name=value" spelling.
  const auto read = ReadRunArguments({"--language", "ru", "--no-statistics", "--no-go-total-all",
                                      "--no-publish", "--save=/tmp/day.txt", "--wait", "3",
                                      "--site", "http://a:1/", "--publisher=https://b/"});
  ASSERT_TRUE(std::holds_alternative<RunArguments>(read)) << std::get<std::string>(read);
  const RunArguments& run = std::get<RunArguments>(read);
  EXPECT_EQ(run.language, Language::kRussian);
  EXPECT_FALSE(run.statistics);
  EXPECT_FALSE(run.go_total_all);
  EXPECT_FALSE(run.publish);
  EXPECT_EQ(run.save_path, "/tmp/day.txt");
  // wait is a duration counted in whole seconds, as the refused "2s" and "-1" show.
  EXPECT_EQ(run.wait.count(), 3);
  EXPECT_EQ(run.site, "http://a:1/");
  EXPECT_EQ(run.publisher, "https://b/");
}

// When an argument is refused, the variant holds the message as a string instead of RunArguments.
TEST(RunArgumentsTest, WrongArgumentsAreRefusedWithTheirReason) {
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"--language", "de"}, "--language is en or ru"},
      {{"--language"}, "--language needs a value"},
      {{"--wait", "-1"}, "--wait takes whole seconds"},
      {{"--wait", "2s"}, "--wait takes whole seconds"},
      {{"--site", "ftp://host/"}, "--site takes a base address"},
      {{"--publisher", "http://host"}, "--publisher takes a base address"},
      {{"--save="}, "--save needs a file"},
      {{"--no-publish=yes"}, "--no-publish takes no value"},
      {{"ru"}, "unknown argument \"ru\""},
  };
  for (const auto& c : cases) {
    const auto read = ReadRunArguments(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.reason;
    // rfind at position 0 checks only that the message starts with the reason, so further text may
    // follow it.
    EXPECT_EQ(std::get<std::string>(read).rfind(c.reason, 0), 0u) << std::get<std::string>(read);
  }
}

}  // namespace
}  // namespace kavero::commands
