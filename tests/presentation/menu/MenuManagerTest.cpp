// The upgrade menu: every tutorial rule of its actions, the rebuild of both layouts on rotation, the sounds of the
// portrait taps and the closing flows of the panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/sound/SoundFixture.h"
#include "presentation/sound/SoundPaths.h"

using namespace qv;
using namespace qv::platform;
using T = TutorialType;

namespace {

constexpr int kTabs = 6;

// Moves like the tutorial does: forward only to a later step, back only when asked at once.
class RecordingGuide : public TutorialGuide {
 public:
  T step = T::None;
  int calls = 0;
  T Type() const override { return step; }
  void ShowGuid(T type, bool immediate) override {
    ++calls;
    if (immediate || type > step) step = type;
  }
};

class MenuTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    WriteWav(std::string(SoundPaths::ButtonTouch), 0.05f);
    WriteWav(std::string(SoundPaths::ButtonTouchCancel), 0.05f);
    Manager();

    landscapeCanvas = GameObject::Create("LandscapeCanvas");
    portraitCanvas = GameObject::Create("PortraitCanvas");
    auto* menuButton = GameObject::Create("MenuButton", &landscapeCanvas->transform())->AddComponent<Button>();
    auto* sidePanel = GameObject::Create("SidePanel", &landscapeCanvas->transform());
    sidePanelAnimator = sidePanel->AddComponent<Animator>(MainScreenClips::PanelController({400, 0}, "OnClosedMenu"));

    auto* menuObject = GameObject::Create("MenuManager");
    menuObject->SetActive(false);
    menu = menuObject->AddComponent<MenuManager>();
    menu->landscapeMenuButton = menuButton;
    menu->landscapeUpgradePanelAnimator = sidePanelAnimator;
    for (int i = 0; i < kTabs; ++i) {
      menu->landscapeTabButtonArray.push_back(Tab("LandscapeTab", sidePanel->transform()));
      auto* page = GameObject::Create("LandscapePage" + std::to_string(i), &sidePanel->transform());
      page->SetActive(i == 0);
      menu->landscapeUpgradePanelArray.push_back(page);
      menu->portraitTabButtonArray.push_back(Tab("PortraitTab", portraitCanvas->transform()));
      auto* panel = GameObject::Create("PortraitPanel" + std::to_string(i), &portraitCanvas->transform());
      auto* animator = panel->AddComponent<Animator>(MainScreenClips::PanelController({0, -600}, "OnClosedPanel"));
      MainScreenClips::DeactivateWhenClosed(*animator);
      panel->SetActive(false);
      menu->portraitUpgradePanelAnimatorArray.push_back(animator);
    }
    sidePanel->SetActive(false);
    menu->tutorial = guide;
    menuObject->SetActive(true);
  }

  static Button* Tab(const std::string& name, Transform& parent) {
    auto* button = GameObject::Create(name, &parent)->AddComponent<Button>();
    GameObject::Create("Label", &button->transform());  // a first child without an animator
    GameObject::Create("Marker", &button->transform())->AddComponent<Animator>(MainScreenClips::TabMarkerController());
    return button;
  }
  Animator* Marker(const std::vector<Ref<Button>>& tabs, int i) const {
    return tabs[static_cast<std::size_t>(i)]->transform().GetChild(1)->gameObject().GetComponent<Animator>();
  }
  bool PortraitMarker(int i) const { return Marker(menu->portraitTabButtonArray, i)->GetBool("Enable"); }
  bool LandscapeMarker(int i) const { return Marker(menu->landscapeTabButtonArray, i)->GetBool("Enable"); }
  Animator& PortraitPanel(int i) const { return *menu->portraitUpgradePanelAnimatorArray[static_cast<std::size_t>(i)]; }
  bool PortraitPanelActive(int i) const { return PortraitPanel(i).gameObject().activeSelf(); }
  bool SidePanelActive() const { return sidePanelAnimator->gameObject().activeSelf(); }
  std::vector<std::string> PlayedClips() {
    Frames(1);
    std::vector<std::string> out;
    for (const auto& record : recorder->Plays()) out.emplace_back(record.clip);
    recorder->Clear();
    return out;
  }

  std::shared_ptr<RecordingGuide> guide = std::make_shared<RecordingGuide>();
  GameObject* landscapeCanvas = nullptr;
  GameObject* portraitCanvas = nullptr;
  Animator* sidePanelAnimator = nullptr;
  MenuManager* menu = nullptr;
};

