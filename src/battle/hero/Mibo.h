#pragma once
// The hero character: one animated sprite object per look, swapped as the hero's level opens the skills. The
// look only ever rises within a scene; a rise swaps the sprite one frame later (the last rise asked for in a
// frame wins), through the evolution scene the first time a threshold is ever crossed.

#include <array>
#include <functional>
#include <string>

#include "core/extensions/SceneSingleton.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "rules/MiboState.h"

namespace qv {

class Mibo : public SceneSingleton<Mibo> {
 public:
  static constexpr const char* TemplatePathFormat = "MiboSprites/{0}";

  // The sprite template's name of each look from Default on.
  static constexpr std::array<const char*, 7> DefaultTemplateNames{
      "MiboDefault", "MiboLaser", "MiboMachineGun", "MiboPowerUp", "MiboCritical", "MiboPointUp", "MiboCutter"};
  std::array<std::string, 7> templateNameArray{DefaultTemplateNames[0], DefaultTemplateNames[1],
                                               DefaultTemplateNames[2], DefaultTemplateNames[3],
                                               DefaultTemplateNames[4], DefaultTemplateNames[5],
                                               DefaultTemplateNames[6]};
  // The evolution scene from one look's path to the next; `closed` when it has gone. Empty: the swap is at once.
  std::function<void(const std::string& prevPath, const std::string& newPath, std::function<void()> closed)>
      showEvolution;

  void Awake() override;

  MiboState State() const { return state; }
  platform::Animator* Animator() const { return animator.Get(); }
  // Rises to `state` when it is higher than the current look.
  void Upgrade(MiboState state, bool isShowEvolution);
  std::string GetTemplatePath(MiboState state) const;
  // The hero level of the next look (0 after the last).
  int GetNextEvoluctionLevel() const;
  // The sprite object of `path` replaces the current one.
  void Replace(const std::string& path);

  void AnimationSpeedUp(bool) {}
  void AnimationSleep(bool) {}
  void SkillLaser() {}
  void SkillMachineGun() {}

 private:
  MiboState state = MiboState::None;
  platform::RoutineHandle pendingReplace;
  platform::Ref<platform::Animator> animator;
};

}  // namespace qv
