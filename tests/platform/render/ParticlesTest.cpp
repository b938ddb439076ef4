/*
 * Drives particle systems, value curves and trails by calling Update with fixed time steps, so
 * counts and ages can be worked out by hand without a screen. The last test covers the hook that
 * switches effects off, which is shared state and has to be taken out again.
 */
#include <gtest/gtest.h>

#include "platform/render/Particles.h"

using namespace qv::platform;

TEST(ParticleSystem, BurstOfAOneShotEffectRunsOutAndFinishesOnce) {
  ParticleSystem ps;
  ps.main.duration = 0.5f;
  ps.main.loop = false;
  ps.main.startLifetime = MinMaxCurve::TwoConstants(0.3f, 1.2f);
  ps.main.startColor = Color::Red();
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {{0, 20}};
  int finished = 0;
  ps.onFinished = [&] { ++finished; };
  ps.Play();
  ps.Update(0.01f);
  EXPECT_EQ(ps.particleCount(), 20);
  for (const auto& p : ps.particles()) {
    EXPECT_GE(p.startLifetime, 0.3f);
    EXPECT_LE(p.startLifetime, 1.2f);
    EXPECT_EQ(p.color, Color::Red());
  }
  // Two more seconds outlast both the 0.5 s duration and the longest lifetime of 1.2 s.
  for (int i = 0; i < 200; ++i) ps.Update(0.01f);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_EQ(finished, 1);
}

TEST(ParticleSystem, RateSimulationSpeedAndStop) {
  ParticleSystem ps;
  ps.main.startLifetime = 10.0f;
  ps.emission.rateOverTime = 10.0f;
  ps.main.simulationSpeed = 0;  // a frozen time group
  ps.Play();
  ps.Update(1.0f);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.main.simulationSpeed = 2;
  ps.Update(0.5f);
  // 0.5 s at speed 2 is 1 simulated second, which at 10 a second emits 10; with a lifetime of 10 s
  // none has died yet.
  EXPECT_EQ(ps.particleCount(), 10);
  int finished = 0;
  ps.onFinished = [&] { ++finished; };
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_EQ(finished, 1);
  ps.Update(1.0f);
  // Stop(true) has already cleared the particles and reported the end, so a later update must not
  // report it again.
  EXPECT_EQ(finished, 1);
}

TEST(MinMaxCurve, ModesEvaluate) {
  EXPECT_FLOAT_EQ(MinMaxCurve(2.0f).Evaluate(0.5f, 0.9f), 2.0f);
  EXPECT_FLOAT_EQ(MinMaxCurve::TwoConstants(1, 3).Evaluate(0, 0.5f), 2.0f);
  // The line from 0 to 4 gives 2 at time 0.5, and the multiplier of 0.5 halves it to 1. In the
  // two-value modes the second argument blends instead: halfway from 1 to 3 is 2.
  EXPECT_FLOAT_EQ(MinMaxCurve::Curve(AnimationCurve::Linear(0, 0, 1, 4), 0.5f).Evaluate(0.5f, 0), 1.0f);
  EXPECT_FLOAT_EQ(
      MinMaxCurve::TwoCurves(AnimationCurve::Constant(0, 1, 1), AnimationCurve::Constant(0, 1, 3)).Evaluate(0, 0.5f),
      2.0f);
}

TEST(TrailRenderer, PointsAgeOutAndClear) {
  TrailRenderer trail;
  trail.time = 0.25f;
  for (int i = 0; i < 10; ++i) trail.Update({static_cast<float>(i), 0}, 0.1f);
  // After the last step the points are 0, 0.1, 0.2, 0.3 s old and so on; those within 0.25 s are x
  // = 7, 8 and 9, oldest first.
  EXPECT_EQ(trail.positionCount(), 3);
  EXPECT_EQ(trail.GetPosition(2), Vector2(9, 0));
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST(Particles, LowPowerHookForbidsEffects) {
  bool low = true;
  Particles::SetLowPowerHook([&] { return low; });
  EXPECT_FALSE(Particles::Allowed());
  low = false;
  EXPECT_TRUE(Particles::Allowed());
  // The hook refers to the local variable low, so it must be removed before the test returns.
  Particles::SetLowPowerHook(nullptr);
  EXPECT_TRUE(Particles::Allowed());
}
