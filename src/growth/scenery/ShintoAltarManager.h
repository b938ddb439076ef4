#pragma once
// The small altar beside the hero. It has no model until its first grade: each grade step names the first level it
// holds and the template of its model; a grade change swaps the model and keeps it open while the critical skill
// lasts. The hero's critical skill opens it ("Open") and its end closes it ("Close"). Nothing is saved: the hero's
// start grades it again.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

struct ShintoAltarGradeUpData {
  int level = 0;             // the first level of this grade
  std::string templatePath;  // the model of this grade

  int Level() const { return level; }
  const std::string& Template() const { return templatePath; }
};

class ShintoAltarManager : public platform::Component {
 public:
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* CloseTrigger = "Close";

  std::vector<ShintoAltarGradeUpData> gradeUpDataArray;  // ascending levels

  // Shows the model of the last step whose level is at most `level`; level 0, no such step or the step shown
  // already change nothing.
  void UpdateSkillLevel(int level);
  void BeginSkill();
  void EndSkill();

  // The shown model's animator; none before the first grade or when the model has none.
  platform::Animator* Animator() const { return animator.Get(); }
  int PrevLevel() const { return prevLevel; }
  bool IsUsingSkill() const { return isUsingSkill; }

 private:
  int prevLevel = 0;
  platform::Ref<platform::Animator> animator;
  bool isUsingSkill = false;
};

}  // namespace qv
