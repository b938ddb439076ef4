#pragma once
// The main screen's upgrade menu: a set of tabs, each with a panel of upgrade rows.
//
// Landscape: the menu button opens a side panel; the tab buttons inside it pick which tab's panel shows; the close
// control closes the side panel. Portrait: a row of tab buttons along the screen, each opening its own sliding
// panel; tapping the open tab again closes it, tapping another switches to it.
//
// Every action also steers the three guided tutorials (hero upgrade, costume gacha, accessory gacha), whose steps
// point at the menu button, a tab button and a button inside a tab: forward along the path, back when the player
// leaves it. Tabs 0 (hero), 2 (accessory gacha) and 4 (costume gacha) carry tutorial rules.
//
// isOpen and lastOpenIndex are the whole state; both layouts are rebuilt from them at every rotation.
//
// An open menu is on the back-key stack like a dialog: the back key closes the open tab (portrait) or the side
// panel (landscape) before anything under it, and the menu takes its entry away when it closes by another road.

#include <memory>
#include <string_view>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/types/TutorialType.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "presentation/menu/TutorialGuide.h"

namespace qv {

class MenuManager final : public SceneSingleton<MenuManager> {
 public:
  // Tabs with a tutorial of their own.
  static constexpr int UpgradeMiboTabIndex = 0;
  static constexpr int ReincarnationAccessoryTabIndex = 2;
  static constexpr int CostumeTabIndex = 4;

  // Animator parameters of the panels and of the tab markers.
  static constexpr std::string_view IsOpenParameter = "IsOpen";
  static constexpr std::string_view EnableParameter = "Enable";
  static constexpr std::string_view ImmediateShowTrigger = "ImmediateShow";
  // The animation event at the end of the landscape panel's closing clip.
  static constexpr std::string_view ClosedMenuEvent = "OnClosedMenu";

  // Set in the scene.
  platform::Ref<platform::Button> landscapeMenuButton;
  platform::Ref<platform::Animator> landscapeUpgradePanelAnimator;
  std::vector<platform::Ref<platform::Button>> landscapeTabButtonArray;
  std::vector<platform::Ref<platform::GameObject>> landscapeUpgradePanelArray;
  std::vector<platform::Ref<platform::Button>> portraitTabButtonArray;
  std::vector<platform::Ref<platform::Animator>> portraitUpgradePanelAnimatorArray;
  // The guided tutorial; the default runs none.
  std::shared_ptr<TutorialGuide> tutorial = std::make_shared<TutorialGuide>();

  void Awake() override;

  bool IsOpen() const { return isOpen; }
  int OpenIndex() const { return lastOpenIndex; }

  // The landscape menu button: opens the side panel on the last tab.
  void OpenMenu();
  // Closes the menu. A portrait panel that is open stays on screen.
  void CloseMenu();
  void OnCloseMenu() { CloseMenu(); }
  // The end of the landscape panel's closing animation.
  void OnClosedMenu();
  void TapLandscapeTab(int index);
  void TapPortraitTab(int index);
  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);
  void OnDestroy() override;

 private:
  // Puts the menu's back-key entry on the stack while it is open and takes it away once it is closed.
  void SyncBackAction();
  // The back key: closes what is open in the layout on screen.
  void OnBackKey();
  TutorialType Step() const;
  void Forward(TutorialType type);
  void Back(TutorialType type);
  // The tab button's marker: the animator of its first direct child that has one.
  static platform::Animator* Marker(const platform::Button* tabButton);
  static void SetMarker(const platform::Button* tabButton, bool enable);
  void RebuildPortrait();
  void RebuildLandscape();

  bool isOpen = false;
  int lastOpenIndex = 0;
  bool backActionSet_ = false;
};

}  // namespace qv
