// The main scene's accessories: the relics tab (its lock until the first reincarnation, the gacha button with its
// price, the bonus and owned-count texts, the accessory rows and the planter entry) and the accessory manager's
// seams to the driver, the companions and the goals.
#include <string>

#include "battle/BattleStatistics.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/companion/CompanionManager.h"
#include "goals/planter/PlanterDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

constexpr float kHeaderHeight = 124, kBonusHeight = 40, kGachaWidth = 210, kGachaHeight = 76, kCostIconSize = 26;
constexpr float kPlanterHeight = 84;
constexpr int kInfoTextSize = 22, kCostTextSize = 24, kCaptionSize = 24;
constexpr int kPlanterCaptionId = 128046;  // "Planter", as the planter screen is called
constexpr const char* kLockIcon = "UI/TabIcons/Lock";
constexpr const char* kCostIcon = "UI/CurrencyIcons/ReincarnationPoint";

// The header of one layout's tab: the owned count at the left of the gacha button with its price, the bonus on
// the whole width below.
void BuildHeader(RectTransform& content, ReincarnationAccessoryManager& manager) {
  auto* header = Node("AccessoryHeader", content.transform());
  header->Place({0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight}, {0.5f, 1});
  header->gameObject().AddComponent<Image>()->SetColor(WithAlpha(kGold, 0.25f));
  auto* own = Node("OwnCount", header->transform());
  own->Stretch();
  own->SetOffsetMin({14, kBonusHeight});
  own->SetOffsetMax({-kGachaWidth - 24, 0});
  manager.ownCountTextArray.emplace_back(TextOn(*own, kInfoTextSize, kInk, TextAnchor::MiddleLeft));
  auto* bonus = Node("Bonus", header->transform());
  bonus->Place({0, 0}, {1, 0}, {0, 0}, {0, kBonusHeight}, {0.5f, 0});
  bonus->SetOffsetMin({14, 0});
  bonus->SetOffsetMax({-14, kBonusHeight});
  manager.bonusTextArray.emplace_back(TextOn(*bonus, kInfoTextSize, kInk, TextAnchor::MiddleLeft));

  Button* gacha =
      DialogKit::CaptionButton(header->transform(), "GachaButton", UiWord(MainSceneTexts::AccessoryGachaButtonId),
                               DialogKit::ButtonRole::Yes, kCaptionSize);
  auto* gachaRect = gacha->gameObject().GetComponent<RectTransform>();
  gachaRect->Place({1, 1}, {1, 1}, {-12, -6}, {kGachaWidth, kGachaHeight}, {1, 1});
  if (auto* caption = gachaRect->transform().Find("Text"))
    if (auto* rect = caption->gameObject().GetComponent<RectTransform>()) {
      rect->SetAnchorMin({0, 0.45f});
    }
  auto* costIcon = Node("CostIcon", gachaRect->transform());
  costIcon->Place({0.5f, 0}, {0.5f, 0}, {-60, 6}, {kCostIconSize, kCostIconSize}, {0.5f, 0});
  auto* icon = costIcon->gameObject().AddComponent<Image>();
  icon->SetSprite(Sprite::FindOrPlaceholder(kCostIcon));
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  auto* cost = Node("Cost", gachaRect->transform());
  cost->Place({0, 0}, {1, 0.45f}, {0, 0}, {0, 0});
  cost->SetOffsetMin({40, 4});
  Text* costText = TextOn(*cost, kCostTextSize, Color::White());
  costText->SetRaycastTarget(false);
  manager.gachaCostTextArray.emplace_back(costText);
  manager.gachaButtonArray.emplace_back(gacha);
}

// The entry that opens the planter, first in the list; shown once every accessory is owned.
void BuildPlanterEntry(Transform& list, ReincarnationAccessoryManager& manager) {
  auto* rect = Node("PlanterNode", list);
  rect->Place({0, 1}, {1, 1}, {0, 0}, {0, kPlanterHeight}, {0.5f, 1});
  Button* button = DialogKit::CaptionButton(rect->transform(), "PlanterButton", UiWord(kPlanterCaptionId),
                                            DialogKit::ButtonRole::Other, kCaptionSize);
  button->gameObject().GetComponent<RectTransform>()->Stretch();
  rect->gameObject().SetActive(false);
  manager.planterNodeArray.emplace_back(&rect->gameObject());
  manager.planterButtonArray.emplace_back(button);
}

