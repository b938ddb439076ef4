#pragma once
// What the story player asks of the running game: the main screen's UI that hides while a scene plays, the stage
// driver, the camera and the hero's animators, and whether the album is open. The main scene and the album fill
// these slots when they are built; an empty slot gives nothing (no UI to hide, no camera move, no album).

#include <functional>
#include <vector>

#include "platform/animation/Animator.h"

namespace qv {

struct CutInHooks {
  // The main screen's cut-in-hidable UI animators (index 0 landscape, 1 portrait).
  std::function<std::vector<platform::Animator*>()> hidableUIAnimators;
  // The stage driver is told that a story scene begins.
  std::function<void()> beginCutIn;
  // Moves the camera horizontally to `x` over `seconds` of real time.
  std::function<void(float x, float seconds)> moveCameraX;
  // Moves the camera back to its default position over `seconds` of real time, then runs `done`.
  std::function<void(float seconds, std::function<void()> done)> moveCameraToDefault;
  // The hero's sprite animator, and the animator of the first child of the hero's companion figure.
  std::function<platform::Animator*()> heroSpriteAnimator;
  std::function<platform::Animator*()> miboAnimator;
  // Whether the album is open (its replays end without touching the main screen).
  std::function<bool()> isAlbumOpen;

  static CutInHooks& Get() {
    static CutInHooks hooks;
    return hooks;
  }
};

}  // namespace qv
