#pragma once
// Local notifications: when the app goes to the background with a save record, the game schedules a recall
// for a day after the last return to the game, the comeback bonus when it is not yet full, and the moment
// the skills have recovered; coming back cancels them all. The notifications go to the device's notification
// service (on the desktop its stand-in, platform/services/Notifications.h).

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/extensions/SceneSingleton.h"

namespace qv {

class LocalNotificationManager : public SceneSingleton<LocalNotificationManager> {
 public:
  static constexpr int NotificationTitleStringId = 36001;
  static constexpr int NotificationRecall1StringId = 36002;
  static constexpr int NotificationComebackBonusMaxStringId = 36003;
  static constexpr int NotificationSkillRecoveryStringId = 36004;
  static constexpr int OneDayInterval = 86400;
  static constexpr int Delay = 5;
  static constexpr const char* ChannelId = "vorel-mibo-notification";
  static constexpr const char* ChannelName = "VOREL Mibo Channel";
  static constexpr const char* ChannelDescription = "VOREL Mibo Channel notifications";
  static constexpr const char* SmallIcon = "icon_0";
  static constexpr const char* LargeIcon = "icon_1";

  // The UI text of an id in the current language (a missing text is blank). Installed at start-up.
  using TextLookup = std::function<std::string(int id)>;
  static void SetTextLookup(TextLookup lookup);
  // The main scene's longest remaining skill cooldown in seconds, or nothing while there is no main scene.
  using SkillCooldownSource = std::function<std::optional<float>()>;
  static void SetSkillCooldownSource(SkillCooldownSource source);
  // The clock (UTC now); an empty function restores the system clock.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static void SetClock(Clock clock);

  // Enables the notifications (end of the tutorial).
  void RegisterNotification();
  // Enables the notifications and cancels every pending one (launch with a save record).
  void Enable();
  // Cancels every scheduled notification of the app, while enabled.
  void CancelAllNotifications();
  // Seconds until a day has passed since the last return to the game, less the delay (not clamped).
  int FirstDayInterval() const;
  // Schedules what is due when the app goes to the background.
  void SetNotification();
  // One notification on the app's channel, due `triggerInSeconds` from now (local time).
  void SendLocalNotification(int triggerInSeconds, const std::string& title, const std::string& message, int id);

  bool isEnable() const { return isEnable_; }
  bool isPause() const { return isPause_; }

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::chrono::system_clock::time_point beginTime_;
  bool isEnable_ = false;
  bool isPause_ = false;
};

}  // namespace qv
