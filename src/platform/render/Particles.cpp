/*
 * Simulates and draws short-lived particles and the trails left by moving objects. An effect joins
 * its engine's list when enabled and leaves it when disabled or destroyed; UpdateEffects walks
 * both lists, giving each active effect its object's position and the frame time. An emitting
 * system turns that time into new particles by rate and bursts, and calls onFinished when a run
 * has ended and its last particle is gone. Render draws the particles or points in world space as
 * the last update left them.
 */
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/render/AnimatedLook.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptList.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

MinMaxCurve MinMaxCurve::TwoConstants(float min, float max) {
  MinMaxCurve c;
  c.mode = ParticleSystemCurveMode::TwoConstants;
  c.constantMin = min;
  c.constantMax = max;
  return c;
}

MinMaxCurve MinMaxCurve::Curve(AnimationCurve curve, float multiplier) {
  MinMaxCurve c;
  c.mode = ParticleSystemCurveMode::Curve;
  c.curveMax = std::move(curve);
  c.curveMultiplier = multiplier;
  return c;
}

MinMaxCurve MinMaxCurve::TwoCurves(AnimationCurve min, AnimationCurve max, float multiplier) {
  MinMaxCurve c;
  c.mode = ParticleSystemCurveMode::TwoCurves;
  c.curveMin = std::move(min);
  c.curveMax = std::move(max);
  c.curveMultiplier = multiplier;
  return c;
}

// t picks the place on a curve and random01 the place between two bounds, so constants 2 and 6
// with random01 0.25 give 3 whatever t is. curveMultiplier scales the curve modes alone.
float MinMaxCurve::Evaluate(float t, float random01) const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant:
      return constantMax;
    case ParticleSystemCurveMode::TwoConstants:
      return Mathf::LerpUnclamped(constantMin, constantMax, random01);
    case ParticleSystemCurveMode::Curve:
      return curveMax.Evaluate(t) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
      return Mathf::LerpUnclamped(curveMin.Evaluate(t), curveMax.Evaluate(t), random01) * curveMultiplier;
  }
  return 0;
}

MinMaxGradient MinMaxGradient::TwoColors(Color a, Color b) {
  MinMaxGradient g;
  g.colorMin = a;
  g.colorMax = b;
  g.random = true;
  return g;
}

Color MinMaxGradient::Evaluate(float random01) const {
  return random ? Color::LerpUnclamped(colorMin, colorMax, random01) : colorMax;
}

namespace {
// Kept per engine. The pointers do not own: OnEnable adds an effect, and OnDisable and the
// destructor take it out again, so that no entry outlives its component.
struct EffectLists {
  std::vector<ParticleSystem*> systems;
  std::vector<TrailRenderer*> trails;
  // The frame's copies of the lists, kept for reuse (the walk may nest through callbacks).
  std::vector<std::vector<Ref<ParticleSystem>>> spareSystemLists;
  std::vector<std::vector<Ref<TrailRenderer>>> spareTrailLists;
  std::function<bool()> lowPowerHook;
};
EffectLists& Effects() { return Engine::Current().Get<EffectLists>(); }
std::vector<ParticleSystem*>& EnabledSystems() { return Effects().systems; }
std::vector<TrailRenderer*>& EnabledTrails() { return Effects().trails; }
Vector2 PositionOf(const Component& c) {
  Vector3 p = c.transform().position();
  return {p.x, p.y};
}
}  // namespace

ParticleSystem::ParticleSystem(std::uint64_t seed) : state_(seed) {}
// The copy takes the settings but starts stopped, with no particles and no onFinished. Its random
// state is the original's with some bits flipped, so that the two do not throw identical
// particles.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      position(other.position),
      gravity(other.gravity),
      state_(other.state_ ^ 0x5851f42d4c957f2dull) {}
ParticleSystem::~ParticleSystem() { std::erase(EnabledSystems(), this); }

void ParticleSystem::Awake() { detail::InstallAnimatorStage(); }

void ParticleSystem::OnEnable() {
  detail::InstallAnimatorStage();
  EnabledSystems().push_back(this);
  position = PositionOf(*this);
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  std::erase(EnabledSystems(), this);
  Stop(true);
}

float ParticleSystem::Random01() {
  // splitmix64: small, seedable and the same everywhere.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and does
  // not round up to 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// A paused system goes on where it was and a playing one is left alone; otherwise the clock, the
// burst index and the start delay begin afresh. Particles still alive from an earlier run stay.
void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  finishedSent_ = false;
  time_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
  delayLeft_ = std::max(0.0f, main.startDelay);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  playing_ = false;
  paused_ = false;
  if (clear) particles_.clear();
  if (particles_.empty() && !finishedSent_) {
    // Set before the call, so that a Stop inside the callback does not report twice and a Play
    // inside it can clear the flag for its new run.
    finishedSent_ = true;
    if (onFinished) onFinished();
  }
}

