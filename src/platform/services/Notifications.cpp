/*
 * Keeps notification channels and scheduled notifications in a JSON file, with no copy held in
 * memory. A change runs Read, edits the returned Record and hands it to Store, while the getters
 * stop after Read. Channels must be registered before Schedule accepts notifications on them. File
 * and parse errors caught in Read and Store become log warnings, so callers carry on with an empty
 * record or an unsaved change.
 */
#include "platform/services/Notifications.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"

namespace qv::platform {

namespace {

using nlohmann::json;

struct Record {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  // Stored with the lists, so numbering goes on after a restart and after CancelAll.
  int nextId = 1;
};

// A missing key or a value that is not a string gives an empty string, so one odd text field does
// not cost the whole record.
std::string Text(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Record Parse(const std::string& content) {
  Record record;
  json root = json::parse(content);
  if (!root.is_object()) throw std::runtime_error("the record is not an object");
  for (const json& c : root.value("channels", json::array())) {
    NotificationChannel channel;
    channel.id = Text(c, "id");
    channel.name = Text(c, "name");
    // Unlike Text, value() throws when the number has the wrong type or the entry is not an
    // object, and Read then sets the whole file aside. A missing key gives 3, the Default
    // importance.
    channel.importance = static_cast<NotificationImportance>(c.value("importance", 3));
    channel.description = Text(c, "description");
    record.channels.push_back(std::move(channel));
  }
  for (const json& n : root.value("scheduled", json::array())) {
    ScheduledNotification notification;
    notification.id = n.value("id", 0);
    notification.channel = Text(n, "channel");
    notification.title = Text(n, "title");
    notification.text = Text(n, "text");
    notification.smallIcon = Text(n, "smallIcon");
    notification.largeIcon = Text(n, "largeIcon");
    notification.fireTime = Text(n, "fireTime");
    record.scheduled.push_back(std::move(notification));
  }
  // Raising 0 or a negative number to 1 keeps new ids apart from the -1 that Schedule returns for
  // a refusal.
  record.nextId = std::max(1, root.value("nextId", 1));
  return record;
}

// The keys must match the ones Parse looks up, because Parse fills in defaults for missing keys
// without complaint.
std::string Write(const Record& record) {
  json channels = json::array();
  for (const auto& c : record.channels)
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"importance", static_cast<int>(c.importance)},
                        {"description", c.description}});
  json scheduled = json::array();
  for (const auto& n : record.scheduled)
    scheduled.push_back({{"id", n.id},
                         {"channel", n.channel},
                         {"title", n.title},
                         {"text", n.text},
                         {"smallIcon", n.smallIcon},
                         {"largeIcon", n.largeIcon},
                         {"fireTime", n.fireTime}});
  json root = {{"channels", channels}, {"scheduled", scheduled}, {"nextId", record.nextId}};
  return root.dump(2) + "\n";
}

Record Read(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file is the normal first run and gives an empty record without a warning. The
  // error_code overload keeps a failed check from throwing.
  if (!std::filesystem::exists(file, error)) return {};
  try {
    return Parse(ReadFile(file));
  } catch (const std::exception& e) {
    auto aside = file;
    aside += ".bad";
    std::filesystem::rename(file, aside, error);
    Log::Warning("The notification record {} could not be read ({}); a new one is begun", file.string(), e.what());
    return {};
  }
}

void Store(const std::filesystem::path& file, const Record& record) {
  try {
    // Write runs inside the try because dump throws on text that is not valid UTF-8.
    WriteFileAtomically(file, Write(record));
  } catch (const std::exception& e) {
    Log::Warning("The notification record {} could not be written: {}", file.string(), e.what());
  }
}

}  // namespace

// The body uses the member, since the parameter has already been moved from.
Notifications::Notifications(std::filesystem::path file) : file_(std::move(file)) { RemoveStaleTemporaryFiles(file_); }

Notifications Notifications::Local() { return Notifications(Application::PersistentDataPath() / FileName); }

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  Record record = Read(file_);
  bool replaced = false;
  for (auto& c : record.channels)
    if (c.id == channel.id) {
      // Replacing in place keeps the channel's position in the list.
      c = channel;
      replaced = true;
    }
  if (!replaced) record.channels.push_back(channel);
  Store(file_, record);
}

int Notifications::Schedule(ScheduledNotification notification) {
  Record record = Read(file_);
  bool known = false;
  for (const auto& c : record.channels) known = known || c.id == notification.channel;
  if (!known) {
    Log::Warning("A notification on the unknown channel \"{}\" is dropped", notification.channel);
    return -1;
  }
  // Whatever id the caller set is overwritten. With nextId at 7, the notification gets 7 and the
  // file stores 8.
  notification.id = record.nextId++;
  record.scheduled.push_back(notification);
  Store(file_, record);
  return notification.id;
}

void Notifications::CancelAll() {
  Record record = Read(file_);
  // With nothing scheduled, the file is not written.
  if (record.scheduled.empty()) return;
  record.scheduled.clear();
  Store(file_, record);
}

std::vector<NotificationChannel> Notifications::Channels() const { return Read(file_).channels; }
std::vector<ScheduledNotification> Notifications::Scheduled() const { return Read(file_).scheduled; }

}  // namespace qv::platform
