/*
 * Checks how the game settles on a language and how words, numbers and durations come out in it.
 * The plain tests turn locale names, environment variables and command-line options into languages
 * without needing a manager. The fixture tests build on that: a language set for the run beats the
 * stored one, which beats the device's, and a manager loads the words of the one in force when it
 * is created or when UpdateLang is called. A restart is played by resetting the stores, replacing
 * the engine and creating a new manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "LocalizationFixture.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/SystemLanguage.h"

using namespace qv;
using platform::LogCapture;
using platform::LogLevel;
using qv::testing::LocalizationFixture;

namespace {

using LanguageManagerTest = LocalizationFixture;

// For Chinese the script or region decides: TW, HK and Hant are traditional, CN, SG and Hans
// simplified, and a bare zh stays undecided. Encodings after a dot are ignored. The last two cases
// show that the language code must match as a whole, since jav and zhx merely begin like known
// ones.
TEST(SystemLanguage, LocaleNamesByLanguageAndScript) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"ja", SystemLanguage::Japanese},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},
      {"zh.UTF-8", SystemLanguage::Chinese},
      {"en_US.UTF-8", SystemLanguage::Other},
      {"de_DE@euro", SystemLanguage::Other},
      {"C", SystemLanguage::Other},
      {"POSIX", SystemLanguage::Other},
      {"", SystemLanguage::Other},
      {"jav_ID", SystemLanguage::Other},
      {"zhx", SystemLanguage::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.expected) << c.locale;
}

// The variables are read in the order of their precedence: LC_ALL, LC_MESSAGES, LANG; an empty one is skipped.
TEST(SystemLanguage, EnvironmentPrecedence) {
  // The optional keeps a variable that was not set apart from one set to an empty text. The value
  // is copied into a string because the pointer from getenv may stop being valid once setenv is
  // called.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
  for (auto& s : saved)
    if (const char* v = std::getenv(s.name)) s.value = v;
  auto set = [](const char* all, const char* messages, const char* lang) {
    ::setenv("LC_ALL", all, 1);
    ::setenv("LC_MESSAGES", messages, 1);
    ::setenv("LANG", lang, 1);
  };
  set("zh_TW.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8");
  // The three variables name different languages, so the result tells which one was read.
  EXPECT_EQ(SystemLanguageFromEnvironment(), SystemLanguage::ChineseTraditional);
  set("", "ja_JP.UTF-8", "zh_CN.UTF-8");
  EXPECT_EQ(SystemLanguageFromEnvironment(), SystemLanguage::Japanese);
  set("", "", "zh_CN.UTF-8");
  EXPECT_EQ(SystemLanguageFromEnvironment(), SystemLanguage::ChineseSimplified);
  set("", "", "");
  EXPECT_EQ(SystemLanguageFromEnvironment(), SystemLanguage::Other);
  // Puts the process environment back for the tests that follow; a variable that was absent is
  // removed, not left empty. The checks above are EXPECTs, which do not end the test, so this is
  // reached even when one fails.
  for (auto& s : saved) {
    if (s.value)
      ::setenv(s.name, s.value->c_str(), 1);
    else
      ::unsetenv(s.name);
  }
}

// Both Chinese scripts lead to the one Chinese text set. An empty or unknown option gives nullopt
// rather than a default, so the caller can tell that no choice was made.
TEST(SystemLanguage, CommandLineChoices) {
  EXPECT_EQ(LanguageFromOption("ja"), LanguageDataType::Japan);
  EXPECT_EQ(LanguageFromOption("en"), LanguageDataType::English);
  EXPECT_EQ(LanguageFromOption("zh-Hant"), LanguageDataType::ChinaTw);
  EXPECT_EQ(LanguageFromOption("zh-Hans"), LanguageDataType::ChinaTw);
  EXPECT_EQ(LanguageFromOption(""), std::nullopt);
  EXPECT_EQ(LanguageFromOption("fr"), std::nullopt);
}

// Without a stored choice only Chinese in a script gets Chinese texts; Japanese is never chosen from the device.
TEST_F(LanguageManagerTest, DeviceRuleWithoutStoredChoice) {
  struct Case {
    SystemLanguage device;
    LanguageDataType expected;
  };
  const Case cases[] = {
      {SystemLanguage::Japanese, LanguageDataType::English},
      {SystemLanguage::ChineseTraditional, LanguageDataType::ChinaTw},
      {SystemLanguage::ChineseSimplified, LanguageDataType::ChinaTw},
      {SystemLanguage::Chinese, LanguageDataType::English},
      {SystemLanguage::Other, LanguageDataType::English},
  };
  for (const auto& c : cases) {
    // The language is worked out anew on each call, so changing the device value is enough and no
    // manager is needed.
    device = c.device;
    EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), c.expected) << static_cast<int>(c.device);
  }
}

// A first start, from the locale the device reports to the texts the manager loads: Japanese devices start in
// English too (the player picks Japanese in the settings), Traditional Chinese ones in Traditional Chinese.
TEST_F(LanguageManagerTest, FirstStartLanguageFromTheDeviceLocale) {
  struct Case {
    const char* locale;
    LanguageDataType expected;
    const char* languageName;  // UI word 102 or 103 of the loaded sheet
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", LanguageDataType::English, "English"},
      {"zh_TW.UTF-8", LanguageDataType::ChinaTw, "繁體中文"},
      {"en_US.UTF-8", LanguageDataType::English, "English"},
      {"xx_YY", LanguageDataType::English, "English"},
  };
  for (const auto& c : cases) {
    // The source has to be in place before the manager is created, because creation loads the
    // words of the language in force at that moment.
    LanguageManager::SetSystemLanguageSource([&c] { return SystemLanguageFromLocale(c.locale); });
    // Drops the previous case's engine and starts an empty one, so each case has its own manager.
    engine.emplace();
    auto* manager = CreateManager();
    EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), c.expected) << c.locale;
    // Each language is looked up by its own name in its own sheet: id 103 when Chinese is
    // expected, 102 for English.
    EXPECT_EQ(manager->GetWordUI(c.expected == LanguageDataType::ChinaTw ? 103 : 102), c.languageName) << c.locale;
  }
}

TEST_F(LanguageManagerTest, StoredChoiceWinsAndSurvivesARestart) {
  device = SystemLanguage::Japanese;
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::English);
  StoreLanguage(static_cast<int>(LanguageDataType::Japan));
  // Seen at once, without reloading anything.
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::Japan);

  ResetStores();  // a new run reads the settings file afresh
  engine.emplace();
  auto* manager = CreateManager();
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::Japan);
  EXPECT_EQ(manager->getWord(10001), "風の草原");
  // Japanese counts as true here as well as Chinese; English is the one that gives false.
  EXPECT_TRUE(manager->IsChineseCharacters());
}

// An out-of-range number is treated as no stored choice, so the device rule applies and gives
// Chinese here.
TEST_F(LanguageManagerTest, StoredValueOutsideTheLanguagesFallsBackWithOneWarning) {
  device = SystemLanguage::ChineseTraditional;
  for (int bad : {3, -1, 42}) {
    // Starting from fresh stores lets each bad value give its own warning.
    ResetStores();
    StoreLanguage(bad);
    LogCapture log;
    EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::ChinaTw) << bad;
    EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::ChinaTw) << bad;
    auto* manager = CreateManager();
    EXPECT_EQ(manager->GetWordUI(103), "繁體中文");
    // Two lookups and the creation of a manager have happened by now, yet the warning is logged
    // once.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u) << bad;
    engine.emplace();
  }
}

TEST_F(LanguageManagerTest, RunChoiceWinsOverTheStoredOneAndIsNotWritten) {
  StoreLanguage(static_cast<int>(LanguageDataType::English));
  LanguageManager::SetRunLanguage(LanguageDataType::Japan);
  auto* manager = CreateManager();
  EXPECT_EQ(manager->getWord(10002), "どんぐりの森");
  // Dropping the loaded stores makes the next Load read the file, so it shows what was really
  // written and not a value held in memory.
  ResetStores();
  EXPECT_EQ(VorelStorageManager::Load<int>(VorelStorageFilename::Settings_Data, Const::LanguageDataTypeTag),
            static_cast<int>(LanguageDataType::English));
  // Passing nullopt withdraws the choice for the run, and the stored English is in force again.
  LanguageManager::SetRunLanguage(std::nullopt);
  EXPECT_EQ(LanguageManager::GetDeviceLanguageDataType(), LanguageDataType::English);
}

TEST_F(LanguageManagerTest, UpdateLangLoadsTheLanguageInForce) {
  auto* manager = CreateManager();
  EXPECT_EQ(manager->getWord(10001), "Breezy Meadow");
  EXPECT_FALSE(manager->IsChineseCharacters());
  // An ASSERT, because the font is dereferenced on the next line.
  ASSERT_TRUE(manager->Font());
  EXPECT_EQ(manager->Font()->Name(), "Fonts/calibri");

  StoreLanguage(static_cast<int>(LanguageDataType::ChinaTw));
  EXPECT_EQ(manager->getWord(10001), "Breezy Meadow");  // words change only when asked to
  EXPECT_EQ(manager->UpdateLang(), LanguageDataType::ChinaTw);
  EXPECT_EQ(manager->getWord(10001), "微風草原");
  EXPECT_EQ(manager->GetWordUI(10001), "每發攻擊力：{0}");
  EXPECT_TRUE(manager->IsChineseCharacters());
  EXPECT_EQ(manager->Font()->Name(), "Fonts/CangErJinKai01-9128-W03-4");
  // Language names come from the loaded sheet, so with Chinese loaded even Japanese and English
  // are named in Chinese.
  EXPECT_EQ(manager->ToLanguageName(LanguageDataType::Japan), "日語");
  EXPECT_EQ(manager->ToLanguageName(LanguageDataType::English), "英語");
}

// An id missing from the table asked gives a blank and one error line; the other table is never consulted,
// even where it holds the id.
TEST_F(LanguageManagerTest, MissingIdGivesABlankAndOneErrorLine) {
  auto* manager = CreateManager();
  {
    // Each capture lives in its own block, so it sees the lines of one lookup alone.
    LogCapture log;
    EXPECT_EQ(manager->getWord(1), " ");  // 1 is a UI word only
    // The whole log is compared, so an extra line of any level would fail too. The blank returned
    // above is a single space, not an empty string.
    EXPECT_EQ(log.Lines(), (std::vector<platform::LogLine>{{LogLevel::Error, "ID:1の言語データが参照できません"}}));
  }
  {
    LogCapture log;
    EXPECT_EQ(manager->GetWordUI(10002), " ");  // 10002 is a content word only
    EXPECT_EQ(log.Lines(),
              (std::vector<platform::LogLine>{{LogLevel::Error, "ID:10002のUI言語データが参照できません"}}));
  }
  // The same id means different things in the two tables.
  EXPECT_EQ(manager->getWord(10001), "Breezy Meadow");
  EXPECT_EQ(manager->GetWordUI(10001), "Damage per shot: {0}");
}

TEST_F(LanguageManagerTest, MissingSheetLeavesTheTableEmptyWithAnError) {
  // The sheet is removed before the manager exists, since creating the manager is what reads it.
  std::filesystem::remove(folder / "Data" / (Const::LangEnglishDataSheet + ".txt"));
  LogCapture log;
  auto* manager = CreateManager();
  auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 gives 0 exactly when the text begins with this phrase, so the rest of
  // the message is left open.
  EXPECT_EQ(errors[0].rfind("The word sheet LangEnglishData could not be read", 0), 0u) << errors[0];
  EXPECT_EQ(manager->getWord(10001), " ");
  // The UI sheet is a separate file and still loads, so its words are unaffected.
  EXPECT_EQ(manager->GetWordUI(15002), "Stage {0}");
}

// English steps by thousands: 12345 / 1000 gives 12.3K. Japanese and Chinese step by ten
// thousands: 12345 / 10000 gives 1.2万, and 1.5 * 10^9 is 15.0 times 億 (10^8). Numbers below the
// first step are written bare.
TEST_F(LanguageManagerTest, WholeNumbersPerLanguage) {
  struct Case {
    LanguageDataType language;
    InfiniteFloat value;
    const char* expected;
  };
  const Case cases[] = {
      {LanguageDataType::English, InfiniteFloat(123), "123"},
      {LanguageDataType::English, InfiniteFloat(12345), "12.3K"},
      {LanguageDataType::English, InfiniteFloat(1.5f, 9), "1.5B"},
      {LanguageDataType::Japan, InfiniteFloat(12345), "1.2万"},
      {LanguageDataType::Japan, InfiniteFloat(1.5f, 9), "15.0億"},
      {LanguageDataType::ChinaTw, InfiniteFloat(12345), "1.2万"},
      {LanguageDataType::ChinaTw, InfiniteFloat(123), "123"},
  };
  for (const auto& c : cases) {
    StoreLanguage(static_cast<int>(c.language));
    engine.emplace();
    auto* manager = CreateManager();
    EXPECT_EQ(manager->ToLocalizeInt(c.value), c.expected) << ToString(c.language) << " " << c.value.ToString();
  }
}

TEST_F(LanguageManagerTest, DurationsUseTheLanguageWordsAndFoldDisabledUnits) {
  StoreLanguage(static_cast<int>(LanguageDataType::Japan));
  auto* manager = CreateManager();
  // Comes to 183907 seconds, which a float still holds exactly.
  const float twoDaysAndABit = 2 * 86400 + 3 * 3600 + 5 * 60 + 7;
  // The leading unit is written without padding and those after it with two digits.
  EXPECT_EQ(manager->ToLocalizedTimeString(twoDaysAndABit), "2日03時間05分07秒");
  EXPECT_EQ(manager->ToLocalizedTimeString(3600), "1時間");
  // The last flag keeps the zero units after the first one shown; without it, as above, they are
  // dropped. Days are left out either way, as they come before the first unit with a value.
  EXPECT_EQ(manager->ToLocalizedTimeString(3600, true, true, true, true, true), "1時間00分00秒");
  // Only minutes and seconds: the days and hours are counted as minutes.
  EXPECT_EQ(manager->ToLocalizedTimeString(twoDaysAndABit, true, true, false, false), "3065分07秒");
  StoreLanguage(static_cast<int>(LanguageDataType::English));
  // The words in use stay Japanese until UpdateLang loads the stored English ones.
  manager->UpdateLang();
  EXPECT_EQ(manager->ToLocalizedTimeString(90), "1m30s");
  // Hours are switched off here while days stay on: 7260 s is less than a day, so all of it is
  // counted as 121 minutes, and the zero seconds are dropped.
  EXPECT_EQ(manager->ToLocalizedTimeString(7200 + 60, true, true, false, true), "121m");
}

}  // namespace
