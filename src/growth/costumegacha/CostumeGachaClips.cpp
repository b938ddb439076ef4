/*
 * Builds the state machines behind the outfit draw's animations and attaches them to objects. The
 * builders make their controllers in function-local statics on the first call and hand out the
 * same const objects afterwards, so nothing particular to one dialog may be stored in them;
 * triggers and bools are set on the Animator that AddAnimator creates. The reveal and the box both
 * leave their first state after WaitSeconds and read the same IsRare trigger, so it has to be set
 * on both animators before that wait ends for them to take the rare branch together.
 */
#include "growth/costumegacha/CostumeGachaClips.h"

#include <string>

namespace qv::CostumeGachaClips {

using namespace qv::platform;

namespace {

constexpr float kHideSeconds = 0.2f;
constexpr float kOpenSeconds = 0.35f;
constexpr float kLevelUpSeconds = 0.6f;

// Holds one alpha at full scale for states in which nothing moves. Both properties are written, so
// whatever the preceding clip ended on is replaced.
AnimationClip Still(std::string name, float alpha) {
  AnimationClip clip(std::move(name), 1, true);
  clip.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, 1, alpha));
  clip.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, 1, 1));
  return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> RecommendController(bool callsUpdate) {
  auto make = [](bool withEvent) {
    auto controller = std::make_shared<AnimatorController>("CostumeGachaRecomend");
    controller->AddTrigger(ChangeTrigger).AddTrigger(HideTrigger);
    auto& layer = controller->AddLayer("Base Layer");
    const float half = ChangeSeconds / 2;
    AnimationClip change("Change", ChangeSeconds);
    // Alpha reaches 0 at half, 0.3 s into the 0.6 s clip, which hides the exchange of the
    // pictures.
    change.Track(AnimatedProperty::Alpha, AnimationCurve({{0, 1}, {half, 0}, {ChangeSeconds, 1}}));
    // Smallest at 0.3 s, slightly too large at 0.51 s, and back to 1 at 0.6 s, so the return to
    // "Idle" shows no jump.
    change.Track(AnimatedProperty::Scale,
                 AnimationCurve({{0, 1}, {half, 0.6f}, {ChangeSeconds * 0.85f, 1.08f}, {ChangeSeconds, 1}}));
    if (withEvent) change.Event(0.5f, std::string(UpdateRecomendEvent));
    AnimationClip hide("Hide", kHideSeconds);
    hide.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kHideSeconds, 0));
    layer.AddState("Idle", Still("Idle", 1));
    layer.AddState("Change", std::move(change));
    layer.AddState("Hide", std::move(hide));
    layer.AddTransition("Change", "Idle").ExitTime(1);
    // Starting from any state lets "Hide" interrupt a running "Change". "Hide" has no exit of its
    // own, so the pictures stay at alpha 0 unless "Change" is triggered again.
    layer.AddAnyStateTransition("Hide").If(HideTrigger);
    layer.AddAnyStateTransition("Change").If(ChangeTrigger);
    return std::shared_ptr<const AnimatorController>(std::move(controller));
  };
  // Both variants are built on the first call, whichever is asked for.
  static const auto withEvent = make(true);
  static const auto withoutEvent = make(false);
  return callsUpdate ? withEvent : withoutEvent;
}