// Pausing an idle system does nothing; if it set the flag, the next Play would only lift the pause
// and start no run.
void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  Spawn(count);
  if (!playing_) finishedSent_ = false;  // the emitted particles end with a finished call too
}

// Particles beyond maxParticles are dropped, not owed to a later frame. The random numbers are
// drawn in a fixed order, so equal seeds, settings and updates give equal effects.
void ParticleSystem::Spawn(int count) {
  float t = main.duration > 0 ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
    Particle p;
    float lifetime = main.startLifetime.Evaluate(t, Random01());
    // Written as a negation so that NaN is refused too.
    if (!(lifetime > 0)) continue;  // a particle without life is never seen
    p.startLifetime = p.remainingLifetime = lifetime;
    float spread = (Random01() * 2 - 1) * shape.angle * Mathf::Deg2Rad;
    Vector2 d = shape.direction.Normalized();
    Vector2 dir{d.x * std::cos(spread) - d.y * std::sin(spread), d.x * std::sin(spread) + d.y * std::cos(spread)};
    // The square root spreads the points evenly over the disc's area: 0.25 gives half the radius,
    // which encloses a quarter of the disc. Without it they would crowd the centre.
    float r = shape.radius * std::sqrt(Random01());
    float a = Random01() * 2 * Mathf::PI;
    p.position = position + Vector2(std::cos(a), std::sin(a)) * r;
    p.velocity = dir * main.startSpeed.Evaluate(t, Random01());
    p.size = main.startSize.Evaluate(t, Random01());
    p.color = main.startColor.Evaluate(Random01());
    particles_.push_back(p);
  }
}

void ParticleSystem::Update(float deltaTime) {
  if (paused_) return;
  float dt = std::max(0.0f, deltaTime * main.simulationSpeed);
  if (dt <= 0) return;

  // Age and move the living particles first, so a particle born this frame starts where it was emitted.
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += gravity * (main.gravityModifier * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (emitting_) {
    // The step is cut at the start delay and at each end of the duration. With a duration of 5,
    // time_ at 4.9 and a step of 0.3, a looping system takes 0.1, wraps to 0 and takes the other
    // 0.2, so a long frame loses no emission.
    float step = dt;
    if (delayLeft_ > 0) {
      float used = std::min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
    }
    while (step > 0 && emitting_) {
      // With a zero duration each slice would be zero, and a looping system would never use up its
      // step.
      float duration = std::max(main.duration, 1e-4f);
      float toEnd = duration - time_;
      float slice = std::min(step, toEnd);
      float from = time_;
      time_ += slice;
      step -= slice;
      if (emission.enabled) {
        float rate = emission.rateOverTime.Evaluate(from / duration, Random01());
        // Fractions are carried over: a rate of 10 and slices of 0.016 add 0.16 each, so the
        // seventh brings 1.12, spawns one particle and keeps 0.12.
        emitCarry_ += std::max(0.0f, rate) * slice;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Spawn(n);
        // nextBurst_ walks the list once per loop, so bursts must be sorted by time. A burst on
        // the slice's end fires now, and the index has moved on before the next slice starts
        // there. One whose time passed while emission was disabled is skipped, not made up.
        while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= time_) {
          if (emission.bursts[nextBurst_].time >= from) Spawn(emission.bursts[nextBurst_].count);
          ++nextBurst_;
        }
      }
      if (time_ >= duration) {
        if (main.loop) {
          time_ = 0;
          nextBurst_ = 0;
        } else {
          emitting_ = false;
          playing_ = false;
        }
      }
    }
  }

  // finishedSent_ starts out true, so a system that was never used stays silent.
  if (!playing_ && particles_.empty() && !finishedSent_) {
    finishedSent_ = true;
    if (onFinished) onFinished();
  }
}

void ParticleSystem::Render(const RenderContext& context) {
  if (particles_.empty()) return;
  Color tint = AnimatedLooks::Of(gameObject()).tint;
  float z = transform().position().z;
  for (const Particle& p : particles_)
    context.FillQuad(Vector3(p.position.x, p.position.y, z), Vector2(p.size, p.size), 0, p.color * tint);
}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time(other.time),
      minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      emitting(other.emitting) {}
