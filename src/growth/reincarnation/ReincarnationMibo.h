#pragma once
// The hero's picture on the reincarnation button: it grows through the hero's forms with the hero's level and
// plays the reincarnation when the hero's reincarnation starts (the dark masks come over it).

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"

namespace qv {

struct ReincarnationMiboParam {
  int level = 0;
  platform::SpritePtr sprite;
};

class ReincarnationMibo : public platform::Component {
 public:
  // Set by the scene; the parameters in ascending level order.
  std::vector<ReincarnationMiboParam> paramArray;
  std::vector<platform::Ref<platform::Animator>> animatorArray;
  std::vector<platform::Ref<platform::Image>> miboImageArray;
  std::vector<platform::Ref<platform::Animator>> darkMaskAnimatorArray;
  // Levels at or below it are ignored.
  int prevLevel = -1;

  void UpdateLevel(int level);
  void Reincarnation();

  // The picture's clips ("Idle", and "Reincarnation" on its trigger: a glow that grows and fades) and the dark
  // mask's (it darkens when shown), both on unscaled time. The reincarnation clip is the hero's reincarnation
  // animation: its events bring in the reincarnation's scenery and then end the run.
  static constexpr float ReincarnationSeconds = 2.0f;
  static constexpr float HarvestAt = 0.5f;  // of the clip
  static constexpr const char* HarvestEvent = "OnEndReincarnationHarvest";
  static constexpr const char* EndEvent = "OnEndReincarnation";
  static constexpr float DarkMaskSeconds = 0.4f;
  static std::shared_ptr<const platform::AnimatorController> PictureController();
  static std::shared_ptr<const platform::AnimatorController> DarkMaskController();
};

}  // namespace qv
