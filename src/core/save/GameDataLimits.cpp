// What a readable save record may hold: the levels and stages the game can reach, and a version text that
// parses. A transferred record outside them is refused whole; the player's own stored copies have their
// members held at the limits instead, and the game never writes a record outside them.

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/DataContractXml.h"
#include "core/save/GameData.h"
#include "core/text/StringExtensions.h"
#include "core/types/Const.h"

namespace qv {

namespace {

using DataContractXml::Error;

std::string OutsideText(std::string_view member, long long value, long long low, long long high) {
  return "GameData." + std::string(member) + ": " + std::to_string(value) + " is outside " + std::to_string(low) +
         " to " + std::to_string(high);
}

// Every dot-separated part of the version must be a whole number.
void CheckVersion(const std::string& version) {
  std::string_view rest = version;
  while (true) {
    const std::size_t dot = rest.find('.');
    try {
      StringExtensions::ToInt(rest.substr(0, dot));
    } catch (const std::invalid_argument&) {
      throw Error("GameData.lastPlayedVersion: \"" + version.substr(0, 40) + "\" is not a version");
    }
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
}

}  // namespace

// Every member with a range, in the order of the record: `visit(member, value, low, high)` answers the value
// to keep, which is written back when the record may be changed.
template <class Data, class Visit>
void GameData::ForEachRange(Data& data, Visit&& visit) {
  constexpr bool kWrites = !std::is_const_v<Data>;
  auto field = [&](std::string_view member, auto& value, long long low, long long high) {
    const long long kept = visit(member, static_cast<long long>(value), low, high);
    if constexpr (kWrites) value = static_cast<std::remove_cvref_t<decltype(value)>>(kept);
  };
  auto levels = [&](std::string_view member, auto& rows, int high) {
    if (!rows) return;
    for (auto& row : *rows) {
      if (row.Key < 0) continue;  // the placeholder entry
      field(std::string(member) + "[" + std::to_string(row.Key) + "]", row.Value, 0, high);
    }
  };
  field("stageCount", data.stageCount, 0, Const::StageLimitMax);
  field("clearedStageCount", data.clearedStageCount, 0, Const::StageLimitMax);
  field("miboLevel", data.miboLevel, 0, GameData::kMaxLevel);
  field("buffSkillPowerUpLevel", data.buffSkillPowerUpLevel, 0, GameData::kMaxLevel);
  field("buffSkillPointUpLevel", data.buffSkillPointUpLevel, 0, GameData::kMaxLevel);
  field("skillMachineGunLevel", data.skillMachineGunLevel, 0, GameData::kMaxLevel);
  field("skillLaserLevel", data.skillLaserLevel, 0, GameData::kMaxLevel);
  field("skillCutterLevel", data.skillCutterLevel, 0, GameData::kMaxLevel);
  field("buffSkillCriticalLevel", data.buffSkillCriticalLevel, 0, GameData::kMaxLevel);
  field("stageSkipLevel", data.stageSkipLevel, 0, GameData::kMaxLevel);
  levels("companionLevelArray", data.companionLevelArray, GameData::kMaxLevel);
  levels("companionMaxLevelArray", data.companionMaxLevelArray, GameData::kMaxLevel);
  levels("costumeLevelArray", data.costumeLevelArray, GameData::kMaxLevel);
  levels("reincarnationAccessoryLevelArray", data.reincarnationAccessoryLevelArray, GameData::kMaxAccessoryLevel);
  if (auto& accessories = data.reincarnationAccessoryLevelArray) {
    // The entries past the limit are the ones let go of (the placeholder comes first).
    const long long kept = visit("reincarnationAccessoryLevelArray.size", static_cast<long long>(accessories->size()),
                                 0, GameData::kMaxAccessoryCount + 1);
    if constexpr (kWrites) accessories->resize(static_cast<std::size_t>(kept));
  }
}

void GameData::CheckLimits() const {
  CheckVersion(lastPlayedVersion);
  ForEachRange(*this, [](std::string_view member, long long value, long long low, long long high) {
    if (value < low || value > high) throw Error(OutsideText(member, value, low, high));
    return value;
  });
}

std::vector<std::string> GameData::ClampToLimits() {
  std::vector<std::string> changes;
  ForEachRange(*this, [&](std::string_view member, long long value, long long low, long long high) {
    const long long kept = std::clamp(value, low, high);
    if (kept != value) changes.push_back(OutsideText(member, value, low, high) + ", held at " + std::to_string(kept));
    return kept;
  });
  return changes;
}

}  // namespace qv
