#include "layout/LayoutScreens.h"

#include "battle/MainScene.h"
#include "battle/hero/PlayerDetailsDialogManager.h"
#include "goals/achievements/AchievementDialogManager.h"
#include "goals/missions/MissionDialogManager.h"
#include "goals/planter/PlanterDialogManager.h"
#include "goals/quest/QuestDialogManager.h"
#include "goals/statistics/StatisticsDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryDescriptionDialogManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "platform/render/Screen.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/SmallDialogs.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/settings/SettingsManager.h"
#include "services/device/ShareDialogManager.h"
#include "services/purchase/ShopManager.h"

namespace qv::testing {

void OpenMenuTab(int index) {
  MenuManager& menu = *MenuManager::Instance();
  const bool landscape = platform::Screen::Width() > platform::Screen::Height();
  if (landscape && !menu.IsOpen()) menu.OpenMenu();  // the landscape menu opens from its button first
  auto& tabs = landscape ? menu.landscapeTabButtonArray : menu.portraitTabButtonArray;
  if (auto* tab = tabs[static_cast<std::size_t>(index)].Get()) tab->Press();
}

void CloseScreens() {
  if (MenuManager::ExistsInstance() && MenuManager::Instance()->IsOpen()) MenuManager::Instance()->CloseMenu();
  DialogManager::ResetAll();
}

const std::vector<LayoutScreen>& LayoutScreens() {
  static const std::vector<LayoutScreen> screens = [] {
    std::vector<LayoutScreen> list{{"main", GameScenes::Main, nullptr, 1}};
    for (int tab = 0; tab < MainMenuTabCount; ++tab)
      list.push_back({"menu-tab" + std::to_string(tab), GameScenes::Main, [tab] { OpenMenuTab(tab); }, 10});
    const std::vector<std::tuple<std::string, GameScenes, void (*)()>> dialogs{
        {"settings", GameScenes::SettingsDialog, &SettingsManager::ShowDialog},
        {"shop", GameScenes::Shop, &ShopManager::ShowDialog},
        {"missions", GameScenes::MissionDialog, &MissionDialogManager::ShowDialog},
        {"achievements", GameScenes::AchievementDialog, &AchievementDialogManager::ShowDialog},
        {"statistics", GameScenes::StatisticsDialog, &StatisticsDialogManager::ShowDialog},
        {"hero-details", GameScenes::PlayerDetailsDialog, &PlayerDetailsDialogManager::ShowDialog},
        {"costume-gacha", GameScenes::CostumeGachaDialog, &CostumeGachaDialogManager::ShowDialog},
        {"relics-guide", GameScenes::ReincarnationAccessoryDescriptionDialog,
         &ReincarnationAccessoryDescriptionDialogManager::ShowDialog},
        {"share", GameScenes::ShareDialog, &ShareDialogManager::ShowDialog},
        {"credits", GameScenes::CreditDialog, &CreditDialogManager::ShowDialog},
        {"quest", GameScenes::QuestDialog, &QuestDialogManager::ShowDialog},
        {"planter", GameScenes::PlanterDialog, &PlanterDialogManager::ShowDialog},
    };
    for (const auto& [name, scene, show] : dialogs) list.push_back({name, scene, show});
    return list;
  }();
  return screens;
}

}  // namespace qv::testing
