#pragma once
// The list of an animator controller's parameters (kind, hash and name) that components keep and restore by hash.

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"

namespace qv {

enum class ParameterType { NONE = 0, BOOL = 1, FLOAT = 2, INT = 3, TRIGGER = 4 };

struct AnimatorParameterInfo {
  ParameterType type = ParameterType::NONE;
  int hashName = 0;  // the animator's hash of name
  std::string name;
};

struct AnimatorParameter {
  std::shared_ptr<const platform::AnimatorController> animatorController;
  std::vector<AnimatorParameterInfo> parameterInfos;

  // The list of every parameter of a controller, in its order (what the scene data holds for it).
  static AnimatorParameter FromController(std::shared_ptr<const platform::AnimatorController> controller);
};

}  // namespace qv
