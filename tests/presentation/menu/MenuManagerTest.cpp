// The upgrade menu: every tutorial rule of its actions, the rebuild of both layouts on rotation, the sounds of the
// portrait taps and the closing flows of the panels.
#include "presentation/menu/MenuFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::testing;

namespace {

TEST_F(MenuTest, EveryTutorialRuleOfTheMenuActions) {
  ReplayEveryRule([this](T step) { guide->step = step; }, [this] { return guide->step; });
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
