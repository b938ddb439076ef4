/*
 * Builds the animator controllers of the bonus visitor and the comeback button in code. The
 * visitor walks in once, idles until the "Hide" trigger and then floats up and fades, ending with
 * an event. That event switches the object off only for an animator that was passed to
 * DeactivateWhenHidden.
 */
#include "battle/bonus/BonusClips.h"

#include <string>

#include "platform/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"

namespace qv::BonusClips {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;

namespace {

// A curve that goes out to `peak` halfway and back.
AnimationCurve Swing(float seconds, float rest, float peak) {
  // Starts and ends on the same value, so a repeated clip has no jump at its seam.
  return AnimationCurve({{0, rest}, {seconds / 2, peak}, {seconds, rest}});
}

}  // namespace

std::shared_ptr<const AnimatorController> VisitorController() {
  auto controller = std::make_shared<AnimatorController>("RegularlyBonusVisitor");
  controller->AddTrigger("Hide");
  auto& layer = controller->AddLayer("Base Layer");

  AnimationClip walkIn("Show", WalkInSeconds);
  // Offsets end at 0, so the visitor comes to rest exactly where its object is placed.
  walkIn.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, -WalkInDistance, WalkInSeconds, 0));
  walkIn.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0, WalkInSeconds / 3, 1));
  // Little hops on the way in.
  walkIn.Track(AnimatedProperty::OffsetY, AnimationCurve({{0, 0},
                                                          {WalkInSeconds / 6, 0.18f},
                                                          {WalkInSeconds / 3, 0},
                                                          {WalkInSeconds / 2, 0.18f},
                                                          {WalkInSeconds * 2 / 3, 0},
                                                          {WalkInSeconds * 5 / 6, 0.18f},
                                                          {WalkInSeconds, 0}}));
  layer.AddState("Show", std::move(walkIn));

  AnimationClip idle("Idle", IdleSeconds, true);
  idle.Track(AnimatedProperty::OffsetY, Swing(IdleSeconds, 0, 0.1f));
  // Rests at -4 rather than 0, so the tilt swings equally far to both sides.
  idle.Track(AnimatedProperty::Rotation, Swing(IdleSeconds, -4, 4));
  layer.AddState("Idle", std::move(idle));

  AnimationClip hide("Hide", HideSeconds);
  hide.Track(AnimatedProperty::OffsetY, AnimationCurve::EaseInOut(0, 0, HideSeconds, 0.8f));
  hide.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, HideSeconds, 0));
  hide.Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 1, HideSeconds, 1.3f));
  // Normalised time 1 is the clip's end, when alpha has reached 0, so switching the object off
  // then is not seen.
  hide.Event(1, std::string(HiddenEvent));
  layer.AddState("Hide", std::move(hide));

  // No condition here: the whole walk-in plays, then idling follows by itself.
  layer.AddTransition("Show", "Idle").ExitTime(1);
  // Starting from any state lets the visitor be dismissed during the walk-in too.
  layer.AddAnyStateTransition("Hide").If("Hide");
  return controller;
}

std::shared_ptr<const AnimatorController> ComebackButtonController() {
  auto controller = std::make_shared<AnimatorController>("ComebackButton");
  auto& layer = controller->AddLayer("Base Layer");
  AnimationClip pulse("Idle", PulseSeconds, true);
  pulse.Track(AnimatedProperty::Scale, Swing(PulseSeconds, 1, 1.08f));
  layer.AddState("Idle", std::move(pulse));
  return controller;
}

// The handler is registered on the visitor under the visitor itself as owner, so the pointer it
// captures is the animator that raises the event.
void DeactivateWhenHidden(platform::Animator& visitor) {
  platform::Animator* animator = &visitor;
  visitor.AddEventHandler(&visitor, std::string(HiddenEvent),
                          [animator](const platform::AnimationEvent&) { animator->gameObject().SetActive(false); });
}

}  // namespace qv::BonusClips
