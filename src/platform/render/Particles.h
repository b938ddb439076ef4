#pragma once
// A small particle system and a trail renderer, as renderers: the cameras draw them in sorting order with the
// sprites (particles as squares of their size and colour, trails as strips narrowing from head to tail).
// Enabled ones advance in the Animators stage of the frame loop (after the animators) on the scaled frame
// time, or the unscaled one when asked; the emitter follows its object.
// In low-power mode no effect is created: scene code adds them through Particles::Add / AddTrail, which then
// give null.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/math/Math.h"
#include "platform/render/Render.h"
#include "platform/scene/Component.h"

namespace qv::platform {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };

// A value given as a constant, a curve over the system's duration, or a random pick between two of either.
struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0, constantMax = 0;  // Constant uses constantMax
  AnimationCurve curveMin, curveMax;       // Curve uses curveMax
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: implicit like a number
  static MinMaxCurve TwoConstants(float min, float max);
  static MinMaxCurve Curve(AnimationCurve curve, float multiplier = 1);
  static MinMaxCurve TwoCurves(AnimationCurve min, AnimationCurve max, float multiplier = 1);

  float constant() const { return constantMax; }
  const AnimationCurve& curve() const { return curveMax; }
  // t: 0..1 through the system's duration; random01: the pick between the two bounds.
  float Evaluate(float t, float random01) const;
};

struct MinMaxGradient {
  Color colorMin = Color::White(), colorMax = Color::White();
  bool random = false;
  MinMaxGradient() = default;
  MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}  // NOLINT: implicit like a colour
  static MinMaxGradient TwoColors(Color a, Color b);
  Color Evaluate(float random01) const;
};

struct Particle {
  Vector2 position;
  Vector2 velocity;
  float startLifetime = 0;
  float remainingLifetime = 0;
  float size = 1;
  Color color = Color::White();
  float age() const { return startLifetime - remainingLifetime; }
};

class GameObject;

class ParticleSystem final : public Renderer {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxGradient startColor;
    float gravityModifier = 0;  // x the world's gravity (Physics2D's default is used when none is set)
    float simulationSpeed = 1;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
  };
  struct Burst {
    float time = 0;
    int count = 1;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    float radius = 0;  // emitted from a disc of this radius
    float angle = 25;  // degrees of spread around `direction`
    Vector2 direction = Vector2::Up();
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  Vector2 position;  // the emitter in the world (the owner keeps it in step with its transform)
  Vector2 gravity{0, -9.81f};

  // Called once each time the system has stopped emitting and its last particle has died.
  std::function<void()> onFinished;

  explicit ParticleSystem(std::uint64_t seed = 0x9e3779b97f4a7c15ull);
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  // Stops emitting; the living particles run out unless clear is set.
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  void Emit(int count);
  // Advances by deltaTime x simulationSpeed.
  void Update(float deltaTime);
  void Render(const RenderContext& context) override;

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  float Random01();
  void Spawn(int count);

  std::uint64_t state_;
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false, paused_ = false, finishedSent_ = true;
  float time_ = 0, delayLeft_ = 0, emitCarry_ = 0;
  std::size_t nextBurst_ = 0;
};

// A line left behind a moving point; points older than `time` seconds fall away.
class TrailRenderer final : public Renderer {
 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);
  ~TrailRenderer() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float time = 5;
  float minVertexDistance = 0.1f;
  float startWidth = 1, endWidth = 0;
  Color startColor = Color::White(), endColor = Color::White();
  bool emitting = true;

  // Moves the head to position and ages the points by deltaTime.
  void Update(Vector2 position, float deltaTime);
  void Clear();
  void Render(const RenderContext& context) override;
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector2 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }
  // Seconds since the point was laid (0 at the head).
  float GetAge(int index) const { return points_.at(static_cast<std::size_t>(index)).age; }

 private:
  struct Point {
    Vector2 position;
    float age;
  };
  std::vector<Point> points_;  // oldest first
};

namespace Particles {
// Adds an effect to the object, or nothing (null) in low-power mode.
ParticleSystem* Add(GameObject& object);
TrailRenderer* AddTrail(GameObject& object);
// Low-power mode (the "LowPower" setting): no particle system or trail is created.
void SetLowPowerHook(std::function<bool()> isLowPower);
bool IsLowPower();
bool Allowed();
}  // namespace Particles

namespace detail {
// Advances every enabled particle system and trail by the frame time (part of the Animators stage).
void UpdateEffects();
}  // namespace detail

}  // namespace qv::platform
