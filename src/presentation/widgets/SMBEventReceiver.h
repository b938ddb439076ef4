#pragma once
// Attached to a state of an animator: raises an event when the state is entered, each frame while it
// plays and when it is left. Each animator has its own instance (find it with
// Animator::GetBehaviour<SMBEventReceiver>() to add listeners). The engine has no root motion or inverse
// kinematics, so onStateMove and onStateIK are never raised by it.

#include "platform/animation/Animator.h"
#include "platform/ui/Ui.h"

namespace qv {

class SMBEventReceiver : public platform::StateMachineBehaviour {
 public:
  platform::UiEvent<> onStateEnter, onStateExit, onStateUpdate, onStateMove, onStateIK;

  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&, int) override { onStateEnter.Invoke(); }
  void OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&, int) override { onStateUpdate.Invoke(); }
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) override { onStateExit.Invoke(); }
  // The root-motion and inverse-kinematics steps, for an engine that has them.
  void OnStateMove(platform::Animator&, const platform::AnimatorStateInfo&, int) { onStateMove.Invoke(); }
  void OnStateIK(platform::Animator&, const platform::AnimatorStateInfo&, int) { onStateIK.Invoke(); }
};

}  // namespace qv
