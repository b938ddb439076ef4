/*
 * Exercises VorelStorageManager from the exact text of its files to its behaviour on damage,
 * failed writes and leftovers of ended processes. Values go in through Save, are held in a cached
 * list per file, and are written as JSON; tests call Reset to drop that cache and force the next
 * call back to disk. Other tests prepare or break the file by hand before the first use, because a
 * list already in the cache would hide the change. The main file and the settings file are treated
 * differently when damaged, so several tests run both.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/StorageFixture.h"
#include "core/device/NativeUtils.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"

using namespace qv;
namespace fs = std::filesystem;

namespace {

// Exists only to show that an enum value survives saving and loading.
enum class Rotation { Free = 0, Landscape = 1, Portrait = 2 };

class VorelStorage : public StorageFixture {
 protected:
  std::string MainPath() const { return VorelStorageManager::ToPath(VorelStorageFilename::Main_Data); }
  // Directory order is unspecified, so callers may count the result or search it, but must not
  // rely on positions.
  std::vector<fs::path> SetAsideCopies() const {
    std::vector<fs::path> copies;
    for (auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) copies.push_back(entry.path());
    return copies;
  }
};

constexpr auto Main = VorelStorageFilename::Main_Data;
constexpr auto Settings = VorelStorageFilename::Settings_Data;

}  // namespace

TEST_F(VorelStorage, FirstSaveCreatesTheFileInItsExactTextForm) {
  EXPECT_EQ(MainPath(), (folder / "Main_Data.vorel").string());
  EXPECT_FALSE(VorelStorageManager::Exists(Main));
  EXPECT_FALSE(VorelStorageManager::Exists(Main, "GameData"));

  VorelStorageManager::Save(Main, "GameData", std::string("a\"b"));
  EXPECT_TRUE(VorelStorageManager::Exists(Main));
  // Each entry's data is itself a JSON text with the value in a one-element array, so the quote in
  // a"b is escaped twice: once as \" in the inner text, then as \\\" in the file.
  EXPECT_EQ(platform::ReadFile(MainPath()), R"({"target":[{"tag":"GameData","data":"{\"target\":[\"a\\\"b\"]}"}]})");
}

TEST_F(VorelStorage, ReplacingKeepsTheEntrysPlaceAndNewTagsAreAppended) {
  VorelStorageManager::Save(Main, "A", 1);
  VorelStorageManager::Save(Main, "B", 2);
  VorelStorageManager::Save(Main, "A", 3);
  VorelStorageManager::Save(Main, "C", 4);
  VorelStorageManager::Reset();
  auto list = DeserializeDataSets(platform::ReadFile(MainPath()));
  // An assertion, since the lines below index the list and would read past its end if an entry
  // were missing.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].tag, "A");
  EXPECT_EQ(list[0].Load<int>(), 3);
  EXPECT_EQ(list[1].tag, "B");
  EXPECT_EQ(list[2].tag, "C");

  // Removing an absent tag does not rewrite the file.
  ASSERT_TRUE(VorelStorageManager::Exists(Main, "B"));  // the list is in the cache
  // Deleting the file makes any write visible: removing "Z" must leave it missing, while removing
  // "B" writes the cached A and C back.
  fs::remove(MainPath());
  VorelStorageManager::Remove(Main, "Z");
  EXPECT_FALSE(fs::exists(MainPath()));
  VorelStorageManager::Remove(Main, "B");
  EXPECT_EQ(DeserializeDataSets(platform::ReadFile(MainPath())).size(), 2u);
}

TEST_F(VorelStorage, EveryValueTypeRoundTripsThroughTheFile) {
  const std::string text = "日本語 \"quoted\" \\ back\nslash";
  VorelStorageManager::Save(Settings, "S", text);
  VorelStorageManager::Save(Settings, "T", true);
  VorelStorageManager::Save(Settings, "F", false);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
  // have a wider type and test another kind of value.
  VorelStorageManager::Save(Settings, "I", -2147483647 - 1);
  // 0.1 has no exact binary form, so equality after loading needs enough digits in the file to
  // give back the same float.
  VorelStorageManager::Save(Settings, "V", 0.1f);
  // The largest finite float, at the edge of what the text form must carry.
  VorelStorageManager::Save(Settings, "W", 3.4028235e38f);
  VorelStorageManager::Save(Settings, "E", Rotation::Portrait);
  VorelStorageManager::Reset();  // read back from disk
  EXPECT_EQ(VorelStorageManager::Load<std::string>(Settings, "S"), text);
  EXPECT_TRUE(VorelStorageManager::Load<bool>(Settings, "T"));
  EXPECT_FALSE(VorelStorageManager::Load<bool>(Settings, "F"));
  EXPECT_EQ(VorelStorageManager::Load<int>(Settings, "I"), -2147483647 - 1);
  EXPECT_EQ(VorelStorageManager::Load<float>(Settings, "V"), 0.1f);
  EXPECT_EQ(VorelStorageManager::Load<float>(Settings, "W"), 3.4028235e38f);
  EXPECT_EQ(VorelStorageManager::Load<Rotation>(Settings, "E"), Rotation::Portrait);
  EXPECT_EQ(VorelStorageManager::LoadOrDefault<int>(Settings, "absent", 7), 7);
  EXPECT_THROW(VorelStorageManager::Load<int>(Settings, "absent"), StorageError);
  // A stored value is not converted to the type asked for: text does not read as an int, nor a
  // number as a bool.
  EXPECT_THROW(VorelStorageManager::Load<int>(Settings, "S"), StorageError);
  EXPECT_THROW(VorelStorageManager::Load<bool>(Settings, "I"), StorageError);
}

TEST_F(VorelStorage, ReadsAByteOrderMarkAndAnyJsonEscapes) {
  std::ofstream(MainPath(), std::ios::binary)
      << "\xEF\xBB\xBF"
      << R"({"target":[{"tag":"G\u0061meData","data":"{\"target\":[\"\u65e5x\"]}"}]})";
  EXPECT_EQ(VorelStorageManager::Load<std::string>(Main, "GameData"), "日x");
  // The raw text starts at the brace, so the mark is dropped here too and not only by the parser.
  EXPECT_EQ(VorelStorageManager::LoadRawString(Main).substr(0, 2), "{\"");
}

TEST_F(VorelStorage, DamagedSettingsGiveDefaultsButADamagedMainFileRaisesAndIsSetAside) {
  // Settings can be replaced by defaults, so damage there raises nothing; the main file below must
  // report it.
  std::ofstream(VorelStorageManager::ToPath(Settings)) << "{not json";
  EXPECT_EQ(VorelStorageManager::LoadOrDefault<float>(Settings, "VolumeBGM", 0.5f), 0.5f);

  // Breaks off inside the inner string, as a file cut short would.
  const std::string damaged = R"({"target":[{"tag":"GameData","data":"{\"target\":[\"prog)";
  std::ofstream(MainPath()) << damaged;
  {
    platform::LogCapture capture;
    // Caught by hand because the message matters as well: it has to name the damaged file and the
    // copy it was moved to.
    try {
      VorelStorageManager::Exists(Main, "GameData");
      FAIL() << "a damaged main file read without an error";
    } catch (const StorageError& e) {
      EXPECT_NE(std::string(e.what()).find("Main_Data.vorel"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(".corrupt-"), std::string::npos) << e.what();
    }
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error).size(), 1u);
  }
  // The error is raised once; the same question now gets a plain answer, since the file counts as
  // empty.
  EXPECT_FALSE(VorelStorageManager::Exists(Main, "GameData"));  // empty for the rest of the run

  // The next save writes a new file, and the damaged text is still there to recover.
  VorelStorageManager::Save(Main, "GS2AccountID", std::string("id"));
  auto copies = SetAsideCopies();
  ASSERT_EQ(copies.size(), 2u);  // the settings file and the main file
  bool found = false;
  // Either copy may come first, so each one is compared with the damaged main text.
  for (auto& copy : copies) found |= platform::ReadFile(copy) == damaged;
  EXPECT_TRUE(found);
  // The new file starts from the empty list, so it holds just the account entry.
  EXPECT_EQ(DeserializeDataSets(platform::ReadFile(MainPath())).size(), 1u);
}

TEST_F(VorelStorage, AFileThatCannotEvenBeExaminedCountsAsDamaged) {
  // A link to itself: asking whether the file exists fails (too many levels of links).
  for (auto file : {Settings, Main}) {
    const auto path = VorelStorageManager::ToPath(file);
    fs::create_symlink(path, path);
    platform::LogCapture capture;
    // The split is the same as for damaged text: settings give the default, the main file raises
    // on the first call and reads as empty on the second.
    if (file == Settings) {
      EXPECT_EQ(VorelStorageManager::LoadOrDefault<float>(Settings, "VolumeBGM", 0.5f), 0.5f);
    } else {
      EXPECT_THROW(VorelStorageManager::Exists(Main, "GameData"), StorageError);
      EXPECT_FALSE(VorelStorageManager::Exists(Main, "GameData"));
    }
    // One error per file, even though the main file was asked twice.
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error).size(), 1u) << path;
    VorelStorageManager::Save(file, "A", 1);  // the link was set aside, a real file takes its place
    VorelStorageManager::Reset();
    EXPECT_EQ(VorelStorageManager::Load<int>(file, "A"), 1) << path;
  }
  EXPECT_EQ(SetAsideCopies().size(), 2u);
}

TEST_F(VorelStorage, SaveAndBackupWritesThePreferenceEvenWhenTheFileCannotBeWritten) {
  EXPECT_FALSE(VorelStorageManager::ExistsBackup(Main, "GameData"));
  EXPECT_EQ(VorelStorageManager::LoadBackup(Main, "GameData"), "");

  VorelStorageManager::Save(Main, "Other", 1);  // loads the (empty) list into the cache
  fs::remove(MainPath());
  fs::create_directory(MainPath());  // a folder where the file belongs: every write fails
  // The error still reaches the caller, but by then the preference has been written, so the record
  // outlives a failed file write.
  EXPECT_THROW(VorelStorageManager::SaveAndBackup(Main, "GameData", "record"), StorageError);
  EXPECT_TRUE(VorelStorageManager::ExistsBackup(Main, "GameData"));
  EXPECT_EQ(VorelStorageManager::LoadBackup(Main, "GameData"), "record");
  // The preference key is the file name without its extension, then "?tag=" and the tag.
  EXPECT_EQ(platform::PlayerPrefs::GetString("Main_Data?tag=GameData", ""), "record");
  // The cached list holds the value, so a later successful save writes it too.
  fs::remove(MainPath());
  VorelStorageManager::Save(Main, "Other", 2);
  VorelStorageManager::Reset();
  EXPECT_EQ(VorelStorageManager::Load<std::string>(Main, "GameData"), "record");
}

TEST_F(VorelStorage, DiskFullShowsTheAlertAndAnythingElseIsRaisedAgain) {
  struct Case {
    int code;
    bool full;
  };
  // The cast is needed because 0x80070070 is above the largest int, and a braced list refuses a
  // narrowing conversion. Its low 16 bits, 0x70, equal the 112 of the first case.
  const Case cases[] = {{112, true},     {39, true},     {static_cast<int>(0x80070070), true},
                        {ENOSPC, true},  {EDQUOT, true}, {32, false},
                        {EACCES, false}, {0, false}};
  for (auto [code, full] : cases) {
    // A new capture for each case, so that lines logged by an earlier one cannot satisfy the
    // check.
    platform::LogCapture capture;
    StorageError error("disk trouble", code);
    if (full) {
      // A full disk is handled inside the call, which logs and returns. The callable supplies the
      // text for the alert.
      EXPECT_NO_THROW(VorelStorageManager::IsDiskFull(error, [] { return std::string("free some space"); })) << code;
      EXPECT_FALSE(capture.Lines().empty()) << code;
    } else {
      EXPECT_THROW(VorelStorageManager::IsDiskFull(error, [] { return std::string(); }), StorageError) << code;
    }
  }
}

TEST_F(VorelStorage, AValueOrTagThatIsNotUtf8RaisesAStoreErrorAndChangesNothing) {
  VorelStorageManager::Save(Main, "GameData", std::string("kept"));
  const std::string before = platform::ReadFile(MainPath());
  // The bytes \xff and \xfe never occur in UTF-8.
  EXPECT_THROW(VorelStorageManager::Save(Main, "GameData", std::string("\xff\xfe broken")), StorageError);
  EXPECT_THROW(VorelStorageManager::Save(Main, std::string("tag \xc3"), 1), StorageError);
  // JSON has no way to write infinity, so it is refused like the broken text.
  EXPECT_THROW(VorelStorageManager::Save(Main, "Ratio", std::numeric_limits<float>::infinity()), StorageError);
  EXPECT_EQ(platform::ReadFile(MainPath()), before);
  EXPECT_EQ(VorelStorageManager::Load<std::string>(Main, "GameData"), "kept");
  // This save writes the cached list, which would also carry out anything a refused save had left
  // in it.
  VorelStorageManager::Save(Main, "Other", 2);  // the store goes on working
  VorelStorageManager::Reset();
  EXPECT_EQ(VorelStorageManager::Load<int>(Main, "Other"), 2);
}

TEST_F(VorelStorage, TemporaryFilesOfEndedSavesAreRemovedOnFirstUse) {
  // The child ends through _exit, so it neither runs the exit handlers nor flushes the output
  // buffers it inherited from the test process.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // its pid now names no process
  const auto temp = [&](const std::string& file, long pid) { return folder / fmt::format(".{}.tmp-{}", file, pid); };
  const fs::path stale = temp("Main_Data.vorel", child);
  const fs::path staleSettings = temp("Settings_Data.vorel", child);
  // None of these may go: the first two belong to running processes, "12x" is not a process
  // number, and the last belongs to a file that this test does not open.
  const std::vector<fs::path> kept = {temp("Main_Data.vorel", ::getpid()), temp("Main_Data.vorel", ::getppid()),
                                      folder / ".Main_Data.vorel.tmp-12x", temp("Other.vorel", child)};
  for (const auto& path : kept) std::ofstream(path) << "x";
  std::ofstream(stale) << "half a save";
  std::ofstream(staleSettings) << "half a save";
  // Drops the cached lists so that the calls below count as a first use, which is when the
  // cleaning happens.
  VorelStorageManager::Reset();

  EXPECT_FALSE(VorelStorageManager::Exists(Main, "GameData"));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(staleSettings));  // that file has not been used yet
  VorelStorageManager::Exists(Settings, "Rotation");
  EXPECT_FALSE(fs::exists(staleSettings));
  for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}
