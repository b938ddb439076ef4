/*
 * Drives the save record through loading, version conversion, saving and transfer, with its copies
 * held in the stores and files under the fixture's folder. A typical test builds a record with
 * Record or OldRecord, turns it into stored text with Text, puts that into one or more copies and
 * calls ResetCaches, so that the next GameData() has to load from storage instead of returning the
 * record in memory. The outcome is read from the loaded record, the captured log, the warnings
 * sent and the failures the fixture collects. The order of store, reset, capture and load
 * therefore matters throughout.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <fstream>

#include "core/SaveManagerFixture.h"
#include "core/save/DataContractXml.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/io/SaveWriter.h"

using namespace qv;
namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
namespace PlayerPrefs = platform::PlayerPrefs;

namespace {

// Lines of the level that contain `part`.
std::size_t CountContaining(const LogCapture& log, LogLevel level, std::string_view part) {
  std::size_t n = 0;
  // A line counts once however often it contains the part, so an expected count of 1 means one
  // logged line.
  for (const auto& text : log.Texts(level)) n += text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// What a test puts into one stored copy.
constexpr int kAbsent = 0;
constexpr int kDamaged = -1;         // a text that does not decipher
constexpr int kNotARecord = -2;      // a text that deciphers to something other than a record
constexpr int kUnreadableFile = -3;  // main copy only: the store file itself is not valid
constexpr int kDuplicateKey = -4;    // a record whose stored map holds a key twice
constexpr int kBadVersion = -5;      // a record whose version text does not parse

// Starts from a new record, so members not set here hold what CreateData and OnDeserialized leave.
// An empty version keeps the one CreateData gave, which is the running version; pass a version to
// make the record look older.
GameData Record(int stage, int cleared = 0, int reincarnations = 0, std::string version = "") {
  GameData data = GameDataManager::CreateData();
  data.OnDeserialized();
  data.stageCount = stage;
  data.clearedStageCount = cleared;
  data.reincarnationCount = reincarnations;
  if (!version.empty()) data.lastPlayedVersion = version;
  return data;
}

// Takes the record by value, so the caller's record stays as it was whatever the conversion to
// text does to its argument.
std::string Text(GameData data) { return GameDataManager::GameDataToString(data); }

// Turns one entry of a copies array into the text to store. The markers are negative and zero
// means absent, so a real stage must be positive. kUnreadableFile has no branch here: WriteCopies
// handles it for the main copy, and in another slot it would end up as a record with stage -3.
std::string CopyText(int content) {
  if (content == kDamaged) return "not a save record";
  if (content == kNotARecord) return TextCipher::Encipher("<GameData>unfinished");
  if (content == kDuplicateKey) {
    std::string xml = TextCipher::Decipher(Text(Record(50)));
    const std::string entry = "<KVOii><Key>-1</Key><Value>-1</Value></KVOii>";
    // The entry goes in directly before its first occurrence, so the map holds key -1 twice. The
    // entry must exist in the text, since insert throws when find returns npos. Stage 50 lies
    // above the backup's 5 in the chain cases, so accepting this record by mistake would show in
    // the loaded stage.
    xml.insert(xml.find(entry), entry);
    return TextCipher::Encipher(xml);
  }
  if (content == kBadVersion) return Text(Record(50, 0, 0, "1.x.0"));
  return Text(Record(content));
}

// Writes the six copies: main, main backup, previous generation (it has no reader in this build, so it stays
// absent), previous-generation backup, oldest generation, oldest-generation backup.
void WriteCopies(const fs::path& folder, const std::array<int, 6>& copies) {
  const std::string& tag = Const::GameDataTag;
  // The broken text is written straight to the file, because saving through the store would
  // produce a valid file around a damaged record. That is a different failure: ExistsClashed here,
  // DeserializeFailed there.
  if (copies[0] == kUnreadableFile) {
    platform::WriteFileAtomically(folder / "Main_Data.vorel", "{\"target\":[");
  } else if (copies[0] != kAbsent) {
    VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, tag, CopyText(copies[0]));
  }
  // The two stores use keys that differ by an underscore: Main_Data is the current generation,
  // MainData the previous one. Mixing them up would put the copy at another place in the load
  // order.
  if (copies[1] != kAbsent) PlayerPrefs::SetString("Main_Data?tag=GameData", CopyText(copies[1]));
  if (copies[3] != kAbsent) PlayerPrefs::SetString("MainData?tag=GameData", CopyText(copies[3]));
  if (copies[4] != kAbsent) DataManager::Save<std::string>(tag, CopyText(copies[4]));
  if (copies[5] != kAbsent) PlayerPrefs::SetString("SaveData?tag=GameData", CopyText(copies[5]));
  PlayerPrefs::Save();
}

struct ChainCase {
  const char* name;
  // Same order as WriteCopies takes them, which is also the order of the states joined in a
  // warning. Index 2 must stay 0, because WriteCopies never writes it.
  std::array<int, 6> copies;
  int stage;  // stage of the record loaded; 1 for a new record
  std::vector<std::string> warnings;
  bool held;  // no copy could be read: the new record is held back from saving
};

// A warning joins the states met before the copy that was used. With only the previous-generation
// backup present, three places are empty first, which gives NoFile_NoFile_NoFile and stage 7.
// Reaching the oldest backup sends a second warning that also includes its own state. "Old" means
// a later copy was further on than the main one: 3 against 4 loads 4, while 3 against 3 keeps the
// main copy without a warning. A held save needs at least one damaged copy; finding no copies at
// all is a normal first start.
const std::vector<ChainCase> kChainCases = {
    {"NoCopyAnywhere", {0, 0, 0, 0, 0, 0}, 1, {}, false},
    {"MainDamagedBackupFine", {kDamaged, 5, 0, 0, 0, 0}, 5, {"DeserializeFailed"}, false},
    {"MainNotARecordBackupFine", {kNotARecord, 5, 0, 0, 0, 0}, 5, {"DeserializeFailed"}, false},
    {"MainFileUnreadableBackupFine", {kUnreadableFile, 5, 0, 0, 0, 0}, 5, {"ExistsClashed"}, false},
    {"MainMapWithAKeyTwiceBackupFine", {kDuplicateKey, 5, 0, 0, 0, 0}, 5, {"DeserializeFailed"}, false},
    {"MainVersionUnparseableBackupFine", {kBadVersion, 5, 0, 0, 0, 0}, 5, {"DeserializeFailed"}, false},
    {"MainVersionUnparseableNothingElse", {kBadVersion, 0, 0, 0, 0, 0}, 1, {}, true},
    {"OnlyPreviousGenerationBackup", {0, 0, 0, 7, 0, 0}, 7, {"NoFile_NoFile_NoFile"}, false},
    {"OnlyOldestGeneration", {0, 0, 0, 0, 8, 0}, 8, {"NoFile_NoFile_NoFile_NoFile"}, false},
    {"BackupMoreAdvanced", {3, 4, 0, 0, 0, 0}, 4, {"Old"}, false},
    {"BackupEqualStage", {3, 3, 0, 0, 0, 0}, 3, {}, false},
    {"BackupBehind", {5, 3, 0, 0, 0, 0}, 5, {}, false},
    {"BackupMissingOldestMoreAdvanced", {3, 0, 0, 0, 6, 0}, 6, {"Old"}, false},
    {"BackupMissingOldestBehind", {6, 0, 0, 0, 3, 0}, 6, {}, false},
    {"OnlyOldestBackup",
     {0, 0, 0, 0, 0, 9},
     9,
     {"NoFile_NoFile_NoFile_NoFile_NoFile", "NoFile_NoFile_NoFile_NoFile_NoFile_Succeeded"},
     false},
    {"OnlyOldestBackupDamaged",
     {0, 0, 0, 0, 0, kDamaged},
     1,
     {"NoFile_NoFile_NoFile_NoFile_NoFile_DeserializeFailed"},
     true},
    {"MainDamagedNothingElse", {kDamaged, 0, 0, 0, 0, 0}, 1, {}, true},
    {"EveryCopyDamaged",
     {kDamaged, kNotARecord, 0, kDamaged, kNotARecord, kDamaged},
     1,
     {"DeserializeFailed_DeserializeFailed_NoFile_DeserializeFailed_DeserializeFailed_DeserializeFailed"},
     true},
};

class LoadChain : public SaveManagerFixture, public ::testing::WithParamInterface<ChainCase> {};

// Runs once for each row of kChainCases and checks the loaded record, the sent warnings, the
// logged warnings and the held state together, so that they cannot drift apart.
TEST_P(LoadChain, KeepsTheRightCopyWithItsWarnings) {
  const ChainCase& c = GetParam();
  WriteCopies(folder, c.copies);
  // Must come after the copies are written and before GameData(), or the load could answer from
  // what is still in memory.
  ResetCaches();
  LogCapture log;

  const GameData& data = GameDataManager::GameData();

  EXPECT_EQ(data.stageCount, c.stage);
  // Holds for every row: a new record starts with the running version, and a loaded one is given
  // it.
  EXPECT_EQ(data.lastPlayedVersion, platform::Application::Version());
  EXPECT_EQ(LoadWarnings(), c.warnings);
  std::vector<std::string> logged;
  for (const auto& text : log.Texts(LogLevel::Warning)) {
    // Searching backwards from position 0 tests for the prefix alone. The prefix is 14 characters
    // long, so substr(14) leaves the joined states, comparable with the texts that were sent.
    if (text.rfind("Load Worning :", 0) == 0) logged.push_back(text.substr(14));
  }
  EXPECT_EQ(logged, c.warnings);
  EXPECT_EQ(GameDataManager::IsSaveHeld(), c.held);
  // The player is told exactly when saving is held, and once per load.
  EXPECT_EQ(loadFailures.size(), c.held ? 1u : 0u);
  EXPECT_TRUE(GameDataManager::IsLoaded());
}

// The row's name becomes part of the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Copies, LoadChain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A higher stage alone does not make a copy more advanced. The backup has stage 9 against 3, but 9
// cleared stages against 10, so the main copy stays and no "Old" warning is sent.
TEST_F(SaveManagerFixture, MoreAdvancedCopyNeedsNoFewerClearedStagesAndReincarnations) {
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(Record(3, 10, 2)));
  VorelStorageManager::SaveBackup(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(Record(9, 9, 2)));
  ResetCaches();
  EXPECT_EQ(GameDataManager::GameData().stageCount, 3);
  EXPECT_TRUE(LoadWarnings().empty());
}

TEST_F(SaveManagerFixture, UnreadableCopiesAreSetAsideAndNeverOverwrittenUntilThePlayerStartsOver) {
  WriteCopies(folder, {kDamaged, kNotARecord, 0, 0, 0, kDamaged});
  // Read before the load, so that the file set aside and the value left in place can both be
  // compared with the exact text that was stored.
  const std::string backupText = PlayerPrefs::GetString("Main_Data?tag=GameData");
  ResetCaches();

  GameData& data = GameDataManager::GameData();
  ASSERT_EQ(loadFailures.size(), 1u);
  const auto& failure = loadFailures[0];
  // There is one state for each of the six places, but files and errors only for the three copies
  // that were present and could not be read. The files follow the load order: main first, then the
  // main backup.
  EXPECT_EQ(failure.states.size(), 6u);
  ASSERT_EQ(failure.setAsideFiles.size(), 3u);
  EXPECT_EQ(platform::ReadFile(failure.setAsideFiles[0]), "not a save record");
  EXPECT_EQ(platform::ReadFile(failure.setAsideFiles[1]), backupText);
  EXPECT_EQ(failure.errors.size(), 3u);

  // Saving is held: the stored copies stay exactly as they were.
  data.stageCount = 40;
  LogCapture log;
  // Saving twice shows that the held save is reported in the log once and not at each attempt.
  GameDataManager::SaveGameData();
  GameDataManager::SaveGameData();
  EXPECT_EQ(CountContaining(log, LogLevel::Warning, "the save record is not saved"), 1u);
  EXPECT_EQ(VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag),
            "not a save record");
  EXPECT_EQ(PlayerPrefs::GetString("Main_Data?tag=GameData"), backupText);
  // A held save is not a failed write, so no save warning is sent.
  EXPECT_TRUE(SaveWarnings().empty());

  // A restart (the read error might have passed) meets the same copies again.
  ResetCaches();
  // The new record has stage 1. The 40 set earlier was only in memory, and holding the save kept
  // it from reaching storage.
  EXPECT_EQ(GameDataManager::GameData().stageCount, 1);
  ASSERT_EQ(loadFailures.size(), 2u);

  // Once the player chooses to start over, the new record is saved.
  startOver();
  // The record is fetched again here instead of through the earlier reference, as the caches were
  // reset and the player has started over since that was taken.
  GameDataManager::GameData().stageCount = 2;
  GameDataManager::SaveGameData();
  EXPECT_FALSE(GameDataManager::IsSaveHeld());
  ResetCaches();
  EXPECT_EQ(GameDataManager::GameData().stageCount, 2);
  EXPECT_TRUE(LoadWarnings().size() == 2u);  // only those of the two failed loads
}

TEST_F(SaveManagerFixture, WithoutANoticeInstalledTheFailedLoadIsLoggedAsAnError) {
  // The handler has to be removed before the load, because the load itself decides between telling
  // the player and logging. Saving is held either way.
  GameDataManager::SetLoadFailedHandler({});
  WriteCopies(folder, {kDamaged, 0, 0, 0, 0, 0});
  ResetCaches();
  LogCapture log;
  GameDataManager::GameData();
  EXPECT_TRUE(CountContaining(log, LogLevel::Error, "no stored copy of the save record could be read") == 1u);
  EXPECT_TRUE(GameDataManager::IsSaveHeld());
}

// ---- Version step and converters ----

GameData OldRecord(const std::string& version) {
  GameData data = Record(20, 20, 1, version);
  data.reincarnationPoint = InfiniteFloat(100.0f, 0);
  data.reincarnationAccessoryLevelDictionary.Add(1, 3);
  data.reincarnationAccessoryLevelDictionary.Add(99, 2);  // no longer on the sheet
  data.companionMaxLevelDictionary.Add(1, 30);
  data.companionMaxLevelDictionary.Add(7, 5);  // no longer on the sheet
  data.costumeLevelDictionary.Add(2001, 3);
  data.costumeLevelDictionary.Add(2002, 9);
  data.statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage), InfiniteFloat(40.0f, 0));
  return data;
}

TEST_F(SaveManagerFixture, ARecordFrom106RunsEveryConverterAndSkipsIdsTheSheetsLack) {
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(OldRecord("1.0.6")));
  ResetCaches();
  LogCapture log;
  const GameData& data = GameDataManager::GameData();

  // 100 owned + draws 1 + 2 + levels 1 and 2 of accessory 1 (10 + 20).
  EXPECT_TRUE(data.statisticsDictionary.at(static_cast<int>(StatisticsCategory::ReincarnationPoint))
                  .Equals(InfiniteFloat(133.0f, 0)));
  // Companion 1, stored with a maximum level of 30, is what leads to this entry. Companion 7 has
  // no row and adds nothing.
  EXPECT_EQ(data.evolutionedCompanionList, std::vector<int>{11});
  EXPECT_EQ(data.costumeGachaBonusCounter, Const::CostumeGachaBonusCount);
  EXPECT_EQ(data.clearedStageCount, 39);
  EXPECT_EQ(data.lastPlayedVersion, platform::Application::Version());
  EXPECT_EQ(CountContaining(log, LogLevel::Warning, "accessory 99 has no row"), 1u);
  EXPECT_EQ(CountContaining(log, LogLevel::Warning, "companion 7 has no row"), 1u);
}

// The same data as in the 1.0.6 test, but each value that a converter would change keeps its
// starting state: no points in the statistic, an empty list, a counter of 0 and 20 cleared stages.
TEST_F(SaveManagerFixture, ARecordFrom163RunsNoConverterButGetsTheNewVersion) {
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(OldRecord("1.6.3")));
  ResetCaches();
  const GameData& data = GameDataManager::GameData();
  EXPECT_TRUE(data.statisticsDictionary.at(static_cast<int>(StatisticsCategory::ReincarnationPoint))
                  .Equals(InfiniteFloat::Zero()));
  EXPECT_TRUE(data.evolutionedCompanionList.empty());
  EXPECT_EQ(data.costumeGachaBonusCounter, 0);
  EXPECT_EQ(data.clearedStageCount, 20);
  EXPECT_EQ(data.lastPlayedVersion, platform::Application::Version());
}

// 1.3.0 lies between the converters. The point statistic and the companion list stay untouched, as
// their converters are for older records, while the costume counter and the cleared-stage repair
// still apply.
TEST_F(SaveManagerFixture, ARecordFrom130RunsOnlyTheConvertersOfLaterVersions) {
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(OldRecord("1.3.0")));
  ResetCaches();
  const GameData& data = GameDataManager::GameData();
  EXPECT_TRUE(data.statisticsDictionary.at(static_cast<int>(StatisticsCategory::ReincarnationPoint))
                  .Equals(InfiniteFloat::Zero()));
  EXPECT_TRUE(data.evolutionedCompanionList.empty());
  EXPECT_EQ(data.costumeGachaBonusCounter, Const::CostumeGachaBonusCount);
  EXPECT_EQ(data.clearedStageCount, 39);
}

TEST_F(SaveManagerFixture, ARecordWithoutAVersionIsConvertedFromTheStart) {
  GameData old = OldRecord("x");
  // The comma runs PreSerialize first, drops its result and then passes the record on, so the XML
  // is made from the prepared members. The text is stored without the shortened entry names, which
  // the load has to accept too.
  std::string xml = DataContractXml::DataToXML((old.PreSerialize(), old));
  const auto begin = xml.find("<Data1>");
  // Removes the whole element, including the 8 characters of its closing tag. Were it left in, the
  // version "x" would not parse and the copy would count as unreadable instead of as one without a
  // version.
  xml.erase(begin, xml.find("</Data1>") - begin + 8);
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag,
                                         TextCipher::Encipher(xml));
  ResetCaches();
  EXPECT_EQ(GameDataManager::GameData().clearedStageCount, 39);
}

// ---- Saving ----

// Makes a path unwritable for the atomic writer: a folder that is not empty sits where the file goes.
void BlockPath(const fs::path& path) {
  fs::remove_all(path);
  // The folder inside keeps the path from being empty, so a finished temporary file cannot be
  // moved over it. Calling remove_all on the path lifts the block again.
  fs::create_directories(path / "blocked");
}

TEST_F(SaveManagerFixture, SaveWritesBothCopiesAndReportsNothing) {
  GameDataManager::GameData().stageCount = 12;
  GameDataManager::SaveGameData();
  const std::string main = VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag);
  // Both copies are decoded separately, since a save that wrote just one of them would still look
  // right to the next load.
  EXPECT_EQ(GameDataManager::StringToGameData(main).stageCount, 12);
  EXPECT_EQ(GameDataManager::StringToGameData(PlayerPrefs::GetString("Main_Data?tag=GameData")).stageCount, 12);
  EXPECT_TRUE(SaveWarnings().empty());
  EXPECT_TRUE(saveFailures.empty());
}

// Walks through the three ways a save can fail: backup only, both, and main only. The blocks build
// on each other, so the order of the steps matters.
TEST_F(SaveManagerFixture, SaveFailuresAreReportedAndNeverRaised) {
  GameDataManager::GameData();  // loaded, so the main file's entries are in memory

  BlockPath(folder / "playerprefs.txt");
  EXPECT_NO_THROW(GameDataManager::SaveGameData());
  EXPECT_EQ(SaveWarnings(), std::vector<std::string>{"GameData BackupFailed"});
  // The main copy was written, so the player is not bothered; the warning event is the only
  // report.
  EXPECT_TRUE(saveFailures.empty());

  BlockPath(folder / "Main_Data.vorel");
  EXPECT_NO_THROW(GameDataManager::SaveGameData());
  // Warnings pile up over the test, so only the last one belongs to this save.
  EXPECT_EQ(SaveWarnings().back(), "GameData MainAndBackupFailed");
  ASSERT_EQ(saveFailures.size(), 1u);
  EXPECT_NE(saveFailures[0].first, "");
  EXPECT_NE(saveFailures[0].second, "");

  fs::remove_all(folder / "playerprefs.txt");
  EXPECT_NO_THROW(GameDataManager::SaveGameData());
  EXPECT_EQ(SaveWarnings().back(), "GameData MainFailed");
  // Still the one failure from before: with the backup written, a failing main copy sends a
  // warning but opens no further dialog.
  EXPECT_EQ(saveFailures.size(), 1u);
}

// Off the frame (as a launch saves): the record as it was when the save was asked for, and the same reports,
// told once the writes are done.
TEST_F(SaveManagerFixture, SavesOffTheFrameWriteTheRecordAsAskedAndReportOnceWritten) {
  // The destructor switches the worker off however the test ends, including through an exception.
  // Otherwise later tests, which check their results right after SaveGameData, would run with the
  // worker still on.
  struct WorkerOff {
    ~WorkerOff() { platform::SaveWriter::UseWorker(false); }
  } workerOff;
  platform::SaveWriter::UseWorker(true);
  GameDataManager::GameData().stageCount = 12;
  const int written = GameDataManager::SavesWritten();
  GameDataManager::SaveGameData();
  // Changed between the request and Finish. If the worker read the live record instead of a
  // snapshot, 13 could reach the disk.
  GameDataManager::GameData().stageCount = 13;  // after the snapshot
  // Waits until the requested writes are done; checking the counter or the copies earlier would
  // race with the worker.
  platform::SaveWriter::Finish();
  EXPECT_EQ(GameDataManager::SavesWritten(), written + 1);
  // Both copies read back from the disk.
  PlayerPrefs::Reload();
  EXPECT_EQ(GameDataManager::StringToGameData(PlayerPrefs::GetString("Main_Data?tag=GameData")).stageCount, 12);
  // Drops the entries the store holds in memory, so that the following Load has to read the file.
  VorelStorageManager::Reset();
  const std::string main = VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag);
  EXPECT_EQ(GameDataManager::StringToGameData(main).stageCount, 12);

  // The rows run in sequence on the same folder and each keeps the blocks of the one before. The
  // third only unblocks the backup, which leaves the main file blocked. The dialogs value is the
  // running total and not the count for that row: 0, then 1, and still 1.
  struct Case {
    const char* block;
    const char* unblock;
    const char* warning;
    std::size_t dialogs;
  };
  const Case cases[] = {
      {"playerprefs.txt", nullptr, "GameData BackupFailed", 0},
      {"Main_Data.vorel", nullptr, "GameData MainAndBackupFailed", 1},
      {nullptr, "playerprefs.txt", "GameData MainFailed", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    if (c.block) BlockPath(folder / c.block);
    if (c.unblock) fs::remove_all(folder / c.unblock);
    EXPECT_NO_THROW(GameDataManager::SaveGameData());
    // The reports come only after the writes, so this wait has to precede both checks.
    platform::SaveWriter::Finish();
    EXPECT_EQ(SaveWarnings().back(), c.warning);
    EXPECT_EQ(saveFailures.size(), c.dialogs);
  }
}

// With both copies blocked and nobody to tell, the failure must still leave one Error line.
TEST_F(SaveManagerFixture, WithoutADialogInstalledAFailedSaveIsLogged) {
  GameDataManager::SetSaveFailedHandler({});
  GameDataManager::GameData();
  BlockPath(folder / "playerprefs.txt");
  BlockPath(folder / "Main_Data.vorel");
  LogCapture log;
  GameDataManager::SaveGameData();
  EXPECT_TRUE(CountContaining(log, LogLevel::Error, "the save record could not be written") == 1u);
}

// ---- Text form ----

TEST_F(SaveManagerFixture, ShortNamesApplyToEntryElementsOnly) {
  GameData data = Record(4);
  // An empty string, text that looks like entry names and text with the array prefix. All three
  // must come back unchanged, which a plain search and replace over the whole XML would not
  // guarantee.
  data.showedCutInList = std::vector<std::string>{"", "KVOii and <KeyValueOfintint>", "d2p1:Key KVOiIF"};
  const std::string text = Text(data);
  const std::string xml = TextCipher::Decipher(text);
  EXPECT_NE(xml.find("<KVOii><Key>-1</Key><Value>-1</Value></KVOii>"), std::string::npos);
  EXPECT_NE(xml.find("<KVOiIF>"), std::string::npos);
  // Only the int-to-int and int-to-InfiniteFloat entries have short names; the boolean ones keep
  // the long name.
  EXPECT_NE(xml.find("<KeyValueOfintboolean>"), std::string::npos);
  EXPECT_EQ(xml.find("<KeyValueOfintint>"), std::string::npos);
  // Inside a value the angle brackets are escaped, so this is text and not a tag, and its long
  // name must stay.
  EXPECT_NE(xml.find("KVOii and &lt;KeyValueOfintint&gt;"), std::string::npos);

  // Apart from the entry names, the stored text is the record's XML as it stands.
  GameData again = data;
  // PreSerialize works on a copy, so data stays as it was for the comparison with the record read
  // back.
  std::string plain = DataContractXml::DataToXML((again.PreSerialize(), again));
  for (auto [from, to] :
       {std::pair{"KeyValueOfintint>", "KVOii>"}, std::pair{"KeyValueOfintInfiniteFloat>", "KVOiIF>"}}) {
    // Each round replaces one tag and searches again from the start. The loop ends because the
    // short name does not contain the long one. Searching with the opening bracket leaves the
    // escaped text alone, and at + 1 skips that bracket.
    for (std::size_t at; (at = plain.find(std::string("<") + from)) != std::string::npos;)
      plain.replace(at + 1, std::string(from).size(), to);
    for (std::size_t at; (at = plain.find(std::string("</") + from)) != std::string::npos;)
      plain.replace(at + 2, std::string(from).size(), to);
  }
  EXPECT_EQ(xml, plain);

  GameData back = GameDataManager::StringToGameData(text);
  // Run by hand before the list and the map are compared; checks elsewhere that only read
  // stageCount do without it.
  back.OnDeserialized();
  EXPECT_EQ(*back.showedCutInList, *data.showedCutInList);
  EXPECT_EQ(back.costumeLevelDictionary.size(), data.costumeLevelDictionary.size());
}

// Rewrites a stored text so that entries, keys and values carry a d2p1: prefix, and expects the
// same map from it. The shortened InfiniteFloat entries keep their own name but get prefixed keys
// and values, so both forms occur in one text.
TEST_F(SaveManagerFixture, EntriesWithTheArrayPrefixAreRead) {
  GameData data = Record(4);
  data.companionLevelDictionary.Add(3, 12);
  std::string xml = TextCipher::Decipher(Text(data));
  for (auto [from, to] :
       {std::pair{"KVOii>", "d2p1:KVOii>"}, std::pair{"Key>", "d2p1:Key>"}, std::pair{"Value>", "d2p1:Value>"}}) {
    std::string out;
    for (std::size_t i = 0; i < xml.size();) {
      // A name matches only right after "<" or "</" and up to its ">", so neither values nor
      // longer names are touched. Building a new string also means that a tag just written is not
      // looked at again.
      if (xml.compare(i, 1, "<") == 0 && xml.compare(i + 1, std::string(from).size(), from) == 0) {
        out += std::string("<") + to;
        i += 1 + std::string(from).size();
      } else if (xml.compare(i, 2, "</") == 0 && xml.compare(i + 2, std::string(from).size(), from) == 0) {
        out += std::string("</") + to;
        i += 2 + std::string(from).size();
      } else {
        out += xml[i++];
      }
    }
    xml = out;
  }
  // Makes sure the rewriting took place; without it the test could pass on a text that never had
  // the prefix.
  ASSERT_NE(xml.find("<d2p1:KVOii><d2p1:Key>3</d2p1:Key>"), std::string::npos);
  GameData back = GameDataManager::StringToGameData(TextCipher::Encipher(xml));
  back.OnDeserialized();
  EXPECT_EQ(back.companionLevelDictionary.at(3), 12);
}

// ---- Transfer ----

TEST_F(SaveManagerFixture, OverWriteTakesAReadableRecordAndRefusesAnythingElse) {
  GameDataManager::GameData().stageCount = 6;

  // Each refusal fails at a different step: text that does not decipher, no text, text under
  // another key, unfinished XML and a version that cannot be compared. The records among them have
  // stage 50, so a partial takeover would show against the 6 in memory.
  EXPECT_FALSE(GameDataManager::OverWriteGameData("garbage"));
  EXPECT_FALSE(GameDataManager::OverWriteGameData(""));
  std::string xml = TextCipher::Decipher(Text(Record(50)));
  EXPECT_FALSE(GameDataManager::OverWriteGameData(TextCipher::Encipher(xml, "anotherKeyOf16By")));
  EXPECT_FALSE(GameDataManager::OverWriteGameData(TextCipher::Encipher("<GameData>")));
  // A record whose version cannot be compared.
  GameData badVersion = Record(50, 0, 0, "one.two");
  EXPECT_FALSE(GameDataManager::OverWriteGameData(Text(badVersion)));
  EXPECT_EQ(GameDataManager::GameData().stageCount, 6);

  // A transferred record from an old version: normalised and converted at once, lists and arrays in step.
  GameData old = OldRecord("1.6.0");
  // Leaves one statistic in the record that is sent. The result must have 21, which shows that a
  // transferred record is filled up in the same way as a loaded one.
  old.statisticsDictionary.clear();
  old.statisticsDictionary.Add(static_cast<int>(StatisticsCategory::Point), InfiniteFloat(1.0f, 3));
  ASSERT_TRUE(GameDataManager::OverWriteGameData(Text(old)));
  GameData& now = GameDataManager::GameData();
  EXPECT_EQ(now.stageCount, 20);
  EXPECT_EQ(now.statisticsDictionary.size(), 21u);
  EXPECT_EQ(now.costumeGachaBonusCounter, 0);  // 1.6.0's converter is for records from before 1.6.0
  EXPECT_EQ(now.lastPlayedVersion, platform::Application::Version());
  // Repeating the step on the live record must neither lose nor add entries.
  now.PreDeserialize();
  EXPECT_EQ(now.statisticsDictionary.size(), 21u);
}

// Records no play can make. A transferred one is refused whole, the game never writes one, and a copy of the
// player's own loads with the member held at its limit (a version that does not parse leaves the copy
// unreadable: it has no limit to be held at).
struct OutOfReachCase {
  const char* name;
  // Plain function pointers, so the lambdas in the table cannot capture anything.
  void (*change)(GameData&);
  bool (*heldAtTheLimit)(const GameData&);  // null: the copy stays unreadable
};

int LevelOf(const OrderedMap<int, int>& levels, int id) {
  // An absent id gives -1, which differs from every limit tested here. An entry that was dropped
  // therefore cannot pass for one held at 0.
  const int* level = levels.Find(id);
  return level ? *level : -1;
}

// Values below the range are held at 0 and values above it at the maximum, so INT_MIN and -3 both
// become 0. Each row changes one kind of member and leaves the rest of the record valid, so a
// refusal can be put down to that change.
const OutOfReachCase kOutOfReach[] = {
    {"AccessoryLevelIntMin", [](GameData& d) { d.reincarnationAccessoryLevelDictionary.Add(1, INT_MIN); },
     [](const GameData& d) { return LevelOf(d.reincarnationAccessoryLevelDictionary, 1) == 0; }},
    {"AccessoryLevelIntMax", [](GameData& d) { d.reincarnationAccessoryLevelDictionary.Add(1, INT_MAX); },
     [](const GameData& d) {
       return LevelOf(d.reincarnationAccessoryLevelDictionary, 1) == GameData::kMaxAccessoryLevel;
     }},
    {"AccessoryLevelAboveTheLimit",
     [](GameData& d) { d.reincarnationAccessoryLevelDictionary.Add(1, GameData::kMaxAccessoryLevel + 1); },
     [](const GameData& d) {
       return LevelOf(d.reincarnationAccessoryLevelDictionary, 1) == GameData::kMaxAccessoryLevel;
     }},
    {"TooManyAccessories",
     [](GameData& d) {
       // Adds one accessory more than allowed. The check afterwards wants the full count and the
       // last allowed id still present, so it is the surplus entry that is dropped.
       for (int id = 1; id <= GameData::kMaxAccessoryCount + 1; ++id)
         d.reincarnationAccessoryLevelDictionary.Add(id, 1);
     },
     [](const GameData& d) {
       return d.ReincarnationAccessoryCount() == GameData::kMaxAccessoryCount &&
              LevelOf(d.reincarnationAccessoryLevelDictionary, GameData::kMaxAccessoryCount) == 1;
     }},
    {"CostumeLevelsThatOverflowTheirSum",
     [](GameData& d) {
       // Each value fits an int, but their sum does not. Holding each at kMaxLevel has to happen
       // before anything adds them up.
       d.costumeLevelDictionary.Add(2001, INT_MAX);
       d.costumeLevelDictionary.Add(2002, INT_MAX);
     },
     [](const GameData& d) {
       return LevelOf(d.costumeLevelDictionary, 2001) == GameData::kMaxLevel &&
              LevelOf(d.costumeLevelDictionary, 2002) == GameData::kMaxLevel;
     }},
    {"NegativeCompanionLevel", [](GameData& d) { d.companionLevelDictionary.Add(1, -3); },
     [](const GameData& d) { return LevelOf(d.companionLevelDictionary, 1) == 0; }},
    {"HeroLevelIntMax", [](GameData& d) { d.miboLevel = INT_MAX; },
     [](const GameData& d) { return d.miboLevel == GameData::kMaxLevel; }},
    {"StagePastTheLimit", [](GameData& d) { d.stageCount = Const::StageLimitMax + 1; },
     [](const GameData& d) { return d.stageCount == Const::StageLimitMax; }},
    {"NegativeClearedStage", [](GameData& d) { d.clearedStageCount = INT_MIN; },
     [](const GameData& d) { return d.clearedStageCount == 0 && d.stageCount == 20; }},
    {"VersionWithALetter", [](GameData& d) { d.lastPlayedVersion = "1.x.0"; }, nullptr},
    {"VersionWithAnEmptyPart", [](GameData& d) { d.lastPlayedVersion = "2..1"; }, nullptr},
};

class OutOfReach : public SaveManagerFixture, public ::testing::WithParamInterface<OutOfReachCase> {};

TEST_P(OutOfReach, IsRefusedByTheTransfer) {
  GameData record = Record(20, 20, 1, "1.0.6");
  GetParam().change(record);
  // Making the text does not refuse the value; reading it does. That is why the exception is
  // expected from StringToGameData and not here.
  const std::string text = Text(record);
  EXPECT_THROW(GameDataManager::StringToGameData(text), DataContractXml::Error);

  GameDataManager::GameData().stageCount = 6;
  EXPECT_FALSE(GameDataManager::OverWriteGameData(text));
  // The bad record has stage 20 unless its row changes that, so the 6 shows that nothing of it was
  // taken over.
  EXPECT_EQ(GameDataManager::GameData().stageCount, 6);
}

TEST_P(OutOfReach, IsNeverWrittenAndTheLastGoodCopiesStay) {
  GameDataManager::GameData().stageCount = 5;
  GameDataManager::SaveGameData();
  // The text of the good save serves for both comparisons below, since the main copy and the
  // backup hold the same text.
  const std::string stored =
      VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag);
  const int saves = GameDataManager::SavesWritten();

  GameData record = Record(20, 20, 1, "1.0.6");
  GetParam().change(record);
  // Replaces the live record directly, past the checks of load and transfer, so that SaveGameData
  // is the only barrier left.
  GameDataManager::GameData() = record;
  LogCapture log;
  GameDataManager::SaveGameData();
  EXPECT_EQ(CountContaining(log, LogLevel::Error, "the save record is not saved"), 1u);
  EXPECT_EQ(GameDataManager::SavesWritten(), saves);
  EXPECT_EQ(VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag), stored);
  EXPECT_EQ(PlayerPrefs::GetString("Main_Data?tag=GameData"), stored);
  // Nothing was attempted on the disk, so this counts as a refusal with an Error line and not as a
  // failed write.
  EXPECT_TRUE(SaveWarnings().empty());
}

TEST_P(OutOfReach, AnOwnCopyLoadsHeldAtTheLimitOrIsPassedOver) {
  GameData record = Record(20, 20, 1, "1.0.6");
  GetParam().change(record);
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(record));
  // The backup has stage 5 and no reincarnations, against 1 in the main copy. That makes it
  // possible to tell which copy was loaded, and keeps the backup from winning as the more advanced
  // one.
  VorelStorageManager::SaveBackup(VorelStorageFilename::Main_Data, Const::GameDataTag, Text(Record(5)));
  ResetCaches();
  LogCapture log;
  const GameData& loaded = GameDataManager::GameData();
  if (GetParam().heldAtTheLimit) {
    EXPECT_TRUE(GetParam().heldAtTheLimit(loaded));
    EXPECT_EQ(loaded.reincarnationCount, 1) << "the rest of the record is the main copy's";
    EXPECT_TRUE(LoadWarnings().empty());
    EXPECT_GE(CountContaining(log, LogLevel::Warning, "held at"), 1u);
    // Two kinds of holding meet here: a member held at its limit does not hold back saving,
    // because a copy could be read.
    EXPECT_FALSE(GameDataManager::IsSaveHeld());
    // What was held at the limit is saved and read back as it is.
    GameDataManager::SaveGameData();
    // Reading throws on a value outside the limits, so this shows that the corrected values, and
    // not the original ones, were written.
    EXPECT_NO_THROW(GameDataManager::StringToGameData(
        VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag)));
  } else {
    EXPECT_EQ(loaded.stageCount, 5);
    EXPECT_EQ(LoadWarnings(), std::vector<std::string>{"DeserializeFailed"});
  }
}

INSTANTIATE_TEST_SUITE_P(Records, OutOfReach, ::testing::ValuesIn(kOutOfReach),
                         [](const auto& info) { return std::string(info.param.name); });

// Puts the largest allowed levels and stages, plus an accessory at level 0, through all converters
// of a 1.0.6 record. None of them may overflow or push a member out of its range, or the transfer
// would fail.
TEST_F(SaveManagerFixture, ConvertersTakeTheEdgesOfWhatARecordMayHold) {
  GameData record = Record(Const::StageLimitMax, Const::StageLimitMax, 1, "1.0.6");
  record.reincarnationAccessoryLevelDictionary.Add(1, GameData::kMaxAccessoryLevel);
  record.reincarnationAccessoryLevelDictionary.Add(2, 0);
  record.costumeLevelDictionary.Add(2001, GameData::kMaxLevel);
  record.costumeLevelDictionary.Add(2002, GameData::kMaxLevel);
  // A cleared-stage statistic far below anything: the repair leaves the count alone.
  record.statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage), InfiniteFloat(-1.0f, 30));
  ASSERT_TRUE(GameDataManager::OverWriteGameData(Text(record)));
  const GameData& now = GameDataManager::GameData();
  EXPECT_EQ(now.clearedStageCount, Const::StageLimitMax);
  EXPECT_EQ(now.costumeGachaBonusCounter, Const::CostumeGachaBonusCount);
}

// A record from 1.6.0 is still repaired, while one from 1.6.3 is not. The repair follows the
// statistic, which here lies far beyond the last stage, so the result has to stop at
// StageLimitMax. A larger count would be refused when the record is read again.
TEST_F(SaveManagerFixture, TheClearedStageRepairStaysWithinTheStages) {
  GameData record = Record(20, 20, 1, "1.6.0");
  record.statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage), InfiniteFloat(1.0f, 12));
  ASSERT_TRUE(GameDataManager::OverWriteGameData(Text(record)));
  EXPECT_EQ(GameDataManager::GameData().clearedStageCount, Const::StageLimitMax);
  // What the repair made reads back.
  EXPECT_NO_THROW(GameDataManager::StringToGameData(GameDataManager::GetGameDataString()));
}

TEST_F(SaveManagerFixture, OverWriteEndsAHeldSave) {
  WriteCopies(folder, {kDamaged, 0, 0, 0, 0, 0});
  ResetCaches();
  GameDataManager::GameData();
  // Confirms the starting point; without a held save the rest would prove nothing.
  ASSERT_TRUE(GameDataManager::IsSaveHeld());
  ASSERT_TRUE(GameDataManager::OverWriteGameData(Text(Record(30))));
  EXPECT_FALSE(GameDataManager::IsSaveHeld());
  GameDataManager::SaveGameData();
  ResetCaches();
  // Stage 30 can only come from storage after the reset, so the save after the transfer really
  // wrote.
  EXPECT_EQ(GameDataManager::GameData().stageCount, 30);
}

TEST_F(SaveManagerFixture, GetGameDataStringReadsBackAsTheRecord) {
  GameDataManager::GameData().stageCount = 77;
  EXPECT_EQ(GameDataManager::StringToGameData(GameDataManager::GetGameDataString()).stageCount, 77);
}

// ---- Existence ----

TEST_F(SaveManagerFixture, ExistsGameDataLooksAtEveryGeneration) {
  EXPECT_FALSE(GameDataManager::ExistsGameData());
  PlayerPrefs::SetString("SaveData?tag=GameData", "x");
  EXPECT_TRUE(GameDataManager::ExistsGameData());
  EXPECT_TRUE(GameDataManager::ExistsVeryOldGameData());
  PlayerPrefs::DeleteKey("SaveData?tag=GameData");
  PlayerPrefs::SetString("MainData?tag=GameData", "x");
  EXPECT_TRUE(GameDataManager::ExistsOldGameData());
  PlayerPrefs::DeleteKey("MainData?tag=GameData");
  EXPECT_FALSE(GameDataManager::ExistsGameData());
  PlayerPrefs::SetString("Main_Data?tag=GameData", "x");
  EXPECT_TRUE(GameDataManager::ExistsGameData());
}

TEST_F(SaveManagerFixture, ExistsGameDataWithAnUnreadableMainFileAnswersFromTheDisk) {
  platform::WriteFileAtomically(folder / "Main_Data.vorel", "{broken");
  EXPECT_TRUE(GameDataManager::ExistsGameData());  // the file was there, though the store has now set it aside
  // The first question moved the file away, so a second look at the disk alone would find nothing.
  // The answer has to survive that, or a damaged save would be taken for a first start.
  EXPECT_FALSE(fs::exists(folder / "Main_Data.vorel"));
  EXPECT_TRUE(GameDataManager::ExistsGameData());  // asking again gives the same answer

  // The load that follows meets the clash as if it had been first to look: the player is told, saving waits.
  GameDataManager::GameData();
  ASSERT_EQ(loadFailures.size(), 1u);
  // The existence checks must not use up the clash: the load still reports it as the state of the
  // main copy, with its error.
  EXPECT_EQ(loadFailures[0].states.front(), GameDataManager::LoadState::ExistsClashed);
  EXPECT_EQ(loadFailures[0].errors.size(), 1u);
  EXPECT_TRUE(GameDataManager::IsSaveHeld());

  ResetCaches();
  // After the reset the clash is forgotten and no copy is left in place, so the answer changes to
  // false. The next save fills only the oldest generation, which is enough to make it true again.
  EXPECT_FALSE(GameDataManager::ExistsGameData());
  DataManager::Save<std::string>(Const::GameDataTag, "x");
  EXPECT_TRUE(GameDataManager::ExistsGameData());
}

TEST_F(SaveManagerFixture, ANewRecordHasNoPointsAndTheRunningVersion) {
  // Looks at the record straight from CreateData, without the OnDeserialized call that Record
  // adds.
  const GameData data = GameDataManager::CreateData();
  EXPECT_TRUE(data.point.Equals(InfiniteFloat::Zero()));
  EXPECT_TRUE(data.reincarnationPoint.Equals(InfiniteFloat::Zero()));
  EXPECT_EQ(data.lastPlayedVersion, platform::Application::Version());
  EXPECT_EQ(data.stageCount, 1);
}

}  // namespace
