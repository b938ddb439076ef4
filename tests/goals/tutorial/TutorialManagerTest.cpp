// The guided tutorial: its moves, the three flows' beginnings at the menu, the guide objects it shows and hides,
// the record it mirrors, and every rule of the menu's actions replayed through the real manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/save/GameDataManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "platform/scene/Application.h"
#include "presentation/menu/MenuFixture.h"

using namespace qv;
using namespace qv::platform;
using namespace qv::testing;

namespace {

class TutorialTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The process id is part of the name, so test processes running side by side do not share a
    // folder. It is emptied first in case an earlier process with that id left files behind.
    folder = std::filesystem::temp_directory_path() / ("qv-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder);
    // Reset after the path has been changed, so that a record loaded earlier from another folder
    // is not used here.
    GameDataManager::Reset();
    tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->menu = menu;
    // Object i belongs to the step of value i, which lets the tests read step numbers straight
    // from Shown(). The objects are hidden before they are registered, because SetGuid shows the
    // objects of a current step at once.
    for (int i = 0; i < TutorialManager::StepCount; ++i) {
      landscape.push_back(GameObject::Create("L" + std::to_string(i)));
      portrait.push_back(GameObject::Create("P" + std::to_string(i)));
      landscape.back()->SetActive(false);
      portrait.back()->SetActive(false);
      tutorial->SetGuid(static_cast<T>(i), landscape.back(), portrait.back());
    }
    menu->tutorial = tutorial->Guide();
  }
  void TearDown() override {
    // The record is dropped before its folder is deleted, and the base fixture is taken down last
    // because the objects above live in its scene.
    GameDataManager::Reset();
    std::filesystem::remove_all(folder);
    MenuTest::TearDown();
  }
  // The steps whose guide objects are on screen, both layouts agreeing.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < landscape.size(); ++i) {
      // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
      EXPECT_EQ(landscape[i]->activeSelf(), portrait[i]->activeSelf()) << i;
      if (landscape[i]->activeSelf()) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  // The step as the record holds it, to compare with the manager's own.
  static T Saved() { return GameDataManager::GameData().lastTutorialType; }

  std::filesystem::path folder;
  TutorialManager* tutorial = nullptr;
  std::vector<GameObject*> landscape, portrait;
};

TEST_F(TutorialTest, ShowGuidMovesForwardOnlyUnlessImmediate) {
  struct Case {
    T from, to;
    bool immediate;
    T expected;
    std::vector<int> shown;
  };
  // A plain move goes forward or is ignored: from step 2 back to step 0 it stays at 2, and with
  // immediate it does go back to 0. Asking for the current step leaves it on screen either way. An
  // ended flow and None show nothing.
  const std::vector<Case> cases = {
      {T::None, T::UpgradeMiboMenuButton, false, T::UpgradeMiboMenuButton, {0}},
      {T::UpgradeMiboUpgradeButton, T::UpgradeMiboMenuButton, false, T::UpgradeMiboUpgradeButton, {2}},
      {T::UpgradeMiboUpgradeButton, T::UpgradeMiboMenuButton, true, T::UpgradeMiboMenuButton, {0}},
      {T::UpgradeMiboUpgradeButton, T::UpgradeMiboUpgradeButton, false, T::UpgradeMiboUpgradeButton, {2}},
      {T::UpgradeMiboUpgradeButton, T::UpgradeMiboUpgradeButton, true, T::UpgradeMiboUpgradeButton, {2}},
      {T::UpgradeMiboMenuCloseButton, T::EndUpgradeMibo, false, T::EndUpgradeMibo, {}},
      {T::EndUpgradeMibo, T::CostumeGachaMenuButton, false, T::CostumeGachaMenuButton, {5}},
      {T::CostumeGachaGachaButton, T::None, true, T::None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.from) + " to " + ToString(c.to) + (c.immediate ? " at once" : ""));
    // The start is set with immediate, since the previous case may have left the tutorial at a
    // later step that a plain move could not leave.
    tutorial->ShowGuid(c.from, true);
    tutorial->ShowGuid(c.to, c.immediate);
    EXPECT_EQ(ToString(tutorial->Type()), ToString(c.expected));
    EXPECT_EQ(ToString(Saved()), ToString(c.expected));
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(TutorialTest, EachFlowBeginsWhereTheMenuStands) {
  struct Case {
    std::function<void(TutorialManager&)> begin;
    int ownTab;
    T closed, onOwnTab, onOtherTab;
  };
  // A flow starts at the first thing the player still has to press: the menu button while the menu
  // is closed, the tab button when another tab is open, and the button on the page itself when its
  // own tab is already open.
  const std::vector<Case> cases = {
      {[](TutorialManager& t) { t.BeginUpgradeMibo(); }, 0, T::UpgradeMiboMenuButton, T::UpgradeMiboUpgradeButton,
       T::UpgradeMiboTabButton},
      {[](TutorialManager& t) { t.BeginCostumeGacha(); }, 4, T::CostumeGachaMenuButton, T::CostumeGachaDialogButton,
       T::CostumeGachaTabButton},
      {[](TutorialManager& t) { t.BeginReincarnationAccessoryGacha(); }, 2, T::ReincarnationAccessoryGachaMenuButton,
       T::ReincarnationAccessoryGachaGachaButton, T::ReincarnationAccessoryGachaTabButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.closed));
    tutorial->ShowGuid(T::None, true);
    menu->CloseMenu();
    c.begin(*tutorial);
    EXPECT_EQ(ToString(tutorial->Type()), ToString(c.closed));
    for (auto [tab, expected] : {std::pair{c.ownTab, c.onOwnTab}, std::pair{c.ownTab == 1 ? 3 : 1, c.onOtherTab}}) {
      // Set to None before the menu moves and again afterwards, because the menu's actions can
      // move the tutorial too. A step left over from them could block the forward move that begin
      // makes.
      tutorial->ShowGuid(T::None, true);
      // The tab is chosen while the menu is closed, so the menu opens on it.
      menu->TapLandscapeTab(tab);
      menu->OpenMenu();
      tutorial->ShowGuid(T::None, true);
      c.begin(*tutorial);
      EXPECT_EQ(ToString(tutorial->Type()), ToString(expected)) << "open on tab " << tab;
      menu->CloseMenu();
    }
  }
}

