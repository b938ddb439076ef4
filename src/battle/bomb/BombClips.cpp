/*
 * Builds the one-shot clip of a thrown bomb: it arcs in while spinning, swells quickly at the
 * burst and fades out, with events that drive the damage and the clean-up.
 */
#include "battle/bomb/BombClips.h"

#include "battle/stage/StageClips.h"
#include "platform/animation/AnimationCurve.h"

namespace qv::BombClips {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;

std::shared_ptr<const platform::AnimatorController> BlastController() {
  // Curve keys are in seconds but events are in normalised time, so the shared constant is
  // converted: 1.4 * 0.45 = 0.63 s. That keeps the flight's end and OnBombDamage at the same
  // moment.
  const float burst = BlastSeconds * DamageAt;
  AnimationClip blast("Blast", BlastSeconds);
  // From the hero's side to the boss, then the burst grows and fades.
  blast.Track(AnimatedProperty::OffsetX, AnimationCurve::EaseInOut(0, -4.5f, burst, 0))
      .Track(AnimatedProperty::OffsetY, AnimationCurve({{0, -0.5f}, {burst * 0.5f, 1.2f}, {burst, 0}}))
      .Track(AnimatedProperty::Scale, AnimationCurve({{0, 0.5f}, {burst, 0.7f}, {burst + 0.15f, 3.2f}, {BlastSeconds, 3.6f}}))
      .Track(AnimatedProperty::Rotation, AnimationCurve::Linear(0, 0, burst, 540))
      .Track(AnimatedProperty::Alpha, AnimationCurve({{0, 1}, {burst + 0.15f, 1}, {BlastSeconds, 0}}))
      .Event(DamageAt, "OnBombDamage")
      .Event(UsedAt, "OnUsedBomb")
      .Event(1, "OnEndBlast");
  return StageClips::OneShotController("Bomb", std::move(blast));
}

}  // namespace qv::BombClips
