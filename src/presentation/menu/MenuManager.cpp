/*
 * Turns taps, rotations and the back key into changes of isOpen and lastOpenIndex, and passes
 * these on to the panels, the tab markers and the tutorial. Awake wires the buttons to OpenMenu,
 * TapLandscapeTab and TapPortraitTab, which read the tutorial step, may move it through Forward or
 * Back, and then update the view. The methods that change isOpen end in SyncBackAction, so the
 * back-key entry follows the flag, and OnBackKey closes through the same methods as a tap.
 * RebuildLandscape also goes through TapLandscapeTab, so a rotation can move the tutorial as well.
 */
#include "presentation/menu/MenuManager.h"

#include <string>

#include "core/device/BackButtonManager.h"
#include "core/extensions/TransformExtensions.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using platform::Animator;
using platform::Button;
using platform::DeviceOrientation;
using T = TutorialType;

namespace {

// Plays nothing while no sound manager exists, so the menu works without one.
void PlaySE(std::string_view path) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(std::string(path));
}

// Tells whether the object is really on, parents included: a panel whose own flag is set under an
// inactive parent counts as inactive.
bool ActiveInHierarchy(const platform::Component* component) {
  return platform::IsAlive(component) && component->gameObject().activeInHierarchy();
}

}  // namespace

void MenuManager::Awake() {
  if (Animator* panel = landscapeUpgradePanelAnimator.Get())
    panel->AddEventHandler(this, std::string(ClosedMenuEvent),
                           [this](const platform::AnimationEvent&) { OnClosedMenu(); });
  if (Button* button = landscapeMenuButton.Get()) button->onClick().AddListener([this] { OpenMenu(); });
  // Each listener captures its own copy of i, so a button keeps reporting its index after the loop
  // has ended.
  for (std::size_t i = 0; i < landscapeTabButtonArray.size(); ++i)
    if (Button* button = landscapeTabButtonArray[i].Get())
      button->onClick().AddListener([this, i] { TapLandscapeTab(static_cast<int>(i)); });
  for (std::size_t i = 0; i < portraitTabButtonArray.size(); ++i)
    if (Button* button = portraitTabButtonArray[i].Get())
      button->onClick().AddListener([this, i] { TapPortraitTab(static_cast<int>(i)); });
}

// A null guide reads as None, which matches no tutorial case below, so the menu runs normally
// without a tutorial.
TutorialType MenuManager::Step() const { return tutorial ? tutorial->Type() : T::None; }
// Passes immediate as false, so by the guide's contract a step that is not later than the current
// one is ignored.
void MenuManager::Forward(TutorialType type) {
  if (tutorial) tutorial->ShowGuid(type, false);
}
// Passes immediate as true, which moves the tutorial whatever the order of the steps. Some callers
// rely on this to reach one target both from an earlier and from a later step.
void MenuManager::Back(TutorialType type) {
  if (tutorial) tutorial->ShowGuid(type, true);
}

// The search hands its find to the callback, so the result stays null when the button has no
// animator below it; SetMarker then does nothing.
Animator* MenuManager::Marker(const Button* tabButton) {
  if (!platform::IsAlive(tabButton)) return nullptr;
  Animator* marker = nullptr;
  TransformExtensions::FindChildComponent<Animator>(tabButton->transform(), [&](Animator* a) { marker = a; });
  return marker;
}

void MenuManager::SetMarker(const Button* tabButton, bool enable) {
  if (Animator* marker = Marker(tabButton)) marker->SetBool(EnableParameter, enable);
}

