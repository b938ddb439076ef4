#pragma once
// The warnings the save manager reports when a load falls back to another copy or a save fails.
//
// Core only composes them: the load warning is logged here with its exact text, and both are handed to the
// sender as analytics events with their single "state" parameter. The analytics service installs the real
// sender at start-up; until then (and whenever the sender is reset) the default writes the event to the log.
// Tests install a recording sender with ScopedDataWarningSender.

#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>

namespace qv {

// One analytics event of the save manager: "DataLoadWarning" or "DataSaveWarning" with its "state" text.
struct DataWarningEvent {
  std::string name;
  std::string state;
  bool operator==(const DataWarningEvent&) const = default;
};

using DataWarningSender = std::function<void(const DataWarningEvent&)>;

namespace DataWarnings {

inline constexpr std::string_view LoadWarningEvent = "DataLoadWarning";
inline constexpr std::string_view SaveWarningEvent = "DataSaveWarning";
inline constexpr std::string_view StateParameter = "state";

// Installs the sender of the events; an empty one restores the default, which logs each event.
void SetSender(DataWarningSender sender);

// The load states joined with "_" (for example "NoFile_DeserializeFailed"): logs the warning
// "Load Worning :" followed by that text and sends "DataLoadWarning" with it as the state.
void DataLoadWarningJoined(std::string_view joinedStates);

// Sends "DataSaveWarning" with the state "<position> <saveState>" (for example "GameData MainFailed").
void DataSaveWarning(std::string_view position, std::string_view saveState);

// The text of a load or save state: a string itself, or a state value with a ToString found by lookup.
template <class State>
std::string StateName(const State& state) {
  if constexpr (std::convertible_to<const State&, std::string_view>) {
    return std::string(std::string_view(state));
  } else {
    return ToString(state);
  }
}

// DataLoadWarning over any sequence of states (names, or values that have a ToString).
template <std::ranges::input_range States>
void DataLoadWarning(const States& states) {
  std::string joined;
  for (const auto& state : states) {
    if (!joined.empty()) joined += '_';
    joined += StateName(state);
  }
  DataLoadWarningJoined(joined);
}

template <class State>
requires(!std::convertible_to<const State&, std::string_view>) void DataSaveWarning(std::string_view position,
                                                                                    const State& saveState) {
  DataSaveWarning(position, std::string_view(StateName(saveState)));
}

}  // namespace DataWarnings

// Installs a sender for its lifetime and puts the previous one back afterwards.
class ScopedDataWarningSender {
 public:
  explicit ScopedDataWarningSender(DataWarningSender sender);
  ~ScopedDataWarningSender();
  ScopedDataWarningSender(const ScopedDataWarningSender&) = delete;
  ScopedDataWarningSender& operator=(const ScopedDataWarningSender&) = delete;

 private:
  DataWarningSender previous_;
};

}  // namespace qv
