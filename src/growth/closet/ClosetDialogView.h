#pragma once
// The closet's look shared by the dialog and the Closet tab's nodes: the controller of a place's shade.

#include <memory>

#include "platform/animation/Animator.h"

namespace qv::ClosetDialogView {

// Parameters "IsHeadgear", "CostumeId", "Select" and the triggers "Lock", "UnLock", "Change" and "Wait": locked
// dark, unlocked clear, a short flash when a piece changes.
std::shared_ptr<const platform::AnimatorController> SlotController();

}  // namespace qv::ClosetDialogView
