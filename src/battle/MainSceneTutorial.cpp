// The guided tutorial in the main scene: the manager, one guide arrow per step and layout at the menu's buttons,
// and the slots of the menu, the driver and the hero's row that reach it.
#include <string>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "goals/tutorial/GuideArrow.h"
#include "goals/tutorial/TutorialManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "growth/upgrade/Upgrade.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "presentation/menu/MenuManager.h"

namespace qv::MainSceneBuilder {

using namespace qv::platform;
using T = TutorialType;

namespace {

RectTransform* RectOf(Button* button) { return button ? button->GetComponent<RectTransform>() : nullptr; }

RectTransform* TabOf(const std::vector<Ref<Button>>& tabs, int index) {
  return index < static_cast<int>(tabs.size()) ? RectOf(tabs[static_cast<std::size_t>(index)].Get()) : nullptr;
}

// The step's arrow on a button, made the first time it is asked for.
GameObject* Arrow(RectTransform* target, T step, GuideArrow::Side side = GuideArrow::Side::Above) {
  if (!target) return nullptr;
  const std::string name = "TutorialGuide" + std::to_string(static_cast<int>(step));
  if (Transform* found = target->transform().Find(name)) return &found->gameObject();
  return GuideArrow::Build(*target, name, side);
}

}  // namespace

void BuildTutorial(MainScreen& screen) {
  auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  screen.tutorial = tutorial;
  screen.battle->tutorial = tutorial;
  if (MenuManager* menu = screen.menu) {
    tutorial->menu = menu;
    // Landscape: the menu button opens the side panel, whose tabs and close control follow. Portrait has no menu
    // button: the flow's own tab opens and closes its panel.
    struct Guide {
      T step;
      RectTransform* landscape;
      RectTransform* portrait;
    };
    RectTransform* menuButton = RectOf(menu->landscapeMenuButton.Get());
    const auto& lTabs = menu->landscapeTabButtonArray;
    const auto& pTabs = menu->portraitTabButtonArray;
    const int hero = MenuManager::UpgradeMiboTabIndex, costume = MenuManager::CostumeTabIndex,
              accessory = MenuManager::ReincarnationAccessoryTabIndex;
    const Guide guides[] = {
        {T::UpgradeMiboMenuButton, menuButton, TabOf(pTabs, hero)},
        {T::UpgradeMiboTabButton, TabOf(lTabs, hero), TabOf(pTabs, hero)},
        {T::UpgradeMiboMenuCloseButton, screen.menuCloseButton, TabOf(pTabs, hero)},
        {T::CostumeGachaMenuButton, menuButton, TabOf(pTabs, costume)},
        {T::CostumeGachaTabButton, TabOf(lTabs, costume), TabOf(pTabs, costume)},
        {T::ReincarnationAccessoryGachaMenuButton, menuButton, TabOf(pTabs, accessory)},
        {T::ReincarnationAccessoryGachaTabButton, TabOf(lTabs, accessory), TabOf(pTabs, accessory)},
    };
    for (const Guide& guide : guides)
      tutorial->SetGuid(guide.step, Arrow(guide.landscape, guide.step), Arrow(guide.portrait, guide.step));
    // Installed before the hero and the relics, which keep the guide they find.
    menu->tutorial = tutorial->Guide();
  }
  Ref<TutorialManager> ref(tutorial);
  // The costume gacha's draw buttons, while its dialog is open: the arrow stands above them.
  CostumeGachaDialogManager::links().setGuid = [ref](T step, std::array<RectTransform*, 2> guids) {
    if (ref) ref->SetGuid(step, Arrow(guids[0], step), Arrow(guids[1], step));
  };
}

void LinkTutorial(MainScreen& screen, UpgradeMibo& heroRow) {
  if (!screen.tutorial) return;
  Ref<TutorialManager> ref(screen.tutorial);
  heroRow.tutorial.setGuid = [ref](T step, std::array<RectTransform*, 2> guids) {
    if (!ref) return;
    // The hero's row is the first of its list: its arrow stands at the buy button's left.
    ref->SetGuid(step, Arrow(guids[0], step, GuideArrow::Side::Left), Arrow(guids[1], step, GuideArrow::Side::Left));
  };
  heroRow.tutorial.beginUpgradeMibo = [ref] {
    if (ref) ref->BeginUpgradeMibo();
  };
}

}  // namespace qv::MainSceneBuilder
