// The relics end to end through the real program: a player back from a reincarnation lets the autoplay open the
// relics tab, draw and take a relic; the save holds it, the lower points and a reset offer, the analytics file one
// draw event per relic, and the next launch comes back with the same relics.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppRunFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "platform/scene/Application.h"
#include "platform/services/Analytics.h"
#include "rules/ReincarnationFormulas.h"

namespace fs = std::filesystem;

namespace {

class AccessoryRun : public qv::testing::AppRunFixture {
 protected:
  AccessoryRun() : AppRunFixture("qv-accessory-run-") {}
  int AnalyticsLines(const std::string& name) const {
    std::ifstream file(folder / "data" / std::string(qv::platform::LocalAnalytics::FileName));
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find("\"" + name + "\"") != std::string::npos;
    return count;
  }
};

TEST_F(AccessoryRun, AfterAReincarnationTheAutoplayDrawsARelicThatTheSaveKeepsAcrossALaunch) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  qv::GameDataManager::Reset();
  {
    qv::GameData& record = qv::GameDataManager::GameData();
    record.stageCount = 3;
    record.reincarnationCount = 1;
    // Enough for the first draw and a little more, not for the second.
    record.reincarnationPoint = qv::GameLogic::ReincarnationAccessoryGachaCost(0) + 1.0f;
    qv::GameDataManager::SaveGameData();
  }
  const float before = qv::GameDataManager::GameData().reincarnationPoint.ToFloat();
  qv::GameDataManager::Reset();
  qv::VorelStorageManager::Reset();

  Run(90, "accessory-run.png");
  const qv::GameData& saved = qv::GameDataManager::GameData();
  ASSERT_EQ(saved.ReincarnationAccessoryCount(), 1);
  EXPECT_EQ(saved.reincarnationAccessoryLevelDictionary.size(), 2u) << "the placeholder and the relic";
  EXPECT_LT(saved.reincarnationPoint.ToFloat(), before);
  EXPECT_EQ(saved.reincarnationAccessoryGachaResultIdList, std::vector<int>{-1});
  EXPECT_EQ(AnalyticsLines("ReincarnationGacha"), 1);
  const auto levels = saved.reincarnationAccessoryLevelDictionary;

  // The next launch shows the same relic at its level.
  qv::GameDataManager::Reset();
  qv::VorelStorageManager::Reset();
  options.autoplay = false;
  Run(5, "accessory-restart.png");
  const qv::GameData& again = qv::GameDataManager::GameData();
  EXPECT_EQ(again.ReincarnationAccessoryCount(), 1);
  for (const auto& [id, level] : levels) EXPECT_EQ(again.reincarnationAccessoryLevelDictionary.at(id), level) << id;
  EXPECT_EQ(AnalyticsLines("ReincarnationGacha"), 1);
}

}  // namespace