enum class Action { OpenLandscape, Close, LandscapeTab, PortraitOpen, PortraitClose };

struct Rule {
  Action action;
  int tab;  // the tab tapped, or the last open tab for OpenLandscape
  T from;
  T to;
};

std::string Name(const Rule& r) {
  static const char* names[] = {"open landscape", "close", "landscape tab", "portrait open", "portrait close"};
  return std::string(names[static_cast<int>(r.action)]) + " tab " + std::to_string(r.tab) + " at " + ToString(r.from);
}

TEST_F(MenuTest, EveryTutorialRuleOfTheMenuActions) {
  const std::vector<Rule> rules = {
      // Opening the side panel points at the tab, or at the button inside the tab when it is the last one.
      {Action::OpenLandscape, 0, T::UpgradeMiboMenuButton, T::UpgradeMiboUpgradeButton},
      {Action::OpenLandscape, 1, T::UpgradeMiboMenuButton, T::UpgradeMiboTabButton},
      {Action::OpenLandscape, 4, T::CostumeGachaMenuButton, T::CostumeGachaDialogButton},
      {Action::OpenLandscape, 0, T::CostumeGachaMenuButton, T::CostumeGachaTabButton},
      {Action::OpenLandscape, 2, T::ReincarnationAccessoryGachaMenuButton, T::ReincarnationAccessoryGachaGachaButton},
      {Action::OpenLandscape, 3, T::ReincarnationAccessoryGachaMenuButton, T::ReincarnationAccessoryGachaTabButton},
      {Action::OpenLandscape, 0, T::UpgradeMiboMenuCloseButton, T::UpgradeMiboMenuCloseButton},
      {Action::OpenLandscape, 0, T::None, T::None},
      // Closing the menu.
      {Action::Close, 0, T::UpgradeMiboTabButton, T::UpgradeMiboMenuButton},
      {Action::Close, 0, T::UpgradeMiboUpgradeButton, T::UpgradeMiboMenuButton},
      {Action::Close, 0, T::UpgradeMiboMenuCloseButton, T::EndUpgradeMibo},
      {Action::Close, 0, T::CostumeGachaTabButton, T::CostumeGachaMenuButton},
      {Action::Close, 0, T::CostumeGachaDialogButton, T::CostumeGachaMenuButton},
      {Action::Close, 0, T::ReincarnationAccessoryGachaTabButton, T::ReincarnationAccessoryGachaMenuButton},
      {Action::Close, 0, T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaMenuButton},
      {Action::Close, 0, T::UpgradeMiboMenuButton, T::UpgradeMiboMenuButton},
      {Action::Close, 0, T::CostumeGachaGachaButton, T::CostumeGachaGachaButton},
      // Landscape tabs: forward on the tutorial's tab, back from the button inside a tab for any other tap.
      {Action::LandscapeTab, 0, T::UpgradeMiboTabButton, T::UpgradeMiboUpgradeButton},
      {Action::LandscapeTab, 4, T::CostumeGachaTabButton, T::CostumeGachaDialogButton},
      {Action::LandscapeTab, 2, T::ReincarnationAccessoryGachaTabButton, T::ReincarnationAccessoryGachaGachaButton},
      {Action::LandscapeTab, 1, T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaTabButton},
      {Action::LandscapeTab, 0, T::CostumeGachaDialogButton, T::CostumeGachaTabButton},
      {Action::LandscapeTab, 3, T::UpgradeMiboUpgradeButton, T::UpgradeMiboTabButton},
      {Action::LandscapeTab, 0, T::UpgradeMiboUpgradeButton, T::UpgradeMiboTabButton},
      {Action::LandscapeTab, 1, T::UpgradeMiboTabButton, T::UpgradeMiboTabButton},
      {Action::LandscapeTab, 4, T::CostumeGachaMenuButton, T::CostumeGachaMenuButton},
      // Portrait: closing the open tab.
      {Action::PortraitClose, 4, T::CostumeGachaDialogButton, T::CostumeGachaMenuButton},
      {Action::PortraitClose, 2, T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaMenuButton},
      {Action::PortraitClose, 0, T::UpgradeMiboMenuCloseButton, T::EndUpgradeMibo},
      {Action::PortraitClose, 0, T::UpgradeMiboUpgradeButton, T::UpgradeMiboMenuButton},
      {Action::PortraitClose, 0, T::UpgradeMiboMenuButton, T::UpgradeMiboMenuButton},
      {Action::PortraitClose, 0, T::UpgradeMiboTabButton, T::UpgradeMiboTabButton},
      {Action::PortraitClose, 1, T::ReincarnationAccessoryGachaTabButton, T::ReincarnationAccessoryGachaMenuButton},
      {Action::PortraitClose, 2, T::ReincarnationAccessoryGachaTabButton, T::ReincarnationAccessoryGachaMenuButton},
      {Action::PortraitClose, 3, T::CostumeGachaTabButton, T::CostumeGachaMenuButton},
      {Action::PortraitClose, 4, T::CostumeGachaTabButton, T::CostumeGachaMenuButton},
      {Action::PortraitClose, 1, T::UpgradeMiboTabButton, T::UpgradeMiboMenuButton},
      {Action::PortraitClose, 5, T::UpgradeMiboMenuCloseButton, T::UpgradeMiboMenuCloseButton},
      {Action::PortraitClose, 1, T::CostumeGachaDialogButton, T::CostumeGachaDialogButton},
      // Portrait: opening a tab.
      {Action::PortraitOpen, 4, T::CostumeGachaMenuButton, T::CostumeGachaDialogButton},
      {Action::PortraitOpen, 4, T::CostumeGachaTabButton, T::CostumeGachaDialogButton},
      {Action::PortraitOpen, 4, T::CostumeGachaDialogButton, T::CostumeGachaDialogButton},
      {Action::PortraitOpen, 4, T::CostumeGachaGachaButton, T::CostumeGachaGachaButton},
      {Action::PortraitOpen, 2, T::ReincarnationAccessoryGachaMenuButton, T::ReincarnationAccessoryGachaGachaButton},
      {Action::PortraitOpen, 2, T::ReincarnationAccessoryGachaTabButton, T::ReincarnationAccessoryGachaGachaButton},
      {Action::PortraitOpen, 2, T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaGachaButton},
      {Action::PortraitOpen, 0, T::UpgradeMiboMenuButton, T::UpgradeMiboUpgradeButton},
      {Action::PortraitOpen, 0, T::UpgradeMiboTabButton, T::UpgradeMiboUpgradeButton},
      {Action::PortraitOpen, 0, T::UpgradeMiboUpgradeButton, T::UpgradeMiboUpgradeButton},
      {Action::PortraitOpen, 0, T::UpgradeMiboMenuCloseButton, T::UpgradeMiboMenuCloseButton},
      {Action::PortraitOpen, 1, T::UpgradeMiboMenuButton, T::UpgradeMiboTabButton},
      {Action::PortraitOpen, 1, T::UpgradeMiboUpgradeButton, T::UpgradeMiboTabButton},
      {Action::PortraitOpen, 1, T::UpgradeMiboMenuCloseButton, T::EndUpgradeMibo},
      {Action::PortraitOpen, 1, T::CostumeGachaMenuButton, T::CostumeGachaTabButton},
      {Action::PortraitOpen, 1, T::CostumeGachaDialogButton, T::CostumeGachaTabButton},
      {Action::PortraitOpen, 1, T::ReincarnationAccessoryGachaMenuButton, T::ReincarnationAccessoryGachaTabButton},
      {Action::PortraitOpen, 1, T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaTabButton},
      {Action::PortraitOpen, 0, T::CostumeGachaMenuButton, T::CostumeGachaTabButton},
      {Action::PortraitOpen, 4, T::UpgradeMiboMenuButton, T::UpgradeMiboTabButton},
      {Action::PortraitOpen, 1, T::UpgradeMiboTabButton, T::UpgradeMiboTabButton},
      {Action::PortraitOpen, 1, T::CostumeGachaTabButton, T::CostumeGachaTabButton},
  };
  for (const Rule& rule : rules) {
    SCOPED_TRACE(Name(rule));
    guide->step = T::None;
    for (int i = 0; i < kTabs; ++i) PortraitPanel(i).gameObject().SetActive(false);
    if (rule.action == Action::OpenLandscape) menu->TapLandscapeTab(rule.tab);
    if (rule.action == Action::PortraitClose) PortraitPanel(rule.tab).gameObject().SetActive(true);
    guide->step = rule.from;
    switch (rule.action) {
      case Action::OpenLandscape:
        menu->landscapeMenuButton->Press();
        break;
      case Action::Close:
        menu->CloseMenu();
        break;
      case Action::LandscapeTab:
        menu->TapLandscapeTab(rule.tab);
        break;
      case Action::PortraitOpen:
      case Action::PortraitClose:
        menu->portraitTabButtonArray[static_cast<std::size_t>(rule.tab)]->Press();
        break;
    }
    EXPECT_EQ(ToString(guide->step), ToString(rule.to));
  }
}