TEST_F(TutorialTest, ALaterFlowOverwritesAndAnEndedOneBlocksEarlierFlows) {
  tutorial->ShowGuid(T::UpgradeMiboUpgradeButton, true);
  // The costume flow's steps come after the hero flow's, so it takes over in the middle of it, and
  // the hero flow's guide is hidden.
  tutorial->BeginCostumeGacha();
  EXPECT_EQ(tutorial->Type(), T::CostumeGachaMenuButton);
  EXPECT_EQ(Shown(), std::vector<int>{5});
  tutorial->ShowGuid(T::EndCostumeGacha, false);
  // Both flows start at steps before EndCostumeGacha, so neither can move the tutorial back.
  tutorial->BeginUpgradeMibo();
  tutorial->BeginCostumeGacha();
  EXPECT_EQ(tutorial->Type(), T::EndCostumeGacha);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialTest, AStepWithoutGuideObjectsStillMoves) {
  tutorial->SetGuid(T::UpgradeMiboUpgradeButton, nullptr, nullptr);
  tutorial->ShowGuid(T::UpgradeMiboUpgradeButton, false);
  EXPECT_EQ(tutorial->Type(), T::UpgradeMiboUpgradeButton);
  EXPECT_TRUE(Shown().empty());
  // Registered while its step is on screen: the new objects show at once, and hide when the step moves on.
  tutorial->SetGuid(T::UpgradeMiboUpgradeButton, landscape[2], portrait[2]);
  EXPECT_EQ(Shown(), std::vector<int>{2});
  // Taking the objects away from the step on screen must also hide them, or they would stay
  // visible with nothing left to hide them.
  tutorial->SetGuid(T::UpgradeMiboUpgradeButton, nullptr, nullptr);
  EXPECT_TRUE(Shown().empty());
  tutorial->ShowGuid(T::UpgradeMiboMenuCloseButton, false);
  EXPECT_EQ(Shown(), std::vector<int>{3});
}

TEST_F(TutorialTest, TheGuideRunsNoTutorialOnceTheManagerIsGone) {
  // The test keeps its own copy of the guide, so that it can still be called after the manager has
  // been destroyed.
  auto guide = menu->tutorial;
  tutorial->ShowGuid(T::UpgradeMiboMenuButton, false);
  EXPECT_EQ(guide->Type(), T::UpgradeMiboMenuButton);
  Destroy(&tutorial->gameObject());
  // Destruction takes effect with the frame, so the guide is asked only after it.
  Frames(1);
  EXPECT_EQ(guide->Type(), T::None);
  guide->ShowGuid(T::UpgradeMiboTabButton, true);  // nothing to reach, no fault
}

TEST_F(TutorialTest, TheHeroFlowThroughTheMenu) {
  tutorial->BeginUpgradeMibo();
  EXPECT_EQ(Shown(), std::vector<int>{0});
  // The menu opens on the hero's tab, so the tab button's step 1 is passed over and the guide goes
  // from 0 to 2.
  menu->landscapeMenuButton->Press();
  EXPECT_EQ(Shown(), std::vector<int>{2});
  tutorial->ShowGuid(T::UpgradeMiboMenuCloseButton, false);  // the hero upgraded from level 1
  // Closing the menu at the close button's step ends the flow, and the end is written to the
  // record.
  menu->CloseMenu();
  EXPECT_EQ(tutorial->Type(), T::EndUpgradeMibo);
  EXPECT_EQ(Saved(), T::EndUpgradeMibo);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialTest, EveryRuleOfTheMenuThroughTheManager) {
  // The fixture's rules are given one way to set a step and one to read it. The setter is
  // immediate, because a rule may start at an earlier step than the last one ended on.
  ReplayEveryRule([this](T step) { tutorial->ShowGuid(step, true); }, [this] { return tutorial->Type(); });
}

}  // namespace
