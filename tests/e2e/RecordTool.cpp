// The end-to-end run's look into a data folder's save record, through the game's own save manager:
//   qv_e2e_record DIR                  prints the record's progress and prestige fields (as the summary does);
//   qv_e2e_record DIR STAGE CLEARED    first puts the run at STAGE with CLEARED stages cleared (the phase from its
//                                      start, no reincarnation points yet) and saves the record;
//   qv_e2e_record DIR STAGE CLEARED N  the same with N reincarnations behind the player;
//   qv_e2e_record DIR daily COUNT      first sets the daily bonuses received to COUNT and saves the record;
//   qv_e2e_record DIR hero LEVEL       first sets the hero's level to LEVEL and saves the record;
//   qv_e2e_record DIR companion LEVEL  first has the first companion join at LEVEL and saves the record;
//   qv_e2e_record DIR tickets COUNT    first sets the costume tickets owned to COUNT and saves the record;
//   qv_e2e_record DIR planter IDS      first gives the player every accessory of IDS (comma-separated) at level 1,
//                                      one reincarnation, the planter at level 1 (unlocked an hour ago), ten points
//                                      of its price, stage 10 and the first quest cleared, and saves the record.
// It also prints the reincarnation points a reincarnation at the record's stage would yield; counts print whole (a
// counted statistic keeps its start of 0.4 below the count).

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/types/StatisticsCategory.h"
#include "platform/scene/Application.h"
#include "rules/ReincarnationFormulas.h"

namespace {

std::string Joined(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text.empty() ? "none" : text;
}

std::string CostumeLevels(const qv::GameData& data) {
  std::string text;
  for (const auto& [id, level] : data.costumeLevelDictionary)
    text += (text.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(level);
  return text.empty() ? "none" : text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4 && argc != 5) {
    std::cerr << "usage: qv_e2e_record DIR [STAGE CLEARED [REINCARNATIONS] | daily COUNT | hero LEVEL | companion LEVEL"
                 " | tickets COUNT | planter IDS]\n";
    return 2;
  }
  try {
    qv::platform::Application::SetPersistentDataPath(argv[1]);
    qv::GameData& data = qv::GameDataManager::GameData();
    if (argc == 4 && std::string(argv[2]) == "planter") {
      std::stringstream ids(argv[3]);
      for (std::string id; std::getline(ids, id, ',');) data.reincarnationAccessoryLevelDictionary[std::stoi(id)] = 1;
      data.reincarnationCount = std::max(data.reincarnationCount, 1);
      data.planterLevelUpTimeList = {
          qv::PackedDateTime::FromUtc(qv::PackedDateTime::ToUtc(qv::PackedDateTime::Now()) - std::chrono::hours(1))};
      data.reincarnationPoint = qv::GameLogic::ReincarnationPlantCost(1) * 10.0f;
      data.stageCount = 11;
      data.clearedStageCount = 10;
      data.phaseCount = 0;
      data.isDefeated = false;
      data.clearedQuestIdList = {1};
      qv::GameDataManager::SaveGameData();
    } else if (argc == 4 && std::string(argv[2]) == "hero") {
      data.miboLevel = std::stoi(argv[3]);
      qv::GameDataManager::SaveGameData();
    } else if (argc == 4 && std::string(argv[2]) == "companion") {
      data.companionLevelDictionary[1] = std::stoi(argv[3]);
      qv::GameDataManager::SaveGameData();
    } else if (argc == 4 && std::string(argv[2]) == "tickets") {
      data.costumeTicketCount = std::stoi(argv[3]);
      qv::GameDataManager::SaveGameData();
    } else if (argc == 4 && std::string(argv[2]) == "daily") {
      data.dailyBonusCount = std::stoi(argv[3]);
      qv::GameDataManager::SaveGameData();
    } else if (argc >= 4) {
      if (argc == 5) data.reincarnationCount = std::stoi(argv[4]);
      data.stageCount = std::stoi(argv[2]);
      data.clearedStageCount = std::stoi(argv[3]);
      data.phaseCount = 0;
      data.isDefeated = false;
      data.reincarnationPoint = qv::InfiniteFloat::Zero();
      qv::GameDataManager::SaveGameData();
    }
    const auto* counted = data.statisticsDictionary.Find(static_cast<int>(qv::StatisticsCategory::Reincarnation));
    std::cout << "  stage: " << data.stageCount << "\n"
              << "  cleared: " << data.clearedStageCount << "\n"
              << "  reincarnations: " << data.reincarnationCount << "\n"
              << "  reincarnation statistic: " << (counted ? static_cast<long long>(counted->ToFloat()) : 0) << "\n"
              << "  reincarnation points: " << data.reincarnationPoint.ToString() << "\n"
              << "  hero level: " << data.miboLevel << "\n"
              << "  tutorial step: " << qv::ToString(data.lastTutorialType) << "\n"
              << "  costume tickets: " << data.costumeTicketCount << "\n"
              << "  costume gacha counter: " << data.costumeGachaBonusCounter << "\n"
              << "  cleared quests: " << Joined(data.clearedQuestIdList) << "\n"
              << "  last quest start: " << data.lastQuestPlayTime << "\n"
              << "  costume levels: " << CostumeLevels(data) << "\n"
              << "  relics owned: " << data.reincarnationAccessoryLevelDictionary.size() << "\n"
              << "  planter level: " << data.PlanterLevel() << "\n"
              << "  points of this stage: "
              << qv::GameLogic::ReincarnationPoint(data.stageCount, data.dailyBonusCount).ToString() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qv_e2e_record: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
