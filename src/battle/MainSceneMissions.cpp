// The main scene's missions: the mission manager, and the badge, the rewards and the save it reaches through its
// links (the battle counts into it through the context).
#include <utility>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/bonus/BonusPresentManager.h"
#include "goals/missions/MissionManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

using namespace qv::platform;

namespace MainSceneBuilder {

void BuildMissions(MainScreen& screen) {
  auto* missions = GameObject::Create("MissionManager")->AddComponent<MissionManager>();
  screen.battle->missions = missions;
  Ref<GameManager> driver(screen.gameManager);
  missions->links.setMissionNotification = [driver] {
    if (driver) driver->SetMissionNotification();
  };
  missions->links.resetMissionNotification = [driver] {
    if (driver) driver->ResetMissionNotification();
  };
  missions->links.saveData = [driver] {
    if (driver) driver->SaveData(false);
  };
  if (screen.bonusPresent)
    missions->links.bonusPresent = [presenter = Ref<BonusPresentManager>(screen.bonusPresent)](
                                       int bonusDataId, MissionLinks::Action granted) {
      if (presenter)
        presenter->BonusPresent(bonusDataId, std::move(granted));
      else if (granted)
        granted();
    };
}

}  // namespace MainSceneBuilder

}  // namespace qv
