#pragma once
// The comeback credit: the points the companions would have earned while the game was away. The time away
// accumulates in the save record (up to the most the rules count) until the player collects it through the
// comeback button, for a rewarded video and the fortune wheel's magnification, or as it is.
//
// The main scene's driver calls Comeback on the frame after its opening and on every resume, and hides the
// buttons during its opening; this manager never starts on its own, so no time away counts twice.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"

namespace qv {

class ComebackBonusManager : public SceneSingleton<ComebackBonusManager> {
 public:
  // Set by the scene: the comeback button of each layout (landscape 0, portrait 1), each in a parent object that
  // is shown and hidden, and the camera of the world the reward flies in.
  std::vector<platform::Ref<platform::Button>> comebackBonusButtonArray;
  platform::Ref<platform::Camera> mainCamera;
  // The main scene's context (bound when the scene is built).
  std::shared_ptr<MainBattle> battle;
  // The current UTC time in the save record's packed form; empty: the device clock.
  std::function<std::int64_t()> utcNow;

  void Awake() override;

  // Credits the time away since the last save and shows the buttons when the credit pays anything.
  void Comeback();
  // Pays the credit times `magnification` from a world position, clears it and hides the buttons.
  void ComebackBonus(platform::Vector3 position, float magnification);
  void HideComebackButton();
  // A comeback button's tap: the offer, then the video and the fortune wheel, or the credit as it is.
  void OnTapComebackButton(const platform::Button& button);

  // The credit that collecting would pay now (before any magnification).
  InfiniteFloat CurrentBonus() const;
  // Where a button's reward starts: its place on the screen, seen in the world (z = 0).
  platform::Vector3 RewardStartPoint(const platform::Button& button) const;
  bool IsShowingButtons() const;

 private:
  std::int64_t Now() const;
  void ShowComebackButton();
};

}  // namespace qv
