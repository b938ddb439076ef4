/*
 * Works out which language is in force and keeps that language's words, font and number style
 * ready. GetDeviceLanguageDataType asks the process-wide sources and the settings file; UpdateLang
 * turns the answer into loaded tables, and the word, number and duration methods read what was
 * loaded. A changed source or stored choice therefore shows in the static lookup at once, but in
 * the texts only after UpdateLang runs again. Word lookups before the first load find empty tables
 * and give a logged blank.
 */
#include "presentation/localization/LanguageManager.h"

#include <exception>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/numbers/FloatExtentions.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"

namespace qv {

namespace {

// One set serves the whole process and lives outside the manager, so the sources can be set, and
// the language looked up, before a manager exists.
struct LanguageSources {
  std::optional<LanguageDataType> runLanguage;
  std::function<SystemLanguage()> systemLanguage;
  SpreadsheetDataManager* sheets = nullptr;
  std::optional<int> warnedStoredValue;  // a bad stored value is reported once, not at every lookup
};

LanguageSources& Sources() {
  static LanguageSources sources;
  return sources;
}

SystemLanguage DeviceSystemLanguage() {
  auto& source = Sources().systemLanguage;
  return source ? source() : SystemLanguageFromEnvironment();
}

// Nothing means that the device rule decides: there is no entry, it fails to load, or its number
// lies outside 0 to 2. A standard exception from the storage ends here instead of reaching whoever
// asked for the language.
std::optional<LanguageDataType> StoredLanguage() {
  auto file = VorelStorageFilename::Settings_Data;
  int stored = 0;
  try {
    if (!VorelStorageManager::Exists(file, Const::LanguageDataTypeTag)) return std::nullopt;
    stored = VorelStorageManager::Load<int>(file, Const::LanguageDataTypeTag);
  } catch (const std::exception& e) {
    platform::Log::Warning("The stored language could not be read, the device language applies: {}", e.what());
    return std::nullopt;
  }
  auto language = ToLanguageDataType(stored);
  // An empty optional differs from every int, so the first bad value is logged. A stored 7 read
  // twice logs once; 7 and then 9 logs both, as just the latest is remembered.
  if (!language && Sources().warnedStoredValue != stored) {
    platform::Log::Warning("The stored language {} is none of the game's languages; the device language applies",
                           stored);
    Sources().warnedStoredValue = stored;
  }
  return language;
}

std::size_t Index(LanguageDataType type) { return static_cast<std::size_t>(type); }

}  // namespace

const std::array<std::string, 3> LanguageManager::LanguageDataTypeSheetList{
    Const::LangJapanDataSheet, Const::LangEnglishDataSheet, Const::LangChineseTraditionaldDataSheet};
const std::array<std::string, 3> LanguageManager::UILanguageDataTypeSheetList{
    Const::UILangJapanDataSheet, Const::UILangEnglishDataSheet, Const::UILangChineseTraditionaldDataSheet};

void LanguageManager::Awake() {
  if (CheckInstance()) return;
  UpdateLang();
}

LanguageDataType LanguageManager::GetDeviceLanguageDataType() {
  if (Sources().runLanguage) return *Sources().runLanguage;
  if (auto stored = StoredLanguage()) return *stored;
  // Japanese and Chinese without a known script or region both take the default: "zh" gives
  // English, while "zh_CN" gives ChinaTw.
  switch (DeviceSystemLanguage()) {
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::ChineseSimplified:
      return LanguageDataType::ChinaTw;
    default:
      return LanguageDataType::English;
  }
}

LanguageDataType LanguageManager::UpdateLang() {
  LanguageDataType index = GetDeviceLanguageDataType();
  font = platform::Font::Load("Fonts/" + Const::LanguageFontArray[Index(index)]);
  langDatalist = LoadSheet(LanguageDataTypeSheetList[Index(index)]);
  uiLangDatalist = LoadSheet(UILanguageDataTypeSheetList[Index(index)]);
  // The suffixes are looked up in uiLangDatalist, so they must follow its load; read earlier, they
  // would keep the previous language's words.
  secondsSuffix = GetWordUI(SecondsSuffixStringId);
  minutesSuffix = GetWordUI(MinutesSuffixStringId);
  hoursSuffix = GetWordUI(HoursSuffixStringId);
  daysSuffix = GetWordUI(DaysSuffixStringId);
  isChineseCharacters = index == LanguageDataType::Japan || index == LanguageDataType::ChinaTw;
  return index;
}

std::vector<LanguageData> LanguageManager::LoadSheet(const std::string& sheetName) const {
  SpreadsheetDataManager& sheets = Sources().sheets ? *Sources().sheets : SpreadsheetDataManager::Instance();
  std::vector<LanguageData> rows;
  try {
    for (const auto& row : sheets.GetBaseDataList<LanguageData>(sheetName)) rows.push_back(*row);
  } catch (const std::exception& e) {
    // Without its sheet every word of the table reads as a blank, each miss logged.
    platform::Log::Error("The word sheet {} could not be read: {}", sheetName, e.what());
  }
  return rows;
}

std::string LanguageManager::getWord(int id) const {
  for (const auto& row : langDatalist)
    if (row.id == id) return row.word;
  platform::Log::Error("ID:{}の言語データが参照できません", id);
  return " ";
}

std::string LanguageManager::GetWordUI(int id) const { return WordUIInPlace(id); }

// Gives a reference into uiLangDatalist, which UpdateLang replaces, so it must not be kept across
// a reload. The blank for a missing id is static so that its reference outlives the call.
const std::string& LanguageManager::WordUIInPlace(int id) const {
  for (const auto& row : uiLangDatalist)
    if (row.id == id) return row.word;
  platform::Log::Error("ID:{}のUI言語データが参照できません", id);
  static const std::string missing = " ";
  return missing;
}

std::string LanguageManager::ToLanguageName(LanguageDataType type) const {
  // Stops Count (3) and stray casts before they index past the three name ids. English (1) reads
  // id 102, worded in the language now loaded.
  auto language = ToLanguageDataType(static_cast<int>(type));
  if (!language) {
    platform::Log::Error("No language has the number {}", static_cast<int>(type));
    return " ";
  }
  return GetWordUI(LanguageStringIdArray[Index(*language)]);
}

std::string LanguageManager::ToLocalizeInt(const InfiniteFloat& value) const {
  return isChineseCharacters ? value.ToChineseNumeralsInt() : value.ToStringInt(1, 3);
}

std::string LanguageManager::ToLocalizedTimeString(float seconds, bool useSeconds, bool useMinutes, bool useHours,
                                                   bool useDays, bool isFull) const {
  static const std::string none;
  return FloatExtentions::ToTimeString(seconds, useSeconds ? secondsSuffix : none, useMinutes ? minutesSuffix : none,
                                       useHours ? hoursSuffix : none, useDays ? daysSuffix : none, isFull);
}

std::string LanguageManager::ToLocalizedTimerString(float seconds, bool isFull) const {
  return FloatExtentions::ToTimerString(seconds, secondsSuffix, minutesSuffix, hoursSuffix, daysSuffix, isFull);
}

void LanguageManager::SetRunLanguage(std::optional<LanguageDataType> language) { Sources().runLanguage = language; }
std::optional<LanguageDataType> LanguageManager::RunLanguage() { return Sources().runLanguage; }

void LanguageManager::SetSystemLanguageSource(std::function<SystemLanguage()> source) {
  Sources().systemLanguage = std::move(source);
}

// The pointer is not owned: the sheets must outlive every UpdateLang that reads from them.
void LanguageManager::SetSheetSource(SpreadsheetDataManager* sheets) { Sources().sheets = sheets; }

}  // namespace qv
