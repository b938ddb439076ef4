/*
 * Checks the command-line parser by calling ParseOptions with argument lists and reading the
 * result it returns. A successful parse fills options; a usage error leaves it empty and sets
 * exitCode 2 with text in error, while --help leaves it empty with exitCode 0 and text in output.
 * The tests therefore assert options before dereferencing it, and stream error so that a refused
 * list shows its reason. The wording of errors and help is pinned too, by substrings, so changing
 * a message or a limit in the parser means changing the tables here.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using qv::app::ParseOptions;

TEST(Options, DefaultsAndEveryOptionParse) {
  // An empty list is a valid command line, not an error: a windowed run with a limit of 120
  // seconds.
  auto plain = ParseOptions({});
  ASSERT_TRUE(plain.options);
  EXPECT_FALSE(plain.options->headless);
  EXPECT_EQ(plain.options->seconds, 120.0);

  // The options go in together, each value as the argument after its name, so a parser that
  // consumed one argument too many or too few would spoil the options that follow.
  auto all =
      ParseOptions({"--headless", "--seconds", "30", "--autoplay", "--data-dir", "/tmp/q", "--seed", "42", "--language",
                    "zh-Hant", "--orientation", "landscape", "--window", "1136x640", "--screenshot", "out.png"});
  ASSERT_TRUE(all.options) << all.error;
  auto& o = *all.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.seconds, 30.0);
  EXPECT_EQ(o.dataDir, "/tmp/q");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.language, "zh-Hant");
  EXPECT_EQ(o.orientation, "landscape");
  EXPECT_EQ(o.windowWidth, 1136);
  EXPECT_EQ(o.windowHeight, 640);
  EXPECT_EQ(o.screenshot, "out.png");

  // The codes are compared as text: "012345" has to keep its leading zero, which a number would
  // lose.
  auto transfer =
      ParseOptions({"--server-dir", "/tmp/s", "--transfer-upload", "--transfer-code", "012345", "--transfer-pass",
                    "678901", "--gift-code", "PR1", "--operator-gift", "PR2=7_5", "--operator-flag", "abc=-2"});
  ASSERT_TRUE(transfer.options) << transfer.error;
  EXPECT_EQ(transfer.options->serverDir, "/tmp/s");
  EXPECT_TRUE(transfer.options->transferUpload);
  EXPECT_EQ(transfer.options->transferCode, "012345");
  EXPECT_EQ(transfer.options->transferPass, "678901");
  EXPECT_EQ(transfer.options->giftCode, "PR1");
  // The operator entries arrive as whole strings in a vector; "PR2=7_5" is not split at its equals
  // sign here.
  EXPECT_EQ(transfer.options->operatorGifts, (std::vector<std::string>{"PR2=7_5"}));
  EXPECT_EQ(transfer.options->operatorFlags, (std::vector<std::string>{"abc=-2"}));
}

// A usage error is one line naming the option (with the allowed range and the value given), then a pointer
// to --help; never the whole help.
TEST(Options, BadInputIsOneLineNamingTheOptionAndExitsTwo) {
  // args is the command line to refuse; says holds fragments that must all appear in the first
  // line of the error, in any order.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> says;
  };
  // Several rows sit just past a limit: 1000000001 is one above 1e9, 8193 one above 8192, and
  // 18446744073709551616 one above the largest unsigned 64-bit value. Others are forms that common
  // number parsers accept, such as 0x10, inf, nan and +5, and must be refused here.
  const std::vector<Case> cases = {
      {{"--seconds", "-3"}, {"--seconds", "-3"}},
      {{"--seconds", "abc"}, {"--seconds", "abc"}},
      {{"--seconds", "0"}, {"--seconds", "greater than 0"}},
      {{"--seconds", "1e308"}, {"--seconds", "at most 1e9", "1e308"}},
      {{"--seconds", "1000000001"}, {"at most 1e9"}},
      {{"--seconds", "0x10"}, {"--seconds", "0x10"}},
      {{"--seconds", "inf"}, {"--seconds", "inf"}},
      {{"--seconds", "nan"}, {"--seconds", "nan"}},
      {{"--language", "fr"}, {"--language"}},
      {{"--orientation", "sideways"}, {"--orientation"}},
      {{"--window", "big"}, {"--window", "big"}},
      {{"--window", "0x100"}, {"--window", "0x100"}},
      {{"--window", "5x5"}, {"--window", "160 to 8192", "5x5"}},
      {{"--window", "640x8193"}, {"--window", "640x8193"}},
      {{"--window", "99999999999x640"}, {"--window"}},
      {{"--seed", "x"}, {"--seed", "x"}},
      {{"--seed", "-1"}, {"--seed", "-1", "18446744073709551615"}},
      {{"--seed", "18446744073709551616"}, {"--seed", "18446744073709551616"}},
      {{"--seed", "+5"}, {"--seed"}},
      {{"--transfer-code", "12345", "--transfer-pass", "123456"}, {"--transfer-code", "6 digits"}},
      {{"--transfer-code", "12345a", "--transfer-pass", "123456"}, {"--transfer-code"}},
      {{"--transfer-code", "123456"}, {"--transfer-code and --transfer-pass go together"}},
      {{"--transfer-pass", "123456"}, {"--transfer-code and --transfer-pass go together"}},
      // A flag takes no value, in any form.
      {{"--headless=3"}, {"--headless takes no value", "--headless=3"}},
      {{"--headless=true"}, {"--headless takes no value", "--headless=true"}},
      {{"--autoplay="}, {"--autoplay takes no value"}},
      {{"--seed", "1", "--autoplay=0"}, {"--autoplay takes no value", "--autoplay=0"}},
      {{"--help=1"}, {"--help takes no value"}},
      {{"--version=2"}, {"--version takes no value"}},
      {{"--frobnicate"}, {"unknown option --frobnicate"}},
      {{"a", "b", "c"}, {"unexpected arguments a b c"}},
      {{"--headless", "stray"}, {"unexpected argument stray"}},
      // After "--" nothing is an option any more: the game takes no other arguments.
      {{"--", "--seed", "3"}, {"unexpected arguments --seed 3"}},
      {{"x", "--", "y"}, {"unexpected arguments x y"}},
  };
  // The trace prints the arguments of the failing row, since all rows share the same assertions.
  for (const auto& c : cases) {
    std::string shown;
    for (auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    auto result = ParseOptions(c.args);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.output.empty());
    // Without a newline, find gives npos and firstLine becomes the whole error; the last check of
    // the loop then fails because nothing is left for the pointer to --help.
    auto firstLine = result.error.substr(0, result.error.find('\n'));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(firstLine.rfind("quorvane: ", 0), 0u) << firstLine;
    for (auto& text : c.says) EXPECT_NE(firstLine.find(text), std::string::npos) << firstLine;
    // Compared whole rather than searched, so any extra line after the pointer fails.
    EXPECT_EQ(result.error.substr(firstLine.size()), "\nRun 'quorvane --help' for the list of options.\n");
  }
}

// The limits are inclusive: 160, 8192, 1e9 and the largest 64-bit seed are accepted. Zero seconds
// is refused in the table above, so the low end uses 0.5. Width and height swap between the two
// calls, which puts each side at both of its limits.
TEST(Options, ValuesAtTheEdgesOfTheirRangesAreTaken) {
  auto low = ParseOptions({"--seconds", "0.5", "--seed", "0", "--window", "160x8192"});
  ASSERT_TRUE(low.options) << low.error;
  EXPECT_EQ(low.options->seconds, 0.5);
  EXPECT_EQ(low.options->seed, 0u);
  EXPECT_EQ(low.options->windowWidth, 160);
  EXPECT_EQ(low.options->windowHeight, 8192);

  auto high = ParseOptions({"--seconds", "1e9", "--seed", "18446744073709551615", "--window", "8192x160"});
  ASSERT_TRUE(high.options) << high.error;
  EXPECT_EQ(high.options->seconds, 1e9);
  EXPECT_EQ(high.options->seed, 18446744073709551615u);
  EXPECT_EQ(high.options->windowWidth, 8192);

  // The value may also be joined to the name with an equals sign, and a fraction needs no digit
  // before its point: ".25" gives 0.25.
  auto forms = ParseOptions({"--seconds=.25", "--window=800x600"});
  ASSERT_TRUE(forms.options) << forms.error;
  EXPECT_EQ(forms.options->seconds, 0.25);
  EXPECT_EQ(forms.options->windowWidth, 800);
  EXPECT_EQ(forms.options->windowHeight, 600);
  EXPECT_FALSE(forms.options->seed);

  // A lone "--" ends the options and leaves nothing over.
  auto ended = ParseOptions({"--headless", "--"});
  ASSERT_TRUE(ended.options) << ended.error;
  EXPECT_TRUE(ended.options->headless);
}

TEST(Options, HelpListsEveryOptionAndVersionPrintsTheAppVersion) {
  auto help = ParseOptions({"--help"});
  // No options although nothing went wrong, so a caller has to look at exitCode to tell help from
  // an error.
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (auto* name : {"--headless", "--seconds", "--autoplay", "--data-dir", "--seed", "--language", "--orientation",
                     "--window", "--screenshot", "--version", "--help"})
    EXPECT_NE(help.output.find(name), std::string::npos) << name;
  auto version = ParseOptions({"--version"});
  EXPECT_EQ(version.output, "quorvane 1.7.0\n");
}

// Each option's line of the help says what the option does now (as the README's table of options does).
TEST(Options, TheHelpSaysWhatEachOptionDoes) {
  struct Case {
    const char* option;
    std::vector<std::string> says;
  };
  const std::vector<Case> cases = {
      {"--headless", {"without a window", "virtual clock"}},
      {"--seconds", {"more than 0", "1e9", "default 120"}},
      {"--autoplay", {"play itself", "skips the story", "starts from the title", "declines other dialogs"}},
      {"--data-dir", {"created when missing", "$XDG_DATA_HOME/quorvane", "~/.local/share/quorvane"}},
      {"--seed", {"replayable", "0 to 18446744073709551615"}},
      {"--language", {"ja", "en", "zh-Hant", "zh-Hans"}},
      {"--orientation", {"portrait|landscape", "swaps the --window sides"}},
      {"--window", {"160 to 8192", "640x1136", "headless frame"}},
      {"--screenshot", {"last frame", "faded in"}},
  };
  // One help text serves all rows; each row cuts its own entry out of it.
  const std::string help = ParseOptions({"--help"}).output;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    // The two leading spaces and the trailing space find the place where the option's entry
    // begins, not a mention inside another entry's text.
    const std::size_t start = help.find(std::string("  ") + c.option + " ");
    ASSERT_NE(start, std::string::npos) << help;
    // An entry may wrap over several lines, as it ends only where a new line starts with two
    // spaces and a dash. For the last entry find gives npos, and the oversized length makes substr
    // run to the end of the text.
    const std::string line = help.substr(start, help.find("\n  -", start) - start);  // to the next option
    for (const auto& text : c.says) EXPECT_NE(line.find(text), std::string::npos) << line;
  }
  EXPECT_EQ(help.find("changes nothing"), std::string::npos) << help;
}
