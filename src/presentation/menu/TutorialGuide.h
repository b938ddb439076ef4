#pragma once
// The guided tutorial as the main menu sees it: the current step, and the move to another step. The menu's
// actions move the tutorial forward along its path, or back when the player leaves it.
//
// The default guide runs no tutorial: its step is None and it never moves. The tutorial's own manager installs a
// guide that forwards to it (MenuManager::tutorial); tests install recording ones.

#include "core/types/TutorialType.h"

namespace qv {

class TutorialGuide {
 public:
  virtual ~TutorialGuide() = default;
  // The current step; None while no guided tutorial runs.
  virtual TutorialType Type() const { return TutorialType::None; }
  // Moves to `type` when it is later than the current step, or whatever it is when `immediate` is set.
  virtual void ShowGuid(TutorialType /*type*/, bool /*immediate*/) {}
};

}  // namespace qv