// Opens on lastOpenIndex without changing it. The tab panels are not switched here: they stay as
// the last TapLandscapeTab left them, and just the marker is set again.
void MenuManager::OpenMenu() {
  isOpen = true;
  switch (Step()) {
    case T::UpgradeMiboMenuButton:
      // The tab-button step is skipped when its tab is already selected. With lastOpenIndex 0 the
      // guide goes straight to UpgradeMiboUpgradeButton; with 2 it first points at the tab button.
      // The two gacha cases work alike.
      Forward(lastOpenIndex == UpgradeMiboTabIndex ? T::UpgradeMiboUpgradeButton : T::UpgradeMiboTabButton);
      break;
    case T::CostumeGachaMenuButton:
      Forward(lastOpenIndex == CostumeTabIndex ? T::CostumeGachaDialogButton : T::CostumeGachaTabButton);
      break;
    case T::ReincarnationAccessoryGachaMenuButton:
      Forward(lastOpenIndex == ReincarnationAccessoryTabIndex ? T::ReincarnationAccessoryGachaGachaButton
                                                              : T::ReincarnationAccessoryGachaTabButton);
      break;
    default:
      break;
  }
  Animator* panel = landscapeUpgradePanelAnimator.Get();
  if (panel) panel->gameObject().SetActive(true);
  // lastOpenIndex may come from a portrait tap, which is checked against the portrait panels, so
  // it needs its own check against the landscape tabs.
  if (lastOpenIndex >= 0 && lastOpenIndex < static_cast<int>(landscapeTabButtonArray.size()))
    SetMarker(landscapeTabButtonArray[static_cast<std::size_t>(lastOpenIndex)].Get(), true);
  if (panel) panel->SetBool(IsOpenParameter, true);
  SyncBackAction();
}

// Keeps lastOpenIndex, so the next OpenMenu returns to the same tab. A tutorial waiting for
// something inside the menu goes back to its menu-button step, since its target is about to
// disappear.
void MenuManager::CloseMenu() {
  isOpen = false;
  switch (Step()) {
    case T::UpgradeMiboTabButton:
    case T::UpgradeMiboUpgradeButton:
      Back(T::UpgradeMiboMenuButton);
      break;
    // Closing the menu is what this step asks for, so here the tutorial moves on instead of back.
    case T::UpgradeMiboMenuCloseButton:
      Forward(T::EndUpgradeMibo);
      break;
    case T::CostumeGachaTabButton:
    case T::CostumeGachaDialogButton:
      Back(T::CostumeGachaMenuButton);
      break;
    case T::ReincarnationAccessoryGachaTabButton:
    case T::ReincarnationAccessoryGachaGachaButton:
      Back(T::ReincarnationAccessoryGachaMenuButton);
      break;
    default:
      break;
  }
  Animator* panel = landscapeUpgradePanelAnimator.Get();
  if (ActiveInHierarchy(panel)) panel->SetBool(IsOpenParameter, false);
  SyncBackAction();
}

// Uses isOpen rather than a plain false: if the menu was opened again before the closing event
// arrived, the panel must stay active.
void MenuManager::OnClosedMenu() {
  if (Animator* panel = landscapeUpgradePanelAnimator.Get()) panel->gameObject().SetActive(isOpen);
}

// Selects a tab by index, also when called from RebuildLandscape with the menu closed. It leaves
// isOpen alone, so there is no back-key entry to update.
void MenuManager::TapLandscapeTab(int index) {
  T step = Step();
  if (index == UpgradeMiboTabIndex && step == T::UpgradeMiboTabButton) {
    Forward(T::UpgradeMiboUpgradeButton);
  } else if (index == CostumeTabIndex && step == T::CostumeGachaTabButton) {
    Forward(T::CostumeGachaDialogButton);
  } else if (index == ReincarnationAccessoryTabIndex && step == T::ReincarnationAccessoryGachaTabButton) {
    Forward(T::ReincarnationAccessoryGachaGachaButton);
  } else if (step == T::ReincarnationAccessoryGachaGachaButton) {
    Back(T::ReincarnationAccessoryGachaTabButton);
  } else if (step == T::CostumeGachaDialogButton) {
    Back(T::CostumeGachaTabButton);
  } else if (step == T::UpgradeMiboUpgradeButton) {
    Back(T::UpgradeMiboTabButton);
  }

  for (std::size_t i = 0; i < landscapeTabButtonArray.size(); ++i) {
    const Button* button = landscapeTabButtonArray[i].Get();
    // Markers of inactive buttons are left as they are. While the side panel is hidden this skips
    // the tabs inside it, and OpenMenu sets the marker of the selected one after activating the
    // panel.
    if (ActiveInHierarchy(button)) SetMarker(button, static_cast<int>(i) == index);
  }
  for (std::size_t i = 0; i < landscapeUpgradePanelArray.size(); ++i)
    if (platform::GameObject* panel = landscapeUpgradePanelArray[i].Get())
      panel->SetActive(static_cast<int>(i) == index);
  lastOpenIndex = index;
}

