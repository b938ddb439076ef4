#include <gtest/gtest.h>

#include "app/Options.h"

using qv::app::ParseOptions;

TEST(Options, DefaultsAndEveryOptionParse) {
  auto plain = ParseOptions({});
  ASSERT_TRUE(plain.options);
  EXPECT_FALSE(plain.options->headless);
  EXPECT_EQ(plain.options->seconds, 120.0);

  auto all = ParseOptions({"--headless", "--seconds", "30", "--autoplay", "--data-dir", "/tmp/q", "--seed", "42",
                           "--language", "zh-Hant", "--orientation", "landscape", "--window", "1136x640",
                           "--screenshot", "out.png"});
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
}

TEST(Options, BadInputNamesTheOptionAndExitsTwo) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--seconds", "-3"}, "--seconds"},
      {{"--seconds", "abc"}, "--seconds"},
      {{"--language", "fr"}, "--language"},
      {{"--orientation", "sideways"}, "--orientation"},
      {{"--window", "big"}, "--window"},
      {{"--window", "0x100"}, "--window"},
      {{"--seed", "x"}, "--seed"},
      {{"--frobnicate"}, "--frobnicate"},
  };
  for (auto& [args, name] : cases) {
    auto result = ParseOptions(args);
    EXPECT_FALSE(result.options) << name;
    EXPECT_EQ(result.exitCode, 2) << name;
    auto firstLine = result.error.substr(0, result.error.find('\n'));
    EXPECT_NE(firstLine.find(name), std::string::npos) << firstLine;
    EXPECT_NE(result.error.find("Usage"), std::string::npos) << name;
  }
}

TEST(Options, HelpListsEveryOptionAndVersionPrintsTheAppVersion) {
  auto help = ParseOptions({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (auto* name : {"--headless", "--seconds", "--autoplay", "--data-dir", "--seed", "--language", "--orientation",
                     "--window", "--screenshot", "--version", "--help"})
    EXPECT_NE(help.output.find(name), std::string::npos) << name;
  auto version = ParseOptions({"--version"});
  EXPECT_EQ(version.output, "quorvane 1.7.0\n");
}
