#pragma once
// The language in force, its two word tables (content words and UI words), number and duration texts in that
// language, and its font.
//
// The language in force is, in order: the language chosen for this run on the command line (never stored), the
// player's stored choice in the settings file, and the device rule (traditional or simplified Chinese get the
// traditional texts, every other device English; Japanese is only ever chosen by the player).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/LanguageRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/render/RenderText.h"
#include "presentation/localization/LanguageDataType.h"
#include "presentation/localization/SystemLanguage.h"

namespace qv {

class SpreadsheetDataManager;

class LanguageManager : public SceneSingleton<LanguageManager> {
 public:
  static constexpr int SecondsSuffixStringId = 1;
  static constexpr int MinutesSuffixStringId = 2;
  static constexpr int HoursSuffixStringId = 3;
  static constexpr int DaysSuffixStringId = 4;
  // UI text ids of the names of Japan, English and ChinaTw.
  static constexpr std::array<int, 3> LanguageStringIdArray{101, 102, 103};
  static const std::array<std::string, 3> LanguageDataTypeSheetList;
  static const std::array<std::string, 3> UILanguageDataTypeSheetList;

  void Awake() override;

  // The language in force, evaluated afresh on every call.
  static LanguageDataType GetDeviceLanguageDataType();
  // Loads the tables, the unit suffixes, the font and the Chinese-characters flag of the language in force.
  LanguageDataType UpdateLang();

  // Word of a content text id (story lines, names and descriptions of master-data rows).
  std::string getWord(int id) const;
  // Word of a UI text id (labels, buttons, dialog texts, formats).
  std::string GetWordUI(int id) const;
  // The same word read in place, for a text written again and again (valid until the tables are loaded again).
  const std::string& WordUIInPlace(int id) const;
  std::string ToLanguageName(LanguageDataType type) const;

  // Whole-number text of a huge number: myriad units in Japanese and Chinese, unit suffixes in English.
  std::string ToLocalizeInt(const InfiniteFloat& value) const;
  // Duration text with the language's unit words; a unit whose flag is off folds into the next smaller one.
  std::string ToLocalizedTimeString(float seconds, bool useSeconds = true, bool useMinutes = true, bool useHours = true,
                                    bool useDays = true, bool isFull = false) const;
  // Count-down text with the language's unit words.
  std::string ToLocalizedTimerString(float seconds, bool isFull = true) const;

  bool IsChineseCharacters() const { return isChineseCharacters; }
  const std::shared_ptr<platform::Font>& Font() const { return font; }
  const std::vector<LanguageData>& LangDatalist() const { return langDatalist; }
  const std::vector<LanguageData>& UILangDatalist() const { return uiLangDatalist; }

  // ---- Where the language comes from (set at start-up; tests set their own) ----
  // The language picked for this run (the command line's choice); it wins over the stored choice and is never
  // written. Nothing: the stored choice and the device rule.
  static void SetRunLanguage(std::optional<LanguageDataType> language);
  static std::optional<LanguageDataType> RunLanguage();
  // The device's system language; an empty function restores the environment's.
  static void SetSystemLanguageSource(std::function<SystemLanguage()> source);
  // The master data the word sheets are read from; null restores the game's.
  static void SetSheetSource(SpreadsheetDataManager* sheets);

 private:
  std::vector<LanguageData> LoadSheet(const std::string& sheetName) const;

  std::vector<LanguageData> langDatalist;
  std::vector<LanguageData> uiLangDatalist;
  bool isChineseCharacters = false;
  std::string secondsSuffix, minutesSuffix, hoursSuffix, daysSuffix;
  std::shared_ptr<platform::Font> font;
};

}  // namespace qv
