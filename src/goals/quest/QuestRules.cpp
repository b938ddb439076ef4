#include "goals/quest/QuestRules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/masterdata/StageRows.h"
#include "core/types/Const.h"

namespace qv::QuestRules {

bool IsCleared(const std::vector<int>& clearedQuestIdList, int questId) {
  return std::find(clearedQuestIdList.begin(), clearedQuestIdList.end(), questId) != clearedQuestIdList.end();
}

std::vector<ListEntry> BuildList(const std::vector<std::shared_ptr<const QuestData>>& rows,
                                 const std::vector<int>& clearedQuestIdList, int clearedStageCount) {
  std::vector<ListEntry> list;
  int previousStage = INT_MAX;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const auto& row = *it;
    if (!row) continue;
    if (row->stage > previousStage && !list.empty()) list.push_back({});
    previousStage = row->stage;
    const bool prerequisite = row->questId == 0 || IsCleared(clearedQuestIdList, row->questId);
    const bool reached = clearedStageCount >= row->stage;
    if (prerequisite && (reached || !row->isInvisible))
      list.push_back({row, reached, IsCleared(clearedQuestIdList, row->id)});
  }
  // Spacers only go before a row, and that row may be one that is not listed: a spacer left at the end goes.
  while (!list.empty() && list.back().IsSpacer()) list.pop_back();
  return list;
}

Challenge DecideChallenge(bool isCleared, TimeValidationResult result, double elapsedSeconds) {
  if (isCleared) return {Challenge::State::Challengeable, 0};
  if (result != TimeValidationResult::Success && result != TimeValidationResult::TimeOut)
    return {Challenge::State::Unknown, 0};
  const double interval = Const::QuestChallengeIntervalTime;
  if (elapsedSeconds >= interval) return {Challenge::State::Challengeable, 0};
  return {Challenge::State::Waiting, interval - elapsedSeconds + 1};
}

double ElapsedSeconds(std::int64_t from, std::int64_t to) {
  constexpr double kTicksPerSecond = 1e7;
  return static_cast<double>(PackedDateTime::UtcTicks(to) - PackedDateTime::UtcTicks(from)) / kTicksPerSecond;
}

std::optional<InfiniteFloat> ParseHuge(std::string_view text) {
  const auto split = text.find('_');
  const std::string mantissaText(text.substr(0, split));
  if (mantissaText.empty()) return std::nullopt;
  std::size_t used = 0;
  float mantissa = 0;
  try {
    mantissa = std::stof(mantissaText, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (used != mantissaText.size() || !std::isfinite(mantissa)) return std::nullopt;
  std::int64_t exponent = 0;
  if (split != std::string_view::npos) {
    const std::string_view exponentText = text.substr(split + 1);
    const char* end = exponentText.data() + exponentText.size();
    const auto [at, error] = std::from_chars(exponentText.data(), end, exponent);
    if (exponentText.empty() || error != std::errc{} || at != end || exponent < 0) return std::nullopt;
  }
  return InfiniteFloat::CreateInstance(mantissa, exponent);
}

float BattleTime(const QuestData& row) { return row.time > 0 ? row.time : Const::BossBattleTime; }

std::vector<int> CountedAccessoryIds(const QuestData& row, const OrderedMap<int, int>& ownedAccessoryLevels) {
  std::vector<int> ids;
  for (int id : row.ReincarnationAccessoryIdArray())
    if (ownedAccessoryLevels.Contains(id)) ids.push_back(id);
  return ids;
}

std::vector<std::pair<int, int>> PartyLevels(const QuestData& row) {
  std::vector<std::pair<int, int>> party;
  const auto levels = SplitIdList(row.companionsLevel);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int level = ParseIdPiece(levels[i]);
    if (level > 0) party.emplace_back(static_cast<int>(i) + 1, level);
  }
  return party;
}

bool ApplyFirstClear(GameData& gameData, const QuestData& row, int costumeMaxLevel) {
  if (IsCleared(gameData.clearedQuestIdList, row.id)) return false;
  if (int* level = gameData.costumeLevelDictionary.Find(row.costumeId)) {
    if (*level < costumeMaxLevel) ++*level;
  } else {
    gameData.costumeLevelDictionary.Add(row.costumeId, 1);
  }
  gameData.clearedQuestIdList.push_back(row.id);
  return true;
}

bool StampStart(GameData& gameData, bool isCleared, std::int64_t now) {
  if (isCleared) return false;
  gameData.lastQuestPlayTime = now;
  return true;
}

}  // namespace qv::QuestRules
