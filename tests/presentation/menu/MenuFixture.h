/*
 * Builds the upgrade menu in code, with a side panel for landscape and one panel per tab for
 * portrait, and checks how its actions move the tutorial. MenuManager reports to a TutorialGuide;
 * RecordingGuide stands in for the real one and keeps the step it reaches. ReplayEveryRule runs a
 * table of rules, each an action at a starting step with the step that must follow. It reaches the
 * guide only through two functions, so another guide can be put to the same table.
 */
#pragma once
// The upgrade menu with both layouts and a guide that records its moves, and the table of every tutorial rule of
// the menu's actions, replayed against any guide.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/sound/SoundFixture.h"
#include "presentation/sound/SoundPaths.h"

namespace qv::testing {

using namespace qv::platform;
using T = TutorialType;

// Both layouts have this many tabs, so tab numbers in the rules and helpers run from 0 to 5.
constexpr int kTabs = 6;

// Moves like the tutorial does: forward only to a later step, back only when asked at once.
class RecordingGuide : public TutorialGuide {
 public:
  // Open to tests, which can put the guide at any step without going through ShowGuid and its
  // forward-only rule.
  T step = T::None;
  // Counts every request, also one that leaves the step as it was.
  int calls = 0;
  T Type() const override { return step; }
  void ShowGuid(T type, bool immediate) override {
    ++calls;
    // Steps compare by their enum value, so the order in which TutorialType lists them decides
    // what counts as forward. Without `immediate`, a request for the present step or an earlier
    // one changes nothing.
    if (immediate || type > step) step = type;
  }
};

// The values index the array in Name, so a new action needs its text there at the same place.
// PortraitOpen and PortraitClose press the same button; they differ in whether the tab's panel is
// open beforehand.
enum class Action { OpenLandscape, Close, LandscapeTab, PortraitOpen, PortraitClose };

// One line of the table: when `from` and `to` are equal, the action must leave the tutorial where
// it is. Close makes no use of `tab`.
struct Rule {
  Action action;
  int tab;  // the tab tapped, or the last open tab for OpenLandscape
  T from;
  T to;
};

// Labels a rule in a failure message, for example "portrait open tab 4 at " followed by the step's
// name.
inline std::string Name(const Rule& r) {
  static const char* names[] = {"open landscape", "close", "landscape tab", "portrait open", "portrait close"};
  return std::string(names[static_cast<int>(r.action)]) + " tab " + std::to_string(r.tab) + " at " + ToString(r.from);
}

// Every rule of the table from its step; `setStep` puts the guide at a step, `step` reads it.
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
    // Keeps MenuManager from waking until its buttons, panels and guide are all set; the last line
    // of SetUp activates it.
    menuObject->SetActive(false);
    menu = menuObject->AddComponent<MenuManager>();
    menu->landscapeMenuButton = menuButton;
    menu->landscapeUpgradePanelAnimator = sidePanelAnimator;
    for (int i = 0; i < kTabs; ++i) {
      menu->landscapeTabButtonArray.push_back(Tab("LandscapeTab", sidePanel->transform()));
      auto* page = GameObject::Create("LandscapePage" + std::to_string(i), &sidePanel->transform());
      // Page 0 alone is active, so the side panel starts out on the first tab.
      page->SetActive(i == 0);
      menu->landscapeUpgradePanelArray.push_back(page);
      menu->portraitTabButtonArray.push_back(Tab("PortraitTab", portraitCanvas->transform()));
      auto* panel = GameObject::Create("PortraitPanel" + std::to_string(i), &portraitCanvas->transform());
      auto* animator = panel->AddComponent<Animator>(MainScreenClips::PanelController({0, -600}, "OnClosedPanel"));
      // A portrait panel is to switch itself off once closed, so its active flag tells whether the
      // tab is open. PortraitPanelActive and the replay below rely on that.
      MainScreenClips::DeactivateWhenClosed(*animator);
      panel->SetActive(false);
      menu->portraitUpgradePanelAnimatorArray.push_back(animator);
    }
    // The menu starts closed in both layouts: this hides the side panel, and each portrait panel
    // was hidden in the loop.
    sidePanel->SetActive(false);
    menu->tutorial = guide;
    menuObject->SetActive(true);
  }

  // The order of the children matters: the label is child 0 and the marker child 1, where Marker
  // looks for it.
  static Button* Tab(const std::string& name, Transform& parent) {
    auto* button = GameObject::Create(name, &parent)->AddComponent<Button>();
    GameObject::Create("Label", &button->transform());  // a first child without an animator
    GameObject::Create("Marker", &button->transform())->AddComponent<Animator>(MainScreenClips::TabMarkerController());
    return button;
  }
  // Works only for buttons made by Tab, since it takes child 1 without checking that it is there
  // or has an Animator.
  Animator* Marker(const std::vector<Ref<Button>>& tabs, int i) const {
    return tabs[static_cast<std::size_t>(i)]->transform().GetChild(1)->gameObject().GetComponent<Animator>();
  }
  // True when the marker of portrait tab i is switched on, read from the bool that drives its
  // animator and not from what is drawn.
  bool PortraitMarker(int i) const { return Marker(menu->portraitTabButtonArray, i)->GetBool("Enable"); }
  bool LandscapeMarker(int i) const { return Marker(menu->landscapeTabButtonArray, i)->GetBool("Enable"); }
  // Indexes without a bounds check, so i must lie between 0 and 5.
  Animator& PortraitPanel(int i) const { return *menu->portraitUpgradePanelAnimatorArray[static_cast<std::size_t>(i)]; }
  bool PortraitPanelActive(int i) const { return PortraitPanel(i).gameObject().activeSelf(); }
  bool SidePanelActive() const { return sidePanelAnimator->gameObject().activeSelf(); }
  // Runs one frame before it reads the recorder, then empties it, so each call returns just the
  // clips played since the last one. A test can call it first to drop the sounds of its
  // preparation.
  std::vector<std::string> PlayedClips() {
    Frames(1);
    std::vector<std::string> out;
    for (const auto& record : recorder->Plays()) out.emplace_back(record.clip);
    recorder->Clear();
    return out;
  }

  // Made anew with each test's fixture, and before SetUp hands it to the menu, so steps and counts
  // never carry over.
  std::shared_ptr<RecordingGuide> guide = std::make_shared<RecordingGuide>();
  GameObject* landscapeCanvas = nullptr;
  GameObject* portraitCanvas = nullptr;
  Animator* sidePanelAnimator = nullptr;
  MenuManager* menu = nullptr;

  // `setStep` must set the step outright, backwards too, because the rules are not in tutorial
  // order and each one starts again from None.
  void ReplayEveryRule(const std::function<void(T)>& setStep, const std::function<T()>& step) {
    // The table ties each tutorial to a tab: UpgradeMibo to 0, ReincarnationAccessoryGacha to 2
    // and CostumeGacha to 4. Closing tab 0 in portrait at UpgradeMiboMenuCloseButton ends that
    // tutorial, and so does opening tab 1, while closing tab 5 does not. A landscape tap on tab 0
    // at UpgradeMiboUpgradeButton goes back to the tab button, although it is the tutorial's own
    // tab.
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
      // The preparation below runs at None, so that the tap and the panel changes are not taken
      // for tutorial moves at the previous rule's step.
      setStep(T::None);
      // Sets the panels directly, without a press or a closing animation, so every rule starts
      // with all portrait tabs closed.
      for (int i = 0; i < kTabs; ++i) PortraitPanel(i).gameObject().SetActive(false);
      // Chooses the tab the side panel will show when the menu button opens it: tab 4 makes the
      // opening at CostumeGachaMenuButton go straight to CostumeGachaDialogButton, tab 0 only to
      // CostumeGachaTabButton.
      if (rule.action == Action::OpenLandscape) menu->TapLandscapeTab(rule.tab);
      // With its panel active the tab counts as open, so the press below closes it; for
      // PortraitOpen the panel stays inactive and the same press opens it.
      if (rule.action == Action::PortraitClose) PortraitPanel(rule.tab).gameObject().SetActive(true);
      // Set last, right before the action, so that only the action itself can move the step from
      // here.
      setStep(rule.from);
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
      // The loop steps no frame between action and check, so the menu has to move the guide within
      // the call and not when an animation ends. Comparing the names makes a failure show the
      // steps in words.
      EXPECT_EQ(ToString(step()), ToString(rule.to));
    }
  }
};

}  // namespace qv::testing
