/*
 * Checks which local notifications are scheduled when the game goes to the background, with what
 * texts and for what time. The fixture supplies the clock, the text lookup and the skill cooldown,
 * so a test sets `now` and `cooldown`, pauses the manager or calls SetNotification, and reads the
 * local service's list. Nothing is scheduled without a save record, before enabling, or with the
 * setting off.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveManagerFixture.h"
#include "core/types/Const.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/Notifications.h"
#include "rules/BonusFormulas.h"
#include "services/device/LocalNotificationManager.h"

using namespace qv;
using namespace qv::platform;
using namespace std::chrono_literals;

namespace {

// The clock and cooldown hooks read the fields `now` and `cooldown` at each call, so assigning a
// field takes effect at once. They capture the fixture and are stored statically, so TearDown
// replaces them with empty ones before the engine and the storage go.
class LocalNotifications : public SaveManagerFixture {
 protected:
  std::optional<qv::platform::Engine> engine;
  void SetUp() override {
    SaveManagerFixture::SetUp();
    engine.emplace();
    LocalNotificationManager::SetClock([this] { return now; });
    LocalNotificationManager::SetTextLookup([](int id) { return "text " + std::to_string(id); });
    LocalNotificationManager::SetSkillCooldownSource([this] { return cooldown; });
  }
  void TearDown() override {
    LocalNotificationManager::SetClock({});
    LocalNotificationManager::SetTextLookup({});
    LocalNotificationManager::SetSkillCooldownSource({});
    engine.reset();
    SaveManagerFixture::TearDown();
  }
  // A returning player whose record is loaded.
  void SavedPlayer() {
    GameDataManager::GameData();
    GameDataManager::SaveGameData();
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(GameDataManager::ExistsGameData());
  }
  LocalNotificationManager& Make() { return *GameObject::Create("Services")->AddComponent<LocalNotificationManager>(); }
  // Writes a time the way the scheduled fireTime is written, in the machine's own time zone, so
  // the comparison holds in any zone. tm counts years from 1900 and months from 0, hence the
  // additions.
  static std::string LocalTime(std::chrono::system_clock::time_point t) {
    std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&s, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min, tm.tm_sec);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& n : Notifications::Local().Scheduled()) texts.push_back(n.text);
    return texts;
  }

  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'750'000'000s);
  // Empty means there is no main scene to ask, which differs from a cooldown of zero.
  std::optional<float> cooldown;
};

}  // namespace

TEST_F(LocalNotifications, TheChannelIsRegisteredWhenTheManagerIsMade) {
  Make();
  EXPECT_EQ(Notifications::Local().Channels(),
            (std::vector<NotificationChannel>{{"vorel-mibo-notification", "VOREL Mibo Channel",
                                               NotificationImportance::High, "VOREL Mibo Channel notifications"}}));
}

TEST_F(LocalNotifications, APauseTenSecondsAfterAResumeSchedulesTheRecallADayLaterLessTheDelay) {
  SavedPlayer();
  LocalNotificationManager& manager = Make();
  manager.Enable();
  // A pause and a resume start the foreground time afresh at `now`. The list is then cleared, so
  // what it holds later comes from the second pause.
  manager.OnApplicationPause(true);
  manager.OnApplicationPause(false);
  Notifications::Local().CancelAll();
  now += 10s;
  // A day of 86400 seconds, less the 10 spent in the foreground and a delay of 5. The fire time is
  // then counted from the moment of the pause.
  EXPECT_EQ(manager.FirstDayInterval(), 86385);
  manager.OnApplicationPause(true);
  auto scheduled = Notifications::Local().Scheduled();
  ASSERT_FALSE(scheduled.empty());
  const ScheduledNotification& recall = scheduled.front();
  EXPECT_EQ(recall.channel, "vorel-mibo-notification");
  EXPECT_EQ(recall.title, "text 36001");
  EXPECT_EQ(recall.text, "text 36002");
  EXPECT_EQ(recall.smallIcon, "icon_0");
  EXPECT_EQ(recall.largeIcon, "icon_1");
  EXPECT_EQ(recall.fireTime, LocalTime(now + 86385s));
}

TEST_F(LocalNotifications, WhatIsScheduledFollowsTheComebackTimeAndTheSkills) {
  SavedPlayer();
  LocalNotificationManager& manager = Make();
  manager.Enable();
  // With no comeback time collected, the comeback notice 36003 is scheduled. Once the time has
  // reached its maximum, further down, it is left out.
  GameDataManager::GameData().comebackBonusTimeDiff = 0;
  // Fractions are cut off: 120.9 fires after 120 seconds, and 0.9 further down becomes 0, which
  // counts as ready and schedules nothing.
  cooldown = 120.9f;
  manager.SetNotification();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"text 36002", "text 36003", "text 36004"}));
  EXPECT_EQ(Notifications::Local().Scheduled()[2].fireTime, LocalTime(now + 120s));

  Notifications::Local().CancelAll();
  GameDataManager::GameData().comebackBonusTimeDiff = GameLogic::MaxComebackBonusTime();
  cooldown = 0.9f;  // every skill ready
  manager.SetNotification();
  EXPECT_EQ(Texts(), std::vector<std::string>{"text 36002"});

  Notifications::Local().CancelAll();
  cooldown.reset();  // no main scene
  manager.SetNotification();
  EXPECT_EQ(Texts(), std::vector<std::string>{"text 36002"});
}

TEST_F(LocalNotifications, ADayInTheForegroundSchedulesNoRecallDueNow) {
  SavedPlayer();
  LocalNotificationManager& manager = Make();
  manager.Enable();
  cooldown = 30;
  // 86400 less 86395 and the 5 second delay leaves 0. A recall due at once is dropped, while the
  // skill notice with its 30 seconds is still scheduled.
  now += 86395s;
  EXPECT_EQ(manager.FirstDayInterval(), 0);
  manager.SetNotification();
  EXPECT_EQ(Texts(), std::vector<std::string>{"text 36004"});
}

TEST_F(LocalNotifications, TheSettingOffSchedulesNothingButAResumeStillCancels) {
  SavedPlayer();
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LocalNotificationTag, false);
  LocalNotificationManager& manager = Make();
  manager.Enable();
  // Put in by hand to show both halves: the pause neither adds to it nor removes it, and the
  // resume clears it even though the setting is off.
  Notifications::Local().Schedule({0, LocalNotificationManager::ChannelId, "t", "pending", "", "", ""});
  manager.OnApplicationPause(true);
  EXPECT_EQ(Texts(), std::vector<std::string>{"pending"});
  manager.OnApplicationPause(false);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(LocalNotifications, NothingIsScheduledUntilEnabledNorWithoutASaveRecord) {
  LocalNotificationManager& manager = Make();
  manager.OnApplicationPause(true);  // no save record: the pause is ignored
  EXPECT_FALSE(manager.isPause());
  SavedPlayer();
  // With a record the pause is now taken and the flag set, yet the list stays empty because
  // scheduling has to be enabled separately.
  manager.OnApplicationPause(true);
  EXPECT_TRUE(manager.isPause());
  EXPECT_TRUE(Texts().empty());  // not enabled yet
  // Registering is enough to enable scheduling here without a call to Enable, so the
  // SetNotification after it fills the list.
  manager.RegisterNotification();
  manager.SetNotification();
  EXPECT_FALSE(Texts().empty());
}
