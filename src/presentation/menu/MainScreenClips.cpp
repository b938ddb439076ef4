/*
 * Builds the animation state machines of the main screen's frame, plus two handlers that switch an
 * object off after its closing clip. Each state's clip comes from Still, which holds a pose, or
 * Move, which runs between two. Parameters choose the transitions, clip ends lead from moving
 * states to resting ones, and an event at the end of a panel's or the band's closing clip reports
 * that it is done. A handler reacts only if the controller was built with the same event name.
 */
#include "presentation/menu/MainScreenClips.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"

namespace qv::MainScreenClips {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;

namespace {

// Tracks alpha and both offsets even where they do not change, as Move does, so no state leaves
// one of them to the state before it.
AnimationClip Still(std::string name, float alpha, platform::Vector2 offset = {}) {
  AnimationClip clip(std::move(name), 0.05f, true);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 0.05f, alpha));
  clip.Track(AnimatedProperty::OffsetX, AnimationCurve::Constant(0, 0.05f, offset.x));
  clip.Track(AnimatedProperty::OffsetY, AnimationCurve::Constant(0, 0.05f, offset.y));
  return clip;
}

AnimationClip Move(std::string name, float seconds, float alphaFrom, float alphaTo, platform::Vector2 from,
                   platform::Vector2 to) {
  AnimationClip clip(std::move(name), seconds);
  // Alpha runs evenly while the offsets ease in and out; equal offsets at both ends, as the
  // markers pass, give a pure fade.
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, alphaFrom, seconds, alphaTo));
  clip.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, from.x, seconds, to.x));
  clip.Track(AnimatedProperty::OffsetY, AnimationCurve::EaseInOut(0, from.y, seconds, to.y));
  return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> PanelController(platform::Vector2 slide, std::string closedEvent) {
  auto controller = std::make_shared<AnimatorController>("UpgradePanel");
  controller->AddBool("IsOpen").AddTrigger("ImmediateShow");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Closed", Still("Closed", 0, slide));
  layer.AddState("Show", Move("Show", PanelSlideSeconds, 0, 1, slide, {}));
  layer.AddState("Idle", Still("Idle", 1));
  AnimationClip hide = Move("Hide", PanelSlideSeconds, 1, 0, {}, slide);
  // Position 1 is the end of the clip, here 0.25 seconds in, not one second. The event must be
  // added before the clip is moved into the layer.
  hide.Event(1, std::move(closedEvent));
  layer.AddState("Hide", std::move(hide));
  layer.AddState("Hidden", Still("Hidden", 0, slide));
  layer.AddTransition("Closed", "Show").If("IsOpen");
  // Show and Hide watch IsOpen as well as their own end, so a change halfway turns the panel round
  // without waiting for the clip.
  layer.AddTransition("Show", "Hide").IfNot("IsOpen");
  layer.AddTransition("Show", "Idle").ExitTime(1);
  layer.AddTransition("Idle", "Hide").IfNot("IsOpen");
  layer.AddTransition("Hide", "Show").If("IsOpen");
  layer.AddTransition("Hide", "Hidden").ExitTime(1);
  layer.AddTransition("Hidden", "Show").If("IsOpen");
  // The trigger does not set IsOpen, and Idle leaves for Hide while that is cleared, so the panel
  // stays open only if IsOpen is set too.
  layer.AddAnyStateTransition("Idle").If("ImmediateShow").ToSelf();
  return controller;
}

namespace {

// A mark that fades in while the bool `parameter` is set and out when it is cleared.
std::shared_ptr<const AnimatorController> ShownWhile(std::string name, const std::string& parameter) {
  auto controller = std::make_shared<AnimatorController>(std::move(name));
  controller->AddBool(parameter);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Off", Still("Off", 0));
  layer.AddState("On", Move("On", MarkerSeconds, 0, 1, {}, {}));
  layer.AddState("OnIdle", Still("OnIdle", 1));
  layer.AddState("Fade", Move("Fade", MarkerSeconds, 1, 0, {}, {}));
  layer.AddTransition("Off", "On").If(parameter);
  layer.AddTransition("On", "OnIdle").ExitTime(1);
  layer.AddTransition("On", "Fade").IfNot(parameter);
  layer.AddTransition("OnIdle", "Fade").IfNot(parameter);
  layer.AddTransition("Fade", "On").If(parameter);
  layer.AddTransition("Fade", "Off").ExitTime(1);
  return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> TabMarkerController() { return ShownWhile("TabMarker", "Enable"); }

std::shared_ptr<const AnimatorController> BadgeController() {
  return ShownWhile("NotificationBadge", std::string(HasNotificationParameter));
}

std::shared_ptr<const AnimatorController> TelopBandController() {
  auto controller = std::make_shared<AnimatorController>("TelopBand");
  controller->AddTrigger("Hide").AddTrigger("ImmediateShow");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Show", Move("Show", BandShowSeconds, 0, 1, {0, 40}, {}));
  layer.AddState("Idle", Still("Idle", 1));
  AnimationClip hide = Move("Hide", BandHideSeconds, 1, 0, {}, {0, 40});
  hide.Event(1, std::string(HiddenEvent));
  layer.AddState("Hide", std::move(hide));
  // No transition leads back to Show, so a new showing relies on the object being activated again.
  layer.AddTransition("Show", "Idle").ExitTime(1);
  layer.AddAnyStateTransition("Hide").If("Hide");
  layer.AddAnyStateTransition("Idle").If("ImmediateShow").ToSelf();
  return controller;
}

void DeactivateWhenClosed(platform::Animator& panel) {
  platform::Animator* animator = &panel;
  panel.AddEventHandler(&panel, std::string(ClosedPanelEvent), [animator](const platform::AnimationEvent&) {
    // The flag is read when the event arrives, so a panel told to reopen just as its closing clip
    // ends stays active.
    if (!animator->GetBool("IsOpen")) animator->gameObject().SetActive(false);
  });
}

void DeactivateWhenHidden(platform::Animator& band) {
  platform::Animator* animator = &band;
  band.AddEventHandler(&band, std::string(HiddenEvent),
                       [animator](const platform::AnimationEvent&) { animator->gameObject().SetActive(false); });
}

}  // namespace qv::MainScreenClips
