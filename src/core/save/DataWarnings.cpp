/*
 * Passes load and save warnings to one sender shared by the whole program, or to the log while
 * none is installed.
 */
#include "core/save/DataWarnings.h"

#include <utility>

#include "platform/io/Log.h"

namespace qv {
namespace {

void LogEvent(const DataWarningEvent& event) {
  platform::Log::Info("analytics event {} ({}={})", event.name, DataWarnings::StateParameter, event.state);
}

DataWarningSender& Sender() {
  static DataWarningSender sender;
  return sender;
}

void Send(DataWarningEvent event) {
  if (Sender()) {
    Sender()(event);
  } else {
    LogEvent(event);
  }
}

}  // namespace

namespace DataWarnings {

void SetSender(DataWarningSender sender) { Sender() = std::move(sender); }

// The log line is written whichever sender is installed, before the event goes out.
void DataLoadWarningJoined(std::string_view joinedStates) {
  platform::Log::Warning("Load Worning :{}", joinedStates);
  Send({std::string(LoadWarningEvent), std::string(joinedStates)});
}

void DataSaveWarning(std::string_view position, std::string_view saveState) {
  Send({std::string(SaveWarningEvent), fmt::format("{} {}", position, saveState)});
}

}  // namespace DataWarnings

// previous_ has to take the old sender before the body overwrites it.
ScopedDataWarningSender::ScopedDataWarningSender(DataWarningSender sender) : previous_(std::move(Sender())) {
  Sender() = std::move(sender);
}

// Nested scopes must end in reverse order, or the wrong sender stays installed.
ScopedDataWarningSender::~ScopedDataWarningSender() { Sender() = std::move(previous_); }

}  // namespace qv