TEST_F(MenuTest, WithoutATutorialTheMenuStillWorks) {
  menu->tutorial = std::make_shared<TutorialGuide>();
  menu->landscapeMenuButton->Press();
  menu->TapLandscapeTab(3);
  menu->portraitTabButtonArray[2]->Press();
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->OpenIndex(), 2);
}

TEST_F(MenuTest, RotatingToLandscapeAppliesTheTabRulesAgain) {
  // At step 2 the tutorial steps back to 1 whatever the last tab.
  for (int last : {0, 3}) {
    guide->step = T::None;
    menu->TapLandscapeTab(last);
    guide->step = T::UpgradeMiboUpgradeButton;
    menu->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(guide->step, T::UpgradeMiboTabButton) << "last tab " << last;
  }
  // At step 1 with the last tab 0 it moves forward to 2.
  guide->step = T::None;
  menu->TapLandscapeTab(0);
  guide->step = T::UpgradeMiboTabButton;
  menu->OnChangeDeviceOrientation(DeviceOrientation::LandscapeRight);
  EXPECT_EQ(guide->step, T::UpgradeMiboUpgradeButton);
  // Other orientations change nothing.
  guide->calls = 0;
  menu->OnChangeDeviceOrientation(DeviceOrientation::FaceUp);
  EXPECT_EQ(guide->calls, 0);
}

