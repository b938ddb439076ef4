#pragma once
// Look-up of an animator's state behaviour by type.

#include <functional>

#include "platform/animation/Animator.h"

namespace qv {

struct AnimatorExtensions {
  // When the animator has a state behaviour of type T: callback(the first one) and true; else false.
  template <class T>
  static bool FindBehaviour(const platform::Animator* animator, const std::function<void(T&)>& callback) {
    T* behaviour = animator ? animator->GetBehaviour<T>() : nullptr;
    if (!behaviour) return false;
    callback(*behaviour);
    return true;
  }
};

}  // namespace qv
