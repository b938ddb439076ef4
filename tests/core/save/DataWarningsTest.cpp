/*
 * Checks the text DataWarnings builds from load and save states, the event it passes to the
 * installed sender and the lines it logs. The tests put a Recorder behind the sender and compare
 * whole event lists, so a missing, extra or reordered event fails too.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/save/DataWarnings.h"
#include "platform/io/Log.h"

using namespace qv;
using platform::LogCapture;
using platform::LogLevel;

namespace {
enum class FakeLoadState { NoFile, DeserializeFailed, Succeeded };
std::string ToString(FakeLoadState state) {
  switch (state) {
    case FakeLoadState::NoFile:
      return "NoFile";
    case FakeLoadState::DeserializeFailed:
      return "DeserializeFailed";
    case FakeLoadState::Succeeded:
      return "Succeeded";
  }
  return "?";
}

struct Recorder {
  std::vector<DataWarningEvent> events;
  // The returned function keeps a pointer to this Recorder, so the Recorder must live for as long
  // as the sender is installed. Declaring it before the scoped sender ensures that: the scope is
  // destroyed first.
  DataWarningSender Sender() {
    return [this](const DataWarningEvent& event) { events.push_back(event); };
  }
};
}  // namespace

TEST(DataWarnings, LoadWarningLogsTheJoinedStatesAndSendsThem) {
  Recorder recorder;
  ScopedDataWarningSender scoped(recorder.Sender());
  LogCapture capture;

  DataWarnings::DataLoadWarning(std::array{FakeLoadState::NoFile, FakeLoadState::DeserializeFailed});
  DataWarnings::DataLoadWarning(std::vector<std::string>{"Old"});
  // An empty list of states is still logged and sent, with nothing after the colon.
  DataWarnings::DataLoadWarning(std::vector<std::string>{});

  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"Load Worning :NoFile_DeserializeFailed",
                                                                        "Load Worning :Old", "Load Worning :"}));
  EXPECT_EQ(recorder.events,
            (std::vector<DataWarningEvent>{
                {"DataLoadWarning", "NoFile_DeserializeFailed"}, {"DataLoadWarning", "Old"}, {"DataLoadWarning", ""}}));
}

TEST(DataWarnings, SaveWarningSendsPositionAndStateWithoutAWarningLine) {
  Recorder recorder;
  ScopedDataWarningSender scoped(recorder.Sender());
  LogCapture capture;

  DataWarnings::DataSaveWarning("GameData", "MainFailed");
  DataWarnings::DataSaveWarning("GameData", FakeLoadState::Succeeded);

  EXPECT_EQ(recorder.events, (std::vector<DataWarningEvent>{{"DataSaveWarning", "GameData MainFailed"},
                                                            {"DataSaveWarning", "GameData Succeeded"}}));
  // Unlike a load warning, a save warning adds no line at Warning level.
  EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
}

TEST(DataWarnings, WithoutAnInstalledSenderTheEventsGoToTheLogAndScopesRestore) {
  Recorder outer;
  DataWarnings::SetSender(outer.Sender());
  {
    Recorder inner;
    ScopedDataWarningSender scoped(inner.Sender());
    DataWarnings::DataSaveWarning("GameData", "BackupFailed");
    EXPECT_EQ(inner.events.size(), 1u);
  }
  // The inner scope has ended, so outer receives events again. It holds one event, because the
  // earlier one went to inner.
  DataWarnings::DataSaveWarning("GameData", "MainAndBackupFailed");
  EXPECT_EQ(outer.events, (std::vector<DataWarningEvent>{{"DataSaveWarning", "GameData MainAndBackupFailed"}}));

  // An empty function uninstalls outer's sender, so the next event falls back to an Info line.
  DataWarnings::SetSender({});
  LogCapture capture;
  DataWarnings::DataSaveWarning("GameData", "BackupFailed");
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"analytics event DataSaveWarning (state=GameData BackupFailed)"}));
}
