// The main scene's goals: the lifetime statistics, which every count of the battle goes into, and the
// achievements on them, which light the driver's badge and hand their rewards to the bonus presenter.

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/bonus/BonusPresentManager.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

using namespace platform;

namespace MainSceneBuilder {

void BuildGoals(MainScreen& screen) {
  auto* statistics = GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
  auto* achievements = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
  statistics->achievementManager = achievements;
  screen.statisticsManager = statistics;
  screen.achievementManager = achievements;
  screen.battle->statistics = statistics;
  screen.battle->achievements = achievements;

  AchievementLinks& links = achievements->links;
  if (GameManager* driver = screen.gameManager) {
    Ref<GameManager> ref = driver;
    links.setNotification = [ref] {
      if (ref) ref->SetAchievementNotification();
    };
    links.resetNotification = [ref] {
      if (ref) ref->ResetAchievementNotification();
    };
    links.saveData = [ref] {
      if (ref) ref->SaveData(false);
    };
  }
  if (BonusPresentManager* bonus = screen.bonusPresent)
    links.bonusPresent = [ref = Ref<BonusPresentManager>(bonus)](int bonusDataId) {
      if (ref) ref->BonusPresent(bonusDataId, {});
    };
}

}  // namespace MainSceneBuilder

}  // namespace qv
