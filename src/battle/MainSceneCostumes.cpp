// The main scene's outfits: the Outfits tab with its manager, the curtain over the hero and the closets' badges
// beside him, the costume tickets and their counter, and the slots of the driver, the stage, the enemies and the
// hero that wait for them.
#include <array>
#include <memory>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/bullet/BulletTemplates.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "growth/costume/CostumeView.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

// The tickets' pop-up sits under the top band and the telop, by layout.
constexpr std::array<float, 2> kTicketCounterTop{160, 184};

void LinkHero(CostumeManager& costumes, Player* player, StageManager* stage) {
  Ref<Player> hero(player);
  costumes.links.isChangableCostume = [hero] { return hero && hero->IsChangableCostume(); };
  costumes.links.changePlayerCostume = [hero](int id) {
    if (hero) hero->ChangeCostume(id, false, false);
  };
  costumes.links.playerClosetIconPivot = [hero]() -> Transform* { return hero ? &hero->transform() : nullptr; };
  costumes.links.isBossAttacking = [stage = Ref<StageManager>(stage)] { return stage && stage->IsBossAttacking(); };
}

// The costume gacha saves and counts its draws through the driver.
void LinkCostumeGacha(GameManager* driver) {
  auto& links = CostumeGachaDialogManager::links();
  if (!driver) return;
  links.saveData = [self = Ref<GameManager>(driver)] {
    if (self) self->SaveData(false);
  };
  // The gacha's own scene counts through the scene singleton.
  links.addStatistics = [](StatisticsCategory category) {
    if (StatisticsManager::ExistsInstance())
      StatisticsManager::Instance()->AddStatistics(category, InfiniteFloat::One());
  };
}

}  // namespace

namespace MainSceneBuilder {

void BuildCostumes(MainScreen& screen) {
  // The manager wakes once its parts are in place: its first list is built then.
  auto* costumeObject = GameObject::Create("CostumeManager");
  costumeObject->SetActive(false);
  auto* costumes = costumeObject->AddComponent<CostumeManager>();
  auto* tickets = GameObject::Create("CostumeTicketManager")->AddComponent<CostumeTicketManager>();
  std::array<RectTransform*, 2> content{};
  std::array<Transform*, 2> canvases{};
  for (std::size_t l = 0; l < 2; ++l) {
    content[l] = screen.tabContent[l][static_cast<std::size_t>(MainMenuTab::Costumes)];
    canvases[l] = screen.canvases[l] ? &screen.canvases[l]->transform() : nullptr;
  }
  CostumeView::BuildTab(*costumes, content, [driver = Ref<GameManager>(screen.gameManager)] {
    if (driver) driver->OnOpenCostumeGacha();
  });
  CostumeView::BuildTicketCounter(*tickets, canvases, kTicketCounterTop);
  if (screen.player) {
    CostumeView::BuildCurtain(*costumes, screen.player->transform());
    screen.player->bulletTemplates = screen.bulletTemplates;
  }
  LinkHero(*costumes, screen.player, screen.stage);
  LinkCostumeGacha(screen.gameManager);
  costumeObject->SetActive(true);
  screen.costumes = costumes;
  screen.costumeTickets = tickets;
  screen.battle->costumes = costumes;
  screen.battle->costumeTickets = tickets;
}

}  // namespace MainSceneBuilder

}  // namespace qv