TrailRenderer::~TrailRenderer() { std::erase(EnabledTrails(), this); }
void TrailRenderer::Awake() { detail::InstallAnimatorStage(); }
void TrailRenderer::OnEnable() {
  detail::InstallAnimatorStage();
  EnabledTrails().push_back(this);
}
void TrailRenderer::OnDisable() { std::erase(EnabledTrails(), this); }

void TrailRenderer::Update(Vector2 position, float deltaTime) {
  float dt = std::max(0.0f, deltaTime);
  for (auto& p : points_) p.age += dt;
  std::erase_if(points_, [&](const Point& p) { return p.age > time; });
  if (!emitting) return;
  if (points_.empty() || Vector2::Distance(points_.back().position, position) >= minVertexDistance) {
    points_.push_back({position, 0});
  } else {
    points_.back().position = position;  // the head follows the point between vertices
    points_.back().age = 0;
  }
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::Render(const RenderContext& context) {
  if (points_.size() < 2) return;
  Color tint = AnimatedLooks::Of(gameObject()).tint;
  float z = transform().position().z;
  float ppu = context.PixelsPerUnit();
  // Each point's place on the strip, its half width in pixels and its colour, by its age.
  struct Edge {
    Vector2 center;
    float halfWidth;
    Color color;
  };
  std::vector<Edge> edges;
  edges.reserve(points_.size());
  for (const Point& p : points_) {
    float t = time > 0 ? Mathf::Clamp01(p.age / time) : 0.0f;
    edges.push_back(Edge{context.ToPixels(Vector3(p.position.x, p.position.y, z)),
                         Mathf::LerpUnclamped(startWidth, endWidth, t) * ppu / 2,
                         Color::LerpUnclamped(startColor, endColor, t) * tint});
  }
  std::vector<Vertex> vertices;
  vertices.reserve((edges.size() - 1) * 6);
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const Edge &a = edges[i], &b = edges[i + 1];
    Vector2 d = b.center - a.center;
    float length = d.Magnitude();
    // Two points in the same place have no direction, and dividing by their distance would give
    // NaN.
    if (length <= 0) continue;
    // Points across the segment; half a width either way along it gives the strip's two borders.
    // Each segment is its own quad of two triangles, hence six vertices.
    Vector2 n(-d.y / length, d.x / length);
    Vertex a0{a.center + n * a.halfWidth, a.color, {}}, a1{a.center - n * a.halfWidth, a.color, {}};
    Vertex b0{b.center + n * b.halfWidth, b.color, {}}, b1{b.center - n * b.halfWidth, b.color, {}};
    for (const Vertex& v : {a0, a1, b1, a0, b1, b0}) vertices.push_back(v);
  }
  if (!vertices.empty()) context.display().DrawTriangles(nullptr, vertices);
}

namespace Particles {
namespace {
std::function<bool()>& Hook() { return Effects().lowPowerHook; }
}  // namespace

ParticleSystem* Add(GameObject& object) { return Allowed() ? object.AddComponent<ParticleSystem>() : nullptr; }
TrailRenderer* AddTrail(GameObject& object) { return Allowed() ? object.AddComponent<TrailRenderer>() : nullptr; }

void SetLowPowerHook(std::function<bool()> isLowPower) { Hook() = std::move(isLowPower); }
// Without a hook the answer is no. The hook is asked on each call, so a change affects later Add
// calls and leaves existing effects running.
bool IsLowPower() { return Hook() && Hook()(); }
bool Allowed() { return !IsLowPower(); }
}  // namespace Particles

// The walk goes over copied references, because Update can call onFinished, whose code may enable,
// disable or destroy effects and so change the lists. Effects gone or switched off meanwhile are
// skipped; newly enabled ones wait for the next call.
void detail::UpdateEffects() {
  KeptList<Ref<ParticleSystem>> keptSystems(Effects().spareSystemLists);
  std::vector<Ref<ParticleSystem>>& systems = *keptSystems;
  systems.assign(EnabledSystems().begin(), EnabledSystems().end());
  for (const auto& ref : systems) {
    ParticleSystem* ps = ref.Get();
    if (!ps || !ps->isActiveAndEnabled()) continue;
    ps->position = PositionOf(*ps);
    ps->Update(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  KeptList<Ref<TrailRenderer>> keptTrails(Effects().spareTrailLists);
  std::vector<Ref<TrailRenderer>>& trails = *keptTrails;
  trails.assign(EnabledTrails().begin(), EnabledTrails().end());
  for (const auto& ref : trails) {
    TrailRenderer* t = ref.Get();
    if (t && t->isActiveAndEnabled()) t->Update(PositionOf(*t), Time::deltaTime());
  }
}

}  // namespace qv::platform