std::shared_ptr<const AnimatorController> RevealController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("CostumeGachaReveal");
    made->AddBool(IsLevelUpBool).AddTrigger(IsRareTrigger);
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip wait("Wait", WaitSeconds);
    wait.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, WaitSeconds, 0));
    wait.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, WaitSeconds, 0.3f));
    AnimationClip reveal("Reveal", RevealSeconds);
    // Fully opaque at 0.2 s of 0.5 s, while the scale peaks later, at 0.3 s, so the overshoot is
    // seen.
    reveal.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0, RevealSeconds * 0.4f, 1));
    reveal.Track(AnimatedProperty::Scale,
                 AnimationCurve({{0, 0.3f}, {RevealSeconds * 0.6f, 1.15f}, {RevealSeconds, 1}}));
    reveal.Event(0.2f, std::string(ShowEvent));
    const float r = RevealRareSeconds;
    AnimationClip rare("RevealRare", r);
    rare.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0, r * 0.3f, 1));
    rare.Track(AnimatedProperty::Scale, AnimationCurve({{0, 0.2f}, {r * 0.5f, 1.3f}, {r * 0.75f, 0.95f}, {r, 1}}));
    // The full turn ends at 0.45 s of 0.9 s, together with the peak of the scale, so the picture
    // is upright while it settles.
    rare.Track(AnimatedProperty::Rotation, AnimationCurve::EaseInOut(0, -360, r * 0.5f, 0));
    // A white flash that settles into the picture's own colours.
    rare.Track(AnimatedProperty::ColorB, AnimationCurve({{0, 1}, {r * 0.5f, 0.55f}, {r, 1}}));
    rare.Event(0.3f, std::string(ShowEvent));
    AnimationClip levelUp("LevelUp", kLevelUpSeconds);
    levelUp.Track(
        AnimatedProperty::Scale,
        AnimationCurve(
            {{0, 1}, {kLevelUpSeconds * 0.3f, 1.18f}, {kLevelUpSeconds * 0.6f, 0.96f}, {kLevelUpSeconds, 1}}));
    levelUp.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, kLevelUpSeconds, 1));
    layer.AddState("Wait", std::move(wait));
    layer.AddState("Reveal", std::move(reveal));
    layer.AddState("RevealRare", std::move(rare));
    layer.AddState("LevelUp", std::move(levelUp));
    layer.AddState("Shown", Still("Shown", 1));
    // Both ways out of "Wait" come due at the same exit time. The conditional one is listed first,
    // because the other has no condition and would match every time.
    layer.AddTransition("Wait", "RevealRare").If(IsRareTrigger).ExitTime(1);
    layer.AddTransition("Wait", "Reveal").ExitTime(1);
    for (const char* revealed : {"Reveal", "RevealRare"}) {
      // Again the conditional way out goes first. IsLevelUp is a bool, so the value set at the
      // start still holds when the reveal ends.
      layer.AddTransition(revealed, "LevelUp").If(IsLevelUpBool).ExitTime(1);
      layer.AddTransition(revealed, "Shown").ExitTime(1);
    }
    layer.AddTransition("LevelUp", "Shown").ExitTime(1);
    return std::shared_ptr<const AnimatorController>(std::move(made));
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> BoxController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("CostumeGachaBox");
    made->AddBool(IsLevelUpBool).AddTrigger(IsRareTrigger);
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip closed("Closed", WaitSeconds);
    AnimationCurve shake;
    // Nine keys, 0.1 s apart, give 0, 8, -8, 8, -8, 8, -8, 8, 0. The zero at the end leaves the
    // box upright for the opening clips, which have no rotation track.
    for (int k = 0; k <= 8; ++k)
      shake.AddKey(WaitSeconds * static_cast<float>(k) / 8, k == 0 || k == 8 ? 0.0f : (k % 2 ? 8.0f : -8.0f));
    closed.Track(AnimatedProperty::Rotation, std::move(shake));
    closed.Track(AnimatedProperty::Alpha, AnimationCurve::Constant(0, WaitSeconds, 1));
    AnimationClip open("Open", kOpenSeconds);
    open.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1, kOpenSeconds, 1.5f));
    open.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kOpenSeconds, 0));
    AnimationClip openRare("OpenRare", kOpenSeconds);
    openRare.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1, kOpenSeconds, 1.8f));
    openRare.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kOpenSeconds, 0));
    // Blue falls to 0.3 within 0.175 s, half the clip, so the tint shows before the box has faded.
    openRare.Track(AnimatedProperty::ColorB, AnimationCurve::Linear(0, 1, kOpenSeconds * 0.5f, 0.3f));
    layer.AddState("Closed", std::move(closed));
    layer.AddState("Open", std::move(open));
    layer.AddState("OpenRare", std::move(openRare));
    layer.AddState("Gone", Still("Gone", 0));
    layer.AddTransition("Closed", "OpenRare").If(IsRareTrigger).ExitTime(1);
    layer.AddTransition("Closed", "Open").ExitTime(1);
    layer.AddTransition("Open", "Gone").ExitTime(1);
    layer.AddTransition("OpenRare", "Gone").ExitTime(1);
    return std::shared_ptr<const AnimatorController>(std::move(made));
  }();
  return controller;
}

Animator* AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller) {
  // The component belongs to the object; the returned pointer is valid only while that object
  // keeps it.
  auto* animator = object.AddComponent<Animator>(std::move(controller));
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  return animator;
}

}  // namespace qv::CostumeGachaClips
