// What a readable save record may hold: the levels and stages the game can reach, and a version text that
// parses. A record outside them comes from a damaged or forged text and is refused like one that does not
// decode, before any converter runs on it.

#include <string>
#include <string_view>

#include "core/save/DataContractXml.h"
#include "core/save/GameData.h"
#include "core/text/StringExtensions.h"
#include "core/types/Const.h"

namespace qv {

namespace {

using DataContractXml::Error;

void CheckRange(std::string_view member, long long value, long long low, long long high) {
  if (value < low || value > high) {
    throw Error(std::string("GameData.") + std::string(member) + ": " + std::to_string(value) + " is outside " +
                std::to_string(low) + " to " + std::to_string(high));
  }
}

void CheckLevels(std::string_view member, const std::optional<std::vector<KeyValueOfintint>>& rows, int high) {
  if (!rows) return;
  for (const KeyValueOfintint& row : *rows) {
    if (row.Key < 0) continue;  // the placeholder entry
    CheckRange(std::string(member) + "[" + std::to_string(row.Key) + "]", row.Value, 0, high);
  }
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

void GameData::CheckLimits() const {
  CheckVersion(lastPlayedVersion);
  CheckRange("stageCount", stageCount, 0, Const::StageLimitMax);
  CheckRange("clearedStageCount", clearedStageCount, 0, Const::StageLimitMax);
  for (const auto& [member, level] : {std::pair<const char*, int>{"miboLevel", miboLevel},
                                      {"buffSkillPowerUpLevel", buffSkillPowerUpLevel},
                                      {"buffSkillPointUpLevel", buffSkillPointUpLevel},
                                      {"skillMachineGunLevel", skillMachineGunLevel},
                                      {"skillLaserLevel", skillLaserLevel},
                                      {"skillCutterLevel", skillCutterLevel},
                                      {"buffSkillCriticalLevel", buffSkillCriticalLevel},
                                      {"stageSkipLevel", stageSkipLevel}}) {
    CheckRange(member, level, 0, kMaxLevel);
  }
  CheckLevels("companionLevelArray", companionLevelArray, kMaxLevel);
  CheckLevels("companionMaxLevelArray", companionMaxLevelArray, kMaxLevel);
  CheckLevels("costumeLevelArray", costumeLevelArray, kMaxLevel);
  CheckLevels("reincarnationAccessoryLevelArray", reincarnationAccessoryLevelArray, kMaxAccessoryLevel);
  if (reincarnationAccessoryLevelArray) {
    CheckRange("reincarnationAccessoryLevelArray.size",
               static_cast<long long>(reincarnationAccessoryLevelArray->size()), 0, kMaxAccessoryCount + 1);
  }
}

}  // namespace qv
