/*
 * Keeps one model under the altar and forwards the skill's start and end to its animator. The
 * skill flag outlives the model, so a grade change in mid-skill can reopen the new one.
 */
#include "growth/scenery/ShintoAltarManager.h"

#include "core/extensions/TransformExtensions.h"
#include "growth/scenery/GradeUpStep.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void ShintoAltarManager::UpdateSkillLevel(int level) {
  const ShintoAltarGradeUpData* step = GradeUpStep::Find(gradeUpDataArray, level);
  if (!step || step->level == prevLevel) return;
  Transform& self = transform();
  // Iterates over a copy, so the loop holds even if Destroy alters the child list.
  for (Transform* child : std::vector<Transform*>(self.children())) Destroy(&child->gameObject());
  // The old model's animator goes with it, also when the new model has none.
  animator = nullptr;
  if (GameObject* model = Resources::Instantiate(step->templatePath, &self)) {
    TransformExtensions::FindChildrensComponent<platform::Animator>(
        model->transform(), [this](platform::Animator* found) { animator = found; });
  } else {
    Log::Warning("ShintoAltarManager: no model \"{}\"", step->templatePath);
  }
  // Recorded even when no model was made, so the same step is not tried again.
  prevLevel = step->level;
  Log::Info("The altar shows its model of level {}", prevLevel);
  if (isUsingSkill) BeginSkill();
}

void ShintoAltarManager::BeginSkill() {
  // Set before the animator check, so a model that arrives later still opens.
  isUsingSkill = true;
  if (!animator) return;
  animator->SetTrigger(OpenTrigger);
  Log::Info("The altar opens");
}

void ShintoAltarManager::EndSkill() {
  isUsingSkill = false;
  if (animator) animator->SetTrigger(CloseTrigger);
}

}  // namespace qv