// One tap either closes the tapped tab or switches to it. The tutorial step is read once at the
// start, so the branches test the step from before the tap.
void MenuManager::TapPortraitTab(int index) {
  if (index < 0 || index >= static_cast<int>(portraitUpgradePanelAnimatorArray.size())) return;
  T step = Step();
  Animator* tapped = portraitUpgradePanelAnimatorArray[static_cast<std::size_t>(index)].Get();
  // The button array may be shorter than the panel array; a missing button gives null, which
  // SetMarker ignores.
  auto tabButton = [this](std::size_t i) {
    return i < portraitTabButtonArray.size() ? portraitTabButtonArray[i].Get() : nullptr;
  };

  // Whether the tab is open is read from its panel, not from isOpen, which says that some tab is
  // open but not which one.
  if (ActiveInHierarchy(tapped)) {
    // The tab is open: close it.
    isOpen = false;
    if (index == CostumeTabIndex && step == T::CostumeGachaDialogButton) {
      Back(T::CostumeGachaMenuButton);
    } else if (index == ReincarnationAccessoryTabIndex && step == T::ReincarnationAccessoryGachaGachaButton) {
      Back(T::ReincarnationAccessoryGachaMenuButton);
    } else if (index == UpgradeMiboTabIndex && TutorialTypeExtensions::IsUpgradeMibo(step)) {
      if (step == T::UpgradeMiboMenuCloseButton)
        Forward(T::EndUpgradeMibo);
      else if (step == T::UpgradeMiboUpgradeButton)
        Back(T::UpgradeMiboMenuButton);
    } else if (step == T::ReincarnationAccessoryGachaTabButton) {
      Back(T::ReincarnationAccessoryGachaMenuButton);
    } else if (step == T::CostumeGachaTabButton) {
      Back(T::CostumeGachaMenuButton);
    } else if (step == T::UpgradeMiboTabButton) {
      Back(T::UpgradeMiboMenuButton);
    }
    PlaySE(SoundPaths::ButtonTouchCancel);
    tapped->SetBool(IsOpenParameter, false);
    SetMarker(tabButton(static_cast<std::size_t>(index)), false);
    lastOpenIndex = index;
    SyncBackAction();
    return;
  }

  // Open it, closing any other.
  if (index == CostumeTabIndex && TutorialTypeExtensions::IsCostumeGacha(step)) {
    // Opening the tab in portrait does the work of both the menu button and the tab button, so
    // either step leads directly to the button inside the tab.
    if (step == T::CostumeGachaMenuButton || step == T::CostumeGachaTabButton) Forward(T::CostumeGachaDialogButton);
  } else if (index == ReincarnationAccessoryTabIndex && TutorialTypeExtensions::IsReincarnationAccessoryGacha(step)) {
    if (step == T::ReincarnationAccessoryGachaMenuButton || step == T::ReincarnationAccessoryGachaTabButton)
      Forward(T::ReincarnationAccessoryGachaGachaButton);
  } else if (index == UpgradeMiboTabIndex && TutorialTypeExtensions::IsUpgradeMibo(step)) {
    if (step == T::UpgradeMiboMenuButton || step == T::UpgradeMiboTabButton) Forward(T::UpgradeMiboUpgradeButton);
  } else if (step == T::UpgradeMiboMenuButton || step == T::UpgradeMiboUpgradeButton) {
    Back(T::UpgradeMiboTabButton);
  } else if (step == T::UpgradeMiboMenuCloseButton) {
    Forward(T::EndUpgradeMibo);
  } else if (step == T::CostumeGachaMenuButton || step == T::CostumeGachaDialogButton) {
    Back(T::CostumeGachaTabButton);
  } else if (step == T::ReincarnationAccessoryGachaMenuButton || step == T::ReincarnationAccessoryGachaGachaButton) {
    Back(T::ReincarnationAccessoryGachaTabButton);
  }
  isOpen = true;
  PlaySE(SoundPaths::ButtonTouch);
  for (std::size_t i = 0; i < portraitUpgradePanelAnimatorArray.size(); ++i) {
    Animator* panel = portraitUpgradePanelAnimatorArray[i].Get();
    if (static_cast<int>(i) == index) {
      if (panel) {
        panel->gameObject().SetActive(true);
        panel->SetBool(IsOpenParameter, true);
      }
      SetMarker(tabButton(i), true);
    } else {
      // Panels that are already inactive are not told to close; the one being left gets its
      // closing animation.
      if (ActiveInHierarchy(panel)) panel->SetBool(IsOpenParameter, false);
      SetMarker(tabButton(i), false);
    }
  }
  lastOpenIndex = index;
  SyncBackAction();
}