TEST_F(MenuTest, EachLayoutIsRebuiltFromTheStateOnRotation) {
  // Opened in portrait on tab 3, turned to landscape: the side panel shows at once on tab 3.
  menu->portraitTabButtonArray[3]->Press();
  menu->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  EXPECT_TRUE(SidePanelActive());
  EXPECT_TRUE(sidePanelAnimator->GetBool("IsOpen"));
  Frames(1);
  EXPECT_TRUE(sidePanelAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  for (int i = 0; i < kTabs; ++i) {
    EXPECT_EQ(menu->landscapeUpgradePanelArray[static_cast<std::size_t>(i)]->activeSelf(), i == 3) << i;
    EXPECT_EQ(LandscapeMarker(i), i == 3) << i;
  }
  // Switched to tab 5 in landscape and turned back: only portrait panel 5 is there, shown at once.
  menu->landscapeTabButtonArray[5]->Press();
  menu->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  for (int i = 0; i < kTabs; ++i) {
    EXPECT_EQ(PortraitPanelActive(i), i == 5) << i;
    EXPECT_EQ(PortraitMarker(i), i == 5) << i;
  }
  Frames(1);
  EXPECT_TRUE(PortraitPanel(5).GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Closed in landscape and turned back: no portrait panel and no tab shown as selected.
  menu->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  menu->CloseMenu();
  menu->OnChangeDeviceOrientation(DeviceOrientation::PortraitUpsideDown);
  for (int i = 0; i < kTabs; ++i) {
    EXPECT_FALSE(PortraitPanelActive(i)) << i;
    EXPECT_FALSE(PortraitMarker(i)) << i;
  }
  // The landscape panel is left out while the menu is closed, and the selected tab survives.
  menu->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(SidePanelActive());
  EXPECT_EQ(menu->OpenIndex(), 5);
}

TEST_F(MenuTest, PortraitTapsSoundAndLandscapeTabsDoNot) {
  menu->portraitTabButtonArray[1]->Press();
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"se_01_button_touch"});
  EXPECT_TRUE(PortraitPanelActive(1));
  EXPECT_TRUE(PortraitPanel(1).GetBool("IsOpen"));
  EXPECT_TRUE(PortraitMarker(1));
  // Another tab: it opens and the first one slides away.
  menu->portraitTabButtonArray[4]->Press();
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"se_01_button_touch"});
  EXPECT_FALSE(PortraitPanel(1).GetBool("IsOpen"));
  EXPECT_FALSE(PortraitMarker(1));
  EXPECT_TRUE(PortraitMarker(4));
  Frames(30);
  EXPECT_FALSE(PortraitPanelActive(1));
  // The open tab again: it closes.
  menu->portraitTabButtonArray[4]->Press();
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"se_02_button_touch_cancel"});
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(PortraitMarker(4));
  Frames(30);
  EXPECT_FALSE(PortraitPanelActive(4));

  menu->landscapeMenuButton->Press();
  menu->landscapeTabButtonArray[2]->Press();
  EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(MenuTest, CloseMenuLeavesAnOpenPortraitPanelOnScreen) {
  menu->portraitTabButtonArray[2]->Press();
  Frames(30);
  menu->CloseMenu();
  Frames(30);
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_TRUE(PortraitPanelActive(2));
  EXPECT_TRUE(PortraitPanel(2).GetBool("IsOpen"));
  // The next tap on that tab closes it.
  PlayedClips();
  menu->portraitTabButtonArray[2]->Press();
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"se_02_button_touch_cancel"});
  Frames(30);
  EXPECT_FALSE(PortraitPanelActive(2));

  // Left open by CloseMenu, then a rotation to portrait: every portrait panel goes.
  menu->portraitTabButtonArray[2]->Press();
  menu->CloseMenu();
  menu->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  for (int i = 0; i < kTabs; ++i) EXPECT_FALSE(PortraitPanelActive(i)) << i;
}

TEST_F(MenuTest, TheSidePanelLeavesWhenItsClosingClipEnds) {
  menu->landscapeMenuButton->Press();
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_TRUE(SidePanelActive());
  EXPECT_TRUE(LandscapeMarker(0));
  Frames(30);
  EXPECT_TRUE(sidePanelAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  menu->OnCloseMenu();
  EXPECT_TRUE(SidePanelActive());
  Frames(30);
  EXPECT_FALSE(SidePanelActive());
  // Reopened before the clip ends, it stays.
  menu->landscapeMenuButton->Press();
  Frames(30);
  menu->CloseMenu();
  Frames(2);
  menu->landscapeMenuButton->Press();
  Frames(30);
  EXPECT_TRUE(SidePanelActive());
  EXPECT_TRUE(sidePanelAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
