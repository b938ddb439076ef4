/*
 * Reduces each particle system's start lifetime setting to one number and keeps the greatest.
 * Longest passes the systems it finds to Of, where the rule decides how curves and pairs of
 * constants count.
 */
#include "presentation/widgets/ParticleLifetime.h"

#include <algorithm>

#include "core/extensions/AnimationCurveExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::ParticleSystemCurveMode;

float ParticleLifetime::Of(const platform::MinMaxCurve& lifetime, Rule rule) {
  switch (lifetime.mode) {
    case ParticleSystemCurveMode::Constant:
      return lifetime.constantMax;
    case ParticleSystemCurveMode::Curve:
      return rule == Rule::Destroyer ? 0.0f : AnimationCurveExtensions::GetMax(lifetime.curveMax);
    case ParticleSystemCurveMode::TwoCurves:
      return rule == Rule::Destroyer ? 0.0f
                                     : std::max(AnimationCurveExtensions::GetMax(lifetime.curveMin),
                                                AnimationCurveExtensions::GetMax(lifetime.curveMax));
    // The rules differ here only when the minimum is the larger: with constantMin 3 and
    // constantMax 2, Disabler gives 2, the others 3.
    case ParticleSystemCurveMode::TwoConstants:
      return rule == Rule::Disabler ? lifetime.constantMax : std::max(lifetime.constantMin, lifetime.constantMax);
  }
  // A mode that matches no case counts 0, which cannot raise the longest lifetime.
  return 0;
}

float ParticleLifetime::Longest(const platform::Transform& root, Rule rule) {
  float longest = 0;
  auto take = [&](platform::ParticleSystem* system) {
    longest = std::max(longest, Of(system->main.startLifetime, rule));
  };
  TransformExtensions::FindComponent<platform::ParticleSystem>(root, take);
  TransformExtensions::FindAllChildrensComponent<platform::ParticleSystem>(root, take);
  return longest;
}

}  // namespace qv