// Restores the portrait view directly from the state, without sound and without moving the
// tutorial. With isOpen false no index counts as selected, so every panel in the array is switched
// off.
void MenuManager::RebuildPortrait() {
  for (std::size_t i = 0; i < portraitUpgradePanelAnimatorArray.size(); ++i) {
    Animator* panel = portraitUpgradePanelAnimatorArray[i].Get();
    const Button* button = i < portraitTabButtonArray.size() ? portraitTabButtonArray[i].Get() : nullptr;
    bool selected = isOpen && static_cast<int>(i) == lastOpenIndex;
    if (panel) panel->gameObject().SetActive(selected);
    if (selected && panel) {
      panel->SetBool(IsOpenParameter, true);
      // Asks for the open pose at once, so that a rotation does not look like the player opening
      // the tab.
      panel->SetTrigger(ImmediateShowTrigger);
    }
    // A closed menu also clears the markers, so no tab shows as selected without its panel.
    SetMarker(button, selected);
  }
}

void MenuManager::RebuildLandscape() {
  if (Animator* panel = landscapeUpgradePanelAnimator.Get()) {
    panel->gameObject().SetActive(isOpen);
    if (isOpen) {
      panel->SetTrigger(ImmediateShowTrigger);
      panel->SetBool(IsOpenParameter, true);
    }
  }
  // Runs for a closed menu too, so a tab chosen in portrait is already the active panel when the
  // landscape menu is next opened.
  TapLandscapeTab(lastOpenIndex);
}

void MenuManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  switch (deviceOrientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
      RebuildPortrait();
      break;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      RebuildLandscape();
      break;
    // Other orientations name no layout, so the view stays as it is.
    default:
      break;
  }
}

void MenuManager::OnDestroy() {
  // The manager is checked for first because it may already be gone when the scene is torn down.
  if (backActionSet_ && BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->RemoveActions(this);
  backActionSet_ = false;
  SceneSingleton<MenuManager>::OnDestroy();
}

void MenuManager::SyncBackAction() {
  // Does nothing when the entry already matches isOpen, so switching between portrait tabs keeps
  // the one entry. Without a manager the flag stays unchanged, and a later call can still
  // register.
  if (isOpen == backActionSet_ || !BackButtonManager::ExistsInstance()) return;
  BackButtonManager* back = BackButtonManager::Instance();
  backActionSet_ = isOpen;
  if (!isOpen) {
    back->RemoveActions(this);
    return;
  }
  back->SetAction(
      [self = platform::Ref<MenuManager>(this)](bool) {
        if (!self) return;
        // Must come before OnBackKey: the close ends in SyncBackAction, which then finds both
        // flags false and does not remove an entry that is already off the stack.
        self->backActionSet_ = false;  // the stack has just let go of it
        self->OnBackKey();
      },
      this);
}

void MenuManager::OnBackKey() {
  if (!isOpen) return;
  // The portrait tab that is open closes the way a second tap on it does; else the landscape side panel.
  if (lastOpenIndex >= 0 && lastOpenIndex < static_cast<int>(portraitUpgradePanelAnimatorArray.size()) &&
      ActiveInHierarchy(portraitUpgradePanelAnimatorArray[static_cast<std::size_t>(lastOpenIndex)].Get())) {
    TapPortraitTab(lastOpenIndex);
    return;
  }
  CloseMenu();
}

}  // namespace qv
