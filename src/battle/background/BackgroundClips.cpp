/*
 * Builds the animator controller that turns the hero's pace into scroll speed. Each state's clip
 * carries a single event with that state's factor, so entering a state sets the speed and nothing
 * else is animated. Run and Fast loop and follow the SpeedUp bool, while the triggered states play
 * once and then choose between those two.
 */
#include "battle/background/BackgroundClips.h"

#include <string>
#include <utility>

namespace qv::BackgroundClips {

using namespace qv::platform;

namespace {

AnimationClip SpeedClip(std::string name, float seconds, float factor, bool loop) {
  AnimationClip clip(std::move(name), seconds, loop);
  // The event sits at time 0, so the factor applies from the clip's start: a strip with an own
  // speed of 2 scrolls at 10 under the Dash factor 5, and backwards at -4 under Retreat's -2.
  clip.Event(0, std::string(ScrollSpeedEvent), {}, 0, factor);
  return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> Controller() {
  auto controller = std::make_shared<AnimatorController>("Backgrounds");
  controller->AddBool("SpeedUp").AddTrigger("Dash").AddTrigger("Retreat").AddTrigger("NextEnemy");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Run", SpeedClip("Run", 1, RunFactor, true));
  layer.AddState("Fast", SpeedClip("Fast", 1, FastFactor, true));
  layer.AddState("Dash", SpeedClip("Dash", DashSeconds, DashFactor, false));
  layer.AddState("Retreat", SpeedClip("Retreat", RetreatSeconds, RetreatFactor, false));
  layer.AddState("NextEnemy", SpeedClip("NextEnemy", NextEnemySeconds, NextEnemyFactor, false));
  layer.AddAnyStateTransition("Dash").If("Dash");
  layer.AddAnyStateTransition("Retreat").If("Retreat");
  layer.AddAnyStateTransition("NextEnemy").If("NextEnemy");
  layer.AddTransition("Run", "Fast").If("SpeedUp");
  layer.AddTransition("Fast", "Run").IfNot("SpeedUp");
  for (const char* once : {"Dash", "Retreat", "NextEnemy"}) {
    // At the clip's end a set SpeedUp leads to Fast; the unconditional transition after it covers
    // the other case.
    layer.AddTransition(once, "Fast").ExitTime(1).If("SpeedUp");
    layer.AddTransition(once, "Run").ExitTime(1);
  }
  return controller;
}

}  // namespace qv::BackgroundClips
