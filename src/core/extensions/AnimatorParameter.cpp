/*
 * Copies a controller's parameters into a plain list, translating the platform's parameter kinds
 * into ParameterType on the way. The result also shares ownership of the controller.
 */
#include "core/extensions/AnimatorParameter.h"

namespace qv {

namespace {
ParameterType ToParameterType(platform::AnimatorControllerParameterType type) {
  switch (type) {
    case platform::AnimatorControllerParameterType::Bool:
      return ParameterType::BOOL;
    case platform::AnimatorControllerParameterType::Float:
      return ParameterType::FLOAT;
    case platform::AnimatorControllerParameterType::Int:
      return ParameterType::INT;
    case platform::AnimatorControllerParameterType::Trigger:
      return ParameterType::TRIGGER;
  }
  // Reached only by a value outside the four kinds above.
  return ParameterType::NONE;
}
}  // namespace

AnimatorParameter AnimatorParameter::FromController(std::shared_ptr<const platform::AnimatorController> controller) {
  AnimatorParameter out;
  out.animatorController = controller;
  // A null controller gives an empty list and a null animatorController.
  if (controller)
    for (const auto& p : controller->parameters())
      out.parameterInfos.push_back({ToParameterType(p.type), p.nameHash, p.name});
  return out;
}

}  // namespace qv
