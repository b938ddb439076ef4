#pragma once
// Local notifications, as the desktop stands in for them: the app's channels and the scheduled notifications
// are kept in a JSON file in the data folder ("Notifications.json"), where a tester can read what a phone would
// show and when. Nothing pops up on the desktop.
//
// Every call reads the file and writes it back atomically, so the record follows the current data folder and
// survives the run. A file that cannot be read as a record is set aside (renamed with ".bad") and a fresh one
// begun, with a warning; a notification never stops the game.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::platform {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
  bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
  int id = 0;  // given by Schedule
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string fireTime;  // local date and time, "YYYY-MM-DDTHH:MM:SS"
  bool operator==(const ScheduledNotification&) const = default;
};

class Notifications {
 public:
  // The record in `file`.
  explicit Notifications(std::filesystem::path file);
  // The record of the current data folder.
  static Notifications Local();
  static constexpr const char* FileName = "Notifications.json";

  // Adds or replaces the channel of that id.
  void RegisterChannel(const NotificationChannel& channel);
  // Keeps the notification (its id is set to the next free one, which is returned). A notification on a
  // channel never registered is refused with a warning (-1), as a phone drops it.
  int Schedule(ScheduledNotification notification);
  // Cancels every scheduled notification of the app.
  void CancelAll();

  std::vector<NotificationChannel> Channels() const;
  std::vector<ScheduledNotification> Scheduled() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace qv::platform
