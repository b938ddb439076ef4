/*
 * Schedules notifications when the app pauses and cancels them when it resumes. SetNotification
 * and CancelAllNotifications do nothing until RegisterNotification or Enable has set isEnable_.
 * beginTime_ marks the start of the current stay in the foreground and FirstDayInterval counts
 * from it. Texts, the skill cooldown and the clock come from replaceable static functions shared
 * by the whole class, each with a fallback when it is not installed.
 */
#include "services/device/LocalNotificationManager.h"

#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/services/Notifications.h"
#include "rules/BonusFormulas.h"

namespace qv {

namespace {

// A function-local static is built on first use, so a setter may be called before any manager
// exists.
LocalNotificationManager::TextLookup& Texts() {
  static LocalNotificationManager::TextLookup lookup;
  return lookup;
}
LocalNotificationManager::SkillCooldownSource& SkillCooldown() {
  static LocalNotificationManager::SkillCooldownSource source;
  return source;
}
LocalNotificationManager::Clock& UtcClock() {
  static LocalNotificationManager::Clock clock;
  return clock;
}

std::chrono::system_clock::time_point Now() { return UtcClock() ? UtcClock()() : std::chrono::system_clock::now(); }

std::string Text(int id) {
  if (!Texts()) return {};
  try {
    return Texts()(id);
  } catch (const std::exception& e) {
    platform::Log::Warning("Text {} could not be read: {}", id, e.what());
    return {};
  }
}

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so a tm_year of 125 and a tm_mon of 0 print as
  // 2025-01. The text carries no zone offset.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

bool NotificationSetting() {
  try {
    return LoadFromAnyGeneration<bool>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                       Const::LocalNotificationTag, true);
  } catch (const std::exception& e) {
    platform::Log::Warning("The notification setting could not be read, notifications stay on: {}", e.what());
    return true;
  }
}

}  // namespace

void LocalNotificationManager::SetTextLookup(TextLookup lookup) { Texts() = std::move(lookup); }
void LocalNotificationManager::SetSkillCooldownSource(SkillCooldownSource source) {
  SkillCooldown() = std::move(source);
}
void LocalNotificationManager::SetClock(Clock clock) { UtcClock() = std::move(clock); }

void LocalNotificationManager::Awake() {
  // A true result skips the set-up, so this object does not register the channel.
  if (CheckInstance()) return;
  beginTime_ = Now();
  platform::Notifications::Local().RegisterChannel(
      {ChannelId, ChannelName, platform::NotificationImportance::High, ChannelDescription});
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  if (!GameDataManager::ExistsGameData()) return;
  if (paused) {
    isPause_ = true;
    SetNotification();
  } else if (isPause_) {
    // Only a resume that follows a recorded pause gets here. The day is counted afresh from now,
    // and the notices set at the pause are withdrawn.
    isPause_ = false;
    beginTime_ = Now();
    CancelAllNotifications();
  }
}

void LocalNotificationManager::RegisterNotification() { isEnable_ = true; }

void LocalNotificationManager::Enable() {
  isEnable_ = true;
  CancelAllNotifications();
}

void LocalNotificationManager::CancelAllNotifications() {
  if (!isEnable_) return;
  platform::Notifications::Local().CancelAll();
}

// After 3600 seconds in the foreground the result is 86400 - 3600 - 5 = 82795. From 86395 seconds
// on it is zero or less, and SetNotification then leaves out the day notices.
int LocalNotificationManager::FirstDayInterval() const {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Now() - beginTime_).count();
  return OneDayInterval - static_cast<int>(seconds) - Delay;
}

void LocalNotificationManager::SetNotification() {
  if (!isEnable_ || !GameDataManager::IsLoaded()) return;
  if (!NotificationSetting()) return;
  std::string title = Text(NotificationTitleStringId);
  // A day or more in the foreground leaves no time to wait: a notice due now would pop up at every pause.
  int firstDay = FirstDayInterval();
  if (firstDay > 0) {
    SendLocalNotification(firstDay, title, Text(NotificationRecall1StringId), 0);
    // The bonus notice shares the recall's fire time and is sent only while the stored time
    // difference is below the maximum.
    if (GameLogic::MaxComebackBonusTime() - GameDataManager::GameData().comebackBonusTimeDiff > 0)
      SendLocalNotification(firstDay, title, Text(NotificationComebackBonusMaxStringId), 1);
  }
  if (SkillCooldown()) {
    std::optional<float> cooldown = SkillCooldown()();
    // NaN and infinity are refused here because converting them to int below would be undefined.
    if (cooldown && std::isfinite(*cooldown)) {
      // The cap of 365 days, 31536000 seconds, keeps the value within int before the cast.
      // Fractions are cut: 90.7 waits 90 seconds, while 0.4 becomes 0 and sends nothing.
      float seconds = std::trunc(std::min(*cooldown, static_cast<float>(OneDayInterval) * 365));
      if (seconds >= 1)
        SendLocalNotification(static_cast<int>(seconds), title, Text(NotificationSkillRecoveryStringId), 2);
    }
  }
}

void LocalNotificationManager::SendLocalNotification(int triggerInSeconds, const std::string& title,
                                                     const std::string& message, int /*id*/) {
  platform::ScheduledNotification notification;
  notification.channel = ChannelId;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = SmallIcon;
  notification.largeIcon = LargeIcon;
  // The delay is added to the clock reading first and the sum turned into local time, so a wait
  // past midnight moves the date too.
  notification.fireTime = LocalTimeText(Now() + std::chrono::seconds(triggerInSeconds));
  platform::Notifications::Local().Schedule(std::move(notification));
}

}  // namespace qv
