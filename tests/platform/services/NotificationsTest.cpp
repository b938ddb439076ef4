#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/services/Notifications.h"

using namespace qv::platform;
namespace fs = std::filesystem;

namespace {
class NotificationRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("qv-notifications-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};
}  // namespace

TEST_F(NotificationRecord, ChannelsAndNotificationsAreKeptInTheFileUntilCancelled) {
  Notifications record(folder / "Notifications.json");
  record.RegisterChannel({"game", "Game", NotificationImportance::High, "Game news"});
  record.RegisterChannel({"game", "Game channel", NotificationImportance::High, "Game news"});  // replaced
  int first = record.Schedule({0, "game", "Title", "Come back!", "icon_0", "icon_1", "2026-12-31T10:00:00"});
  int second = record.Schedule({0, "game", "Title", "Skills ready", "icon_0", "icon_1", "2026-12-30T11:00:00"});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  Notifications again(folder / "Notifications.json");  // another run reads the same record
  ASSERT_EQ(again.Channels().size(), 1u);
  EXPECT_EQ(again.Channels()[0].name, "Game channel");
  auto scheduled = again.Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[1],
            (ScheduledNotification{2, "game", "Title", "Skills ready", "icon_0", "icon_1", "2026-12-30T11:00:00"}));
  again.CancelAll();
  EXPECT_TRUE(record.Scheduled().empty());
  EXPECT_EQ(record.Schedule({0, "game", "Title", "Later", "", "", ""}), 3);  // ids are never given twice
}

TEST_F(NotificationRecord, ANotificationOnAnUnknownChannelIsDropped) {
  Notifications record(folder / "Notifications.json");
  LogCapture log;
  EXPECT_EQ(record.Schedule({0, "nowhere", "Title", "Text", "", "", ""}), -1);
  EXPECT_TRUE(record.Scheduled().empty());
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(NotificationRecord, ABrokenFileIsSetAsideAndAFreshRecordBegun) {
  WriteFileAtomically(folder / "Notifications.json", "{\"channels\": [ broken");
  Notifications record(folder / "Notifications.json");
  LogCapture log;
  EXPECT_TRUE(record.Channels().empty());
  EXPECT_TRUE(fs::exists(folder / "Notifications.json.bad"));
  record.RegisterChannel({"game", "Game", NotificationImportance::High, ""});
  EXPECT_EQ(record.Channels().size(), 1u);
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(NotificationRecord, ARecordOfTheWrongShapeCountsAsBroken) {
  WriteFileAtomically(folder / "Notifications.json", R"({"channels": 5, "scheduled": "x"})");
  Notifications record(folder / "Notifications.json");
  LogCapture log;
  EXPECT_TRUE(record.Channels().empty());
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}
