/*
 * Carries an animator's layer states and parameter values over a time when its object is disabled.
 * RestoreAnimator makes the keepers under an object save, and OnEnable later puts the saved values
 * back, so the save has to come before the object is switched off.
 */
#include "presentation/display/ResumeAnimator.h"

namespace qv {

void ResumeAnimator::Awake() {
  anim = GetComponent<platform::Animator>();
  layerInfo.assign(anim ? static_cast<std::size_t>(anim->layerCount()) : 0, LayerInfo{});
}

void ResumeAnimator::OnEnable() { Restore(); }

void ResumeAnimator::Save() {
  platform::Animator* a = anim.Get();
  if (!a) return;
  layerInfo.resize(static_cast<std::size_t>(a->layerCount()));
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    auto info = a->GetCurrentAnimatorStateInfo(layer);
    layerInfo[static_cast<std::size_t>(layer)] = {info.fullPathHash, info.normalizedTime};
  }
  if (!parameter) return;
  const auto& infos = parameter->parameterInfos;
  if (!parametersCreated) {
    // Sized once, at the first save; an empty entry means that no value was saved for that
    // parameter.
    parameters.assign(infos.size(), std::nullopt);
    parametersCreated = true;
  }
  for (std::size_t k = 0; k < infos.size() && k < parameters.size(); ++k) {
    const auto& info = infos[k];
    SavedValue value;
    switch (info.type) {
      case ParameterType::FLOAT:
        value.f = a->GetFloat(info.hashName);
        break;
      case ParameterType::INT:
        value.i = a->GetInteger(info.hashName);
        break;
      case ParameterType::BOOL:
      // A trigger is kept as a bool, so one that is still pending survives.
      case ParameterType::TRIGGER:
        value.b = a->GetBool(info.hashName);
        break;
      case ParameterType::NONE:
        // Goes on to the next parameter and leaves this entry empty.
        continue;
    }
    parameters[k] = value;
  }
}

void ResumeAnimator::Restore() {
  platform::Animator* a = anim.Get();
  if (!a) return;
  // Stops at the shorter of the saved and the present layers. Each layer resumes at its saved
  // normalized time, such as 0.5 for halfway.
  for (std::size_t layer = 0; layer < layerInfo.size() && static_cast<int>(layer) < a->layerCount(); ++layer)
    a->Play(layerInfo[layer].nameHash, static_cast<int>(layer), layerInfo[layer].time);
  // Before the first save there are no parameter values to put back.
  if (!parameter || !parametersCreated) return;
  const auto& infos = parameter->parameterInfos;
  for (std::size_t k = 0; k < infos.size() && k < parameters.size(); ++k) {
    if (!parameters[k]) continue;
    const auto& info = infos[k];
    switch (info.type) {
      case ParameterType::FLOAT:
        a->SetFloat(info.hashName, parameters[k]->f);
        break;
      case ParameterType::INT:
        a->SetInteger(info.hashName, parameters[k]->i);
        break;
      case ParameterType::BOOL:
      case ParameterType::TRIGGER:
        a->SetBool(info.hashName, parameters[k]->b);
        break;
      case ParameterType::NONE:
        break;
    }
  }
}

// Only saves; the restoring follows when each keeper is next enabled.
void ResumeAnimator::RestoreAnimator(const platform::GameObject& target) {
  for (ResumeAnimator* keeper : target.GetComponentsInChildren<ResumeAnimator>()) keeper->Save();
}

}  // namespace qv
