/*
 * Builds animator controllers in code for presentations that play once. BannerController draws the
 * alpha and scale curves of a banner and hands the clip to OneShotController, which adds the
 * invisible rest state.
 */
#include "battle/stage/StageClips.h"

#include "platform/animation/AnimationCurve.h"

namespace qv::StageClips {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;

std::shared_ptr<const platform::AnimatorController> OneShotController(std::string name, AnimationClip clip) {
  auto controller = std::make_shared<platform::AnimatorController>(std::move(name));
  auto& layer = controller->AddLayer("Base Layer");
  // The name is copied before the clip is moved into its state, because the transition below still
  // needs it.
  const std::string played = clip.name;
  AnimationClip rest("Rest", 0.05f, true);
  rest.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 0.05f, 0));
  layer.AddState(played, std::move(clip));
  layer.AddState("Rest", rest);
  layer.AddTransition(played, "Rest").ExitTime(1);
  return controller;
}

std::shared_ptr<const platform::AnimatorController> BannerController(std::string name, float seconds,
                                                                     std::string endEvent) {
  // A banner of 1.8 seconds is fully visible from 0.36 to 1.44, and its scale overshoots to 1.08
  // before settling at 0.54.
  const float in = seconds * 0.2f, out = seconds * 0.8f;
  AnimationClip show("Show", seconds);
  show.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 0}, {in, 1}, {out, 1}, {seconds, 0}}))
      .Track(AnimatedProperty::Scale, AnimationCurve({{0, 0.6f}, {in, 1.08f}, {in * 1.5f, 1}, {seconds, 1}}))
      .Event(1, std::move(endEvent));
  return OneShotController(std::move(name), std::move(show));
}

}  // namespace qv::StageClips
