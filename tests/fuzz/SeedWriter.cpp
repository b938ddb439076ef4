// Writes the seed corpora of the fuzz harnesses from the game's own writers: save texts and XML of a new and an
// older record, enciphered texts, store files as the store writes them, the load chain's copies and sheets of
// every row class. Run it as `qv_fuzz_seeds tests/fuzz` after a change of a stored form; the reproducers the
// fuzzers found (repro-*) are kept beside the seeds and never rewritten.

#include <fstream>
#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/JsonHelper.h"
#include "core/masterdata/LanguageRows.h"
#include "core/masterdata/StageRows.h"
#include "core/save/DataContractXml.h"
#include "core/types/StatisticsCategory.h"

using namespace qv;
namespace fs = std::filesystem;

namespace {

// main sets this from its argument before the first Write, which builds its target paths from it.
fs::path root;

// Write("cipher", "sheet", ...) ends up in root/cipher/corpus/seed-sheet. The folder is created
// when absent and a seed of the same name is replaced; the "seed-" prefix keeps these files apart
// from the repro-* ones.
void Write(const std::string& harness, const std::string& name, std::string_view bytes) {
  const fs::path folder = root / harness / "corpus";
  fs::create_directories(folder);
  // Binary mode keeps newlines and control bytes as given, and the temporary stream closes the
  // file at the end of the statement.
  std::ofstream(folder / ("seed-" + name), std::ios::binary) << bytes;
}

// OnDeserialized runs here as the save_text harness runs it on a record it has read.
GameData NewRecord() {
  GameData data = GameDataManager::CreateData();
  data.OnDeserialized();
  return data;
}

// A played record stamped with `version`. Its accessory and companion ids exist in FuzzWorld's
// sheets: companion 1 at level 40 lies between its evolution levels 10 and 50, and its highest
// level, 55, is past both.
GameData OlderRecord(const std::string& version) {
  GameData data = NewRecord();
  data.lastPlayedVersion = version;
  data.stageCount = 120;
  data.clearedStageCount = 119;
  data.reincarnationCount = 2;
  data.reincarnationPoint = InfiniteFloat(3.5f, 4);
  data.reincarnationAccessoryLevelDictionary.Add(1, 12);
  data.reincarnationAccessoryLevelDictionary.Add(2, 3);
  data.companionLevelDictionary.Add(1, 40);
  data.companionMaxLevelDictionary.Add(1, 55);
  data.costumeLevelDictionary.Add(2001, 3);
  data.missionDictionary.Add(4, 7);
  data.receivedAchievementIdList.push_back(3);
  data.statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage), InfiniteFloat(130.0f, 0));
  data.showedCutInList = std::vector<std::string>{"", "Begin1"};
  // The time of the run goes into the record, so seeds made from it can differ between two runs.
  data.planterLevelUpTimeList = {PackedDateTime::Now()};
  data.SetSkillNow(2, 10);
  return data;
}

// Takes the record by value, so PreSerialize works on a copy and the caller's record stays as it
// was.
std::string Xml(GameData data) {
  data.PreSerialize();
  return DataContractXml::DataToXML(data);
}

// The text of a store file after `writes`: the store file of `file`, or the data folder's file `other`.
std::string StoreFileText(VorelStorageFilename file, const std::function<void()>& writes, const char* other = nullptr) {
  auto& world = fuzz::FuzzWorld::Get();
  // Without this, entries and cached values of the previous seed could end up in this one.
  world.ClearStore();
  writes();
  // The text is read from the disk, so `writes` must have stored its values there by the time it
  // returns.
  return platform::ReadFile(other ? world.Folder() / other : fs::path(VorelStorageManager::ToPath(file)));
}