// The lock over the tab button's icon, leaving the tab's title to read; its parent is the tab button.
Image* TabLock(Button* tab) {
  if (!tab) return nullptr;
  auto* rect = Node("Lock", tab->transform());
  rect->Stretch();
  rect->SetAnchorMin({0, 0.45f});
  rect->SetOffsetMin({6, 0});
  rect->SetOffsetMax({-6, -6});
  auto* image = rect->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::FindOrPlaceholder(kLockIcon));
  image->SetPreserveAspect(true);
  return image;
}

void FillLinks(MainScreen& screen, ReincarnationAccessoryManager& manager) {
  AccessoryLinks& links = manager.links;
  links.saveData = [battle = screen.battle] {
    if (GameManager* driver = Neighbour(battle, &MainBattle::driver)) driver->SaveData(false);
  };
  links.replaceMaxStatistics = [battle = screen.battle](StatisticsCategory category, int value) {
    ReplaceMaxStatistic(battle.get(), category, value);
  };
  links.showPlanter = [] { PlanterDialogManager::ShowDialog(); };
  auto& planter = PlanterDialogManager::links();
  if (GameManager* game = screen.gameManager) {
    planter.saveData = [self = Ref<GameManager>(game)] {
      if (self) self->SaveData(false);
    };
  }
  if (CompanionManager* companions = screen.companionManager) {
    Ref<CompanionManager> ref = companions;
    links.releaseCompanion = [ref](int id) {
      if (ref) ref->ReleaseCompanion(id, false);
    };
    links.updateCompanion = [ref](int id) {
      if (ref) ref->UpdateCompanion(id);
    };
  }
  if (screen.menu) manager.tutorial = screen.menu->tutorial;
}

}  // namespace

namespace MainSceneBuilder {

void BuildAccessories(MainScreen& screen) {
  // Inactive until its parts are set, so that its creation sees them.
  auto* object = GameObject::Create("ReincarnationAccessoryManager");
  object->SetActive(false);
  auto* manager = object->AddComponent<ReincarnationAccessoryManager>();
  auto* rows = GameObject::Create("ReincarnationAccessoryUpgrades", &object->transform());
  manager->reincarnationAccessoryUpgradesObject = rows;
  auto* creator = rows->AddComponent<UpgradeNodeCreator>();
  UpgradeNodeView::BuildTemplates(*creator);
  manager->upgradeNodeCreator = creator;
  // Contents by category − 1: only the accessory list is this creator's.
  creator->upgradeContentLandscapeArray.resize(3);
  creator->upgradeContentPortraitArray.resize(3);
  for (int layout : {kLandscape, kPortrait}) {
    const auto l = static_cast<std::size_t>(layout);
    RectTransform* content = screen.tabContent[l][static_cast<std::size_t>(MainMenuTab::Accessories)];
    if (!content) continue;
    BuildHeader(*content, *manager);
    auto* area = Node("AccessoryList", content->transform());
    area->Stretch();
    area->SetOffsetMax({0, -kHeaderHeight - 6});
    RectTransform* list = UpgradeNodeView::BuildList(*area);
    BuildPlanterEntry(list->transform(), *manager);
    (layout == kLandscape ? creator->upgradeContentLandscapeArray : creator->upgradeContentPortraitArray)[2] =
        &list->transform();
  }
  if (MenuManager* menu = screen.menu) {
    const auto tab = static_cast<std::size_t>(MainMenuTab::Accessories);
    for (const auto* tabs : {&menu->landscapeTabButtonArray, &menu->portraitTabButtonArray})
      if (tab < tabs->size())
        if (Image* lock = TabLock((*tabs)[tab].Get())) manager->tabArray.emplace_back(lock);
  }
  FillLinks(screen, *manager);
  screen.accessoryManager = manager;
  screen.battle->accessories = manager;
  object->SetActive(true);
}

}  // namespace MainSceneBuilder

}  // namespace qv
