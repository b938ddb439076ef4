// The main scene's missions: the mission manager, and the battle's counts, the badge, the rewards and the save it
// reaches through its links.
#include <string>
#include <string_view>
#include <utility>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "goals/missions/MissionCategoryExtension.h"
#include "goals/missions/MissionManager.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

using namespace qv::platform;

namespace MainSceneBuilder {

namespace {

// One event of the kind the battle names; a name no mission kind has is a slip of the caller's, and logged.
void Count(const Ref<MissionManager>& missions, std::string_view name) {
  if (!missions) return;
  if (auto category = EnumFromName(name, MissionCategoryExtension::MissionCategoryNames))
    missions->AddMissionCount(*category);
  else
    Log::Warning("No mission counts \"{}\"", name);
}

}  // namespace

void BuildMissions(MainScreen& screen) {
  auto* missions = GameObject::Create("MissionManager")->AddComponent<MissionManager>();
  screen.battle->missions = missions;
  Ref<MissionManager> ref(missions);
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
  if (screen.stage)
    screen.stage->links.addMission = [ref](const char* name, int amount) {
      for (int i = 0; i < amount; ++i) Count(ref, name);
    };
}

}  // namespace MainSceneBuilder

}  // namespace qv