// Builds an input for the sheets harness, which picks the row class by the first byte modulo 10
// and reads the rest as JSON. The selector must match the case for T there, or the rows are read
// as another class.
template <class T>
std::string Sheet(char selector, std::initializer_list<T> rows) {
  nlohmann::json array = nlohmann::json::array();
  for (const T& row : rows) array.push_back(T::Fields().Write(row));
  // The count-and-character constructor keeps a '\0' selector, which a C string would drop.
  return std::string(1, selector) + array.dump();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qv_fuzz_seeds <tests/fuzz folder>\n");
    return 2;
  }
  root = argv[1];
  // The first call sets up the data folder, sheets and game rules, so it comes before the records
  // are made.
  fuzz::FuzzWorld::Get();

  const std::pair<const char*, GameData> records[] = {
      {"new", NewRecord()}, {"from-1.0.6", OlderRecord("1.0.6")}, {"from-1.6.0", OlderRecord("1.6.0")}};
  for (const auto& [name, record] : records) {
    // `record` is const here, so GameDataToString gets a copy it may modify.
    GameData copy = record;
    const std::string text = GameDataManager::GameDataToString(copy);
    Write("save_text", name, text);
    Write("overwrite", name, text);
    // The overwrite harness enciphers an input that starts with '<', so this seed lets the fuzzer
    // mutate readable XML; save_xml takes the same XML directly.
    Write("overwrite", std::string(name) + ".xml", Xml(record));
    Write("save_xml", name, Xml(record));
  }

  Write("cipher", "sheet", TextCipher::Encipher(R"([{"id":1,"word":"Quorvane"}])"));
  // The cipher harness never parses the plain text, so a record cut at 600 bytes is enough.
  Write("cipher", "record", TextCipher::Encipher(Xml(NewRecord()).substr(0, 600)));
  Write("cipher", "empty", TextCipher::Encipher(""));

  Write("store_file", "main", StoreFileText(VorelStorageFilename::Main_Data, [] {
          VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, "GameData", "text \"quoted\" \u00e9");
          VorelStorageManager::Save(VorelStorageFilename::Main_Data, "Count", 42);
        }));
  // The last argument makes StoreFileText return SaveData.json, the file behind DataManager,
  // instead of the main store file.
  Write("store_file", "oldest",
        StoreFileText(
            VorelStorageFilename::Main_Data,
            [] {
              VorelStorageManager::Save(VorelStorageFilename::Main_Data, "Unused", 0);
              DataManager::Save<std::string>("GameData", "old \"record\"");
              DataManager::Save("LowPower", true);
            },
            "SaveData.json"));
  Write("store_file", "playerprefs",
        StoreFileText(
            VorelStorageFilename::Main_Data,
            [] {
              VorelStorageManager::Save(VorelStorageFilename::Main_Data, "Unused", 0);
              platform::PlayerPrefs::SetString("Main_Data?tag=GameData", "line\nbreak\tand tab");
              platform::PlayerPrefs::SetInt("Count", -3);
              platform::PlayerPrefs::SetFloat("Volume", 0.5f);
              // Writes the preferences out before StoreFileText reads playerprefs.txt.
              platform::PlayerPrefs::Save();
            },
            "playerprefs.txt"));
  Write("store_file", "settings", StoreFileText(VorelStorageFilename::Settings_Data, [] {
          VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "Volume", 0.75f);
          VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "IsMute", true);
        }));

  {
    GameData main = OlderRecord("1.6.0");
    GameData backup = NewRecord();
    // The main copy has stage 120 and the backup 130, so a loaded record shows which copy it came
    // from.
    backup.stageCount = 130;
    const std::string mainText = GameDataManager::GameDataToString(main);
    const std::string backupText = GameDataManager::GameDataToString(backup);
    Write("load_chain", "main-only", mainText);
    Write("load_chain", "main-and-backup", mainText + "\n--\n" + backupText);
    // The load_chain harness cuts this into four parts: an unreadable main copy, the backup, an
    // empty part that it skips, and the main text as the oldest generation.
    Write("load_chain", "damaged-main", "not a record\n--\n" + backupText + "\n--\n\n--\n" + mainText);
    // Three separators in a row give three empty parts, so the record lands at index 3, which the
    // harness stores through DataManager.
    Write("load_chain", "oldest-only", "\n--\n\n--\n\n--\n" + backupText);
    Write("load_chain", "xml-main-and-backup", Xml(main) + "\n--\n" + Xml(backup));
    // The cut XML still starts with '<' and is enciphered, so it deciphers well and fails later,
    // in the XML reader.
    Write("load_chain", "xml-damaged-main", Xml(main).substr(0, 900) + "\n--\n" + Xml(backup));
  }

  CostumeData costume;
  costume.id = 2001;
  costume.folderName = "ribbon";
  costume.beginDate = "2024-05-02";
  RecommendCostumeData recommend;
  recommend.id = 1;
  // A date without a year beside one with a year puts both forms into the corpus.
  recommend.beginDate = "12-01";
  recommend.endDate = "2025-01-31";
  ReincarnationAccessoryData accessory;
  accessory.id = 1;
  accessory.levelLimit = 20;
  StageData stage;
  stage.stageCount = 10;
  StageEnemyData stageEnemy;
  stageEnemy.enemiesId = "1001,1002";
  CompanionEvolutionData evolution;
  evolution.id = 11;
  evolution.conditionsString = "10,12";
  Write("sheets", "costume", Sheet('\0', {costume, CostumeData{}}));
  Write("sheets", "recommend", Sheet('\1', {recommend}));
  Write("sheets", "accessory", Sheet('\2', {accessory}));
  Write("sheets", "stage", Sheet('\3', {stage}));
  Write("sheets", "stage-enemy", Sheet('\4', {stageEnemy}));
  Write("sheets", "evolution", Sheet('\5', {evolution}));
  Write("sheets", "quest", Sheet('\6', {QuestData{}}));
  Write("sheets", "language", Sheet('\7', {LanguageData{}}));
  // The escape is octal: '\10' is 8, the case of SubEnemyData, and '\11' below is 9, which falls
  // to the default, CutInData.
  Write("sheets", "sub-enemy", Sheet('\10', {SubEnemyData{}}));
  Write("sheets", "cut-in", Sheet('\11', {CutInData{}}));
  std::printf("seeds written under %s\n", root.c_str());
  return 0;
}
