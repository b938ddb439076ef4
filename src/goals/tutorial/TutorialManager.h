#pragma once
// The guided tutorial of the main scene: three short flows (upgrading the hero, drawing the costume gacha, drawing
// the accessory gacha) whose steps each show one guide object per layout at the button to press next.
//
// The step starts at None in every run and only moves forward, unless a move is immediate (the player left the
// flow's path and it points back at its start). Every change is mirrored into the save record's lastTutorialType,
// which decides on the next run whether the hero flow may begin again.
//
// The menu, the hero's row and the gacha screens move the steps; they hold the guide (Guide()), which forwards to
// this manager while it lives and runs no tutorial once it is gone.

#include <memory>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/types/TutorialType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "presentation/menu/TutorialGuide.h"

namespace qv {

class MenuManager;

class TutorialManager final : public SceneSingleton<TutorialManager> {
 public:
  // One slot per step value (0 to EndReincarnationAccessoryGacha); the End steps stay empty.
  static constexpr int StepCount = static_cast<int>(TutorialType::EndReincarnationAccessoryGacha) + 1;

  // Set in the scene; the hero's buy buttons (step 2) and the costume gacha's button (step 8) are registered at
  // run time.
  std::vector<platform::Ref<platform::GameObject>> guidLandscapeArray =
      std::vector<platform::Ref<platform::GameObject>>(StepCount);
  std::vector<platform::Ref<platform::GameObject>> guidPortraitArray =
      std::vector<platform::Ref<platform::GameObject>>(StepCount);
  // Whether the menu is open and on which tab: where a flow begins.
  platform::Ref<MenuManager> menu;

  void Awake() override;

  TutorialType Type() const { return type; }
  // Registers the guide objects of one step, or clears them with none. A step on screen shows the new ones.
  void SetGuid(TutorialType step, platform::GameObject* guidLandscape, platform::GameObject* guidPortrait);
  // Moves to `step` when it is later than the current one, or whatever it is when `immediate` is set.
  void ShowGuid(TutorialType step, bool immediate);
  // Begin a flow at the step that fits the menu: closed, open on the flow's own tab, open on another tab.
  void BeginUpgradeMibo();
  void BeginCostumeGacha();
  void BeginReincarnationAccessoryGacha();

  // The guide object of the current step in a layout (landscape 0, portrait 1); null when it has none.
  platform::GameObject* CurrentGuid(int layout) const;

  // The guide the other parts hold.
  std::shared_ptr<TutorialGuide> Guide();

 private:
  static bool HasGuid(TutorialType step);
  void SetShown(TutorialType step, bool shown);
  void Begin(TutorialType closed, int ownTab, TutorialType onOwnTab, TutorialType onOtherTab);

  TutorialType type = TutorialType::None;
};

}  // namespace qv
