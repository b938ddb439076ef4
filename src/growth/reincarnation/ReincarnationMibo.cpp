/*
 * Builds two animator controllers, each once and shared by every caller, and drives the scene's
 * images and animators through two calls. UpdateLevel picks a sprite from the level table for the
 * images. Reincarnation fires the trigger that the picture's controller answers and activates the
 * mask objects. The component keeps no timing of its own, since the clip's events mark the harvest
 * and the end.
 */
#include "growth/reincarnation/ReincarnationMibo.h"

#include "platform/animation/AnimationCurve.h"

namespace qv {

using namespace qv::platform;

std::shared_ptr<const AnimatorController> ReincarnationMibo::PictureController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("ReincarnationMibo");
    // Reincarnation() sets this trigger by the same literal, so both must change together.
    made->AddTrigger("Reincarnation");
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip idle("Idle", 1, true);
    idle.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, 1, 1));
    AnimationClip rise("Reincarnation", ReincarnationSeconds);
    // Curve keys are in seconds: for the 2 s clip the scale peaks at 1.3 after 0.8 s and the alpha
    // bottoms at 0.3 after 1.2 s. Both return to their starting value of 1, so Idle follows
    // without a jump.
    rise.Track(AnimatedProperty::Scale,
               AnimationCurve({{0, 1}, {ReincarnationSeconds * 0.4f, 1.3f}, {ReincarnationSeconds, 1}}))
        .Track(AnimatedProperty::Alpha,
               AnimationCurve({{0, 1}, {ReincarnationSeconds * 0.6f, 0.3f}, {ReincarnationSeconds, 1}}))
        .Event(HarvestAt, HarvestEvent)
        .Event(1, EndEvent);
    layer.AddState("Idle", std::move(idle));
    layer.AddState("Reincarnation", std::move(rise));
    layer.AddTransition("Reincarnation", "Idle").ExitTime(1);
    layer.AddAnyStateTransition("Reincarnation").If("Reincarnation");
    return made;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> ReincarnationMibo::DarkMaskController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("ReincarnationMiboDarkMask");
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip darken("Show", DarkMaskSeconds);
    darken.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 0, DarkMaskSeconds, 1));
    // Holds the alpha of 1 that "Show" ends on; no transition leads out, so the mask stays dark.
    AnimationClip dark("Dark", 1, true);
    dark.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, 1));
    layer.AddState("Show", std::move(darken));
    layer.AddState("Dark", std::move(dark));
    layer.AddTransition("Show", "Dark").ExitTime(1);
    return made;
  }();
  return controller;
}

void ReincarnationMibo::UpdateLevel(int level) {
  if (level <= prevLevel) return;
  const ReincarnationMiboParam* reached = nullptr;
  for (const auto& param : paramArray) {
    // Needs ascending levels: with steps 1, 10 and 50, level 12 stops at 50 and keeps 10.
    if (param.level > level) break;
    reached = &param;
  }
  if (!reached) return;
  for (const auto& image : miboImageArray)
    if (image) image->SetSprite(reached->sprite);
}

void ReincarnationMibo::Reincarnation() {
  for (const auto& animator : animatorArray)
    if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("Reincarnation");
  for (const auto& mask : darkMaskAnimatorArray)
    if (mask) mask->gameObject().SetActive(true);
}

}  // namespace qv
