#pragma once
// Animators: a controller (parameters, layers of named states with clips, transitions) shared by every animator
// that plays it, and the runtime that advances each layer's state, fires the clips' animation events by name and
// works out the values of the clips' visible tracks for the renderer.
//
// Frame rules (one Update):
//   1. per layer, the first transition whose conditions hold is taken (any-state transitions first, then the
//      current state's own, in the order they were added); triggers a transition tests are consumed when it fires;
//   2. the layer's normalised time advances by deltaTime x speed x state speed / clip length;
//   3. animation events whose normalised time lies in (previous, new] fire, in time order (a state just entered
//      also fires events at its very start); a looping clip fires them again on each loop;
//   4. the state's behaviours get their per-frame call; the track values of the layers as they now stand are
//      worked out when they are first read.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv::platform {

class Animator;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// Normal: scaled frame time. UnscaledTime: runs while the game's time scale is 0 (paused flows).
// Group scaling goes through `speed`, which the time groups set.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// The visible properties a clip can drive.
enum class AnimatedProperty {
  Alpha,
  Scale,
  ScaleX,
  ScaleY,
  OffsetX,
  OffsetY,
  Rotation,
  ColorR,
  ColorG,
  ColorB,
  ColorA
};

struct AnimationEvent {
  float normalizedTime = 0;  // 0..1 of the clip
  std::string functionName;  // the handler called ("OnClosed", "OnPlaySE", ...)
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

struct AnimationClip {
  struct FloatTrack {
    AnimatedProperty property;
    AnimationCurve curve;  // time in seconds of the clip
  };
  struct SpriteKey {
    float time;  // seconds
    std::string sprite;
  };

  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<FloatTrack> tracks;
  std::vector<SpriteKey> spriteKeys;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationClip() = default;
  AnimationClip(std::string name_, float length_, bool loop_ = false)
      : name(std::move(name_)), length(length_), loop(loop_) {}

  AnimationClip& Track(AnimatedProperty property, AnimationCurve curve);
  AnimationClip& Sprite(float time, std::string sprite);
  AnimationClip& Event(float normalizedTime, std::string functionName, std::string stringParameter = {},
                       int intParameter = 0, float floatParameter = 0);
};

// Values of the tracks that the playing states drive; properties no state drives stay empty.
struct AnimatedValues {
  std::optional<float> alpha;
  std::optional<Vector2> scale;
  std::optional<Vector2> offset;
  std::optional<float> rotation;  // degrees
  std::optional<Color> color;
  std::optional<std::string> sprite;
  bool operator==(const AnimatedValues&) const = default;
};

struct AnimatorStateInfo {
  int fullPathHash = 0;   // hash of "<layer>.<state>"
  int shortNameHash = 0;  // hash of "<state>"
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  std::string_view name;
  std::string_view layerName;

  bool IsName(std::string_view stateName) const;
};

// Code attached to a state; each animator gets its own instance of every behaviour.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameterHash = 0;
  float threshold = 0;
};

struct AnimatorTransition {
  int destination = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;                // normalised time of the source state from which the transition may fire
  float offset = 0;                  // normalised time the destination starts at
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& If(std::string_view trigger);
  AnimatorTransition& IfNot(std::string_view boolean);
  AnimatorTransition& Greater(std::string_view parameter, float threshold);
  AnimatorTransition& Less(std::string_view parameter, float threshold);
  AnimatorTransition& Equals(std::string_view parameter, int value);
  AnimatorTransition& NotEqual(std::string_view parameter, int value);
  AnimatorTransition& ExitTime(float normalizedTime);
  AnimatorTransition& Offset(float normalizedTime);
  AnimatorTransition& ToSelf(bool allowed = true);
};

struct AnimatorState {
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state of length 0
  float speed = 1;
  std::vector<BehaviourFactory> behaviours;
  std::vector<AnimatorTransition> transitions;

  template <class T, class... Args>
  AnimatorState& AddBehaviour(Args... args) {
    behaviours.push_back([=] { return std::unique_ptr<StateMachineBehaviour>(new T(args...)); });
    return *this;
  }
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;  // the first state added unless changed

  AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
  AnimatorState& AddState(std::string stateName, AnimationClip clip, float speed = 1);
  AnimatorState& State(std::string_view stateName);  // throws std::invalid_argument when missing
  int StateIndex(std::string_view stateName) const;  // -1 when missing
  void SetDefaultState(std::string_view stateName);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);
};

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// Authored once per kind of animated object (in a scene builder) and shared by its animators.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  AnimatorController& AddTrigger(std::string_view name);
  AnimatorController& AddBool(std::string_view name, bool defaultValue = false);
  AnimatorController& AddInt(std::string_view name, int defaultValue = 0);
  AnimatorController& AddFloat(std::string_view name, float defaultValue = 0);
  AnimatorControllerLayer& AddLayer(std::string layerName);
  AnimatorControllerLayer& Layer(int index) { return layers_.at(static_cast<std::size_t>(index)); }

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }

 private:
  void AddParameter(AnimatorControllerParameter parameter);

  std::string name_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorControllerLayer> layers_;
};

// The animator component. Enabled animators are advanced once per frame in the Animators stage of the frame
// loop, after the late updates: by the scaled frame time, or the unscaled one in UnscaledTime mode, times `speed`
// (which the time groups set). Re-enabling an animator starts it over from its default states, unless
// keepAnimatorStateOnDisable is set. A copy (Instantiate) has the controller and settings, not the run state or
// the handlers: the copied components register their own.
class Animator final : public Component {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  Animator(const Animator& other);
  ~Animator() override;
  Animator& operator=(const Animator&) = delete;

  bool keepAnimatorStateOnDisable = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Advances every enabled animator by its frame time (the Animators stage does this).
  static void UpdateAll();

  // The animator's hash of a parameter or state name (stable across runs).
  static int StringToHash(std::string_view name);

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void SetController(std::shared_ptr<const AnimatorController> controller);
  bool HasController() const { return controller_ != nullptr; }
  // Every layer back to its default state at time 0, every parameter back to its default value.
  void Rebind();

  // Parameters. An unknown name or hash logs a warning once per animator and parameter; reads give 0/false.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  bool HasParameter(int hash) const;
  const std::vector<AnimatorControllerParameter>& parameters() const;

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Off: an update looks at the transitions only when a parameter, the state or an exit time calls for it, and the
  // values are worked out when read, and only when a layer's state or place in its clip moved since. On: both at
  // every update, the plain way (for comparing the two).
  bool evaluateEveryFrame = false;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Jumps to a state (short or full-path name or hash) at a normalised time. layer -1: the first layer holding the
  // state. normalizedTime -infinity: from the start, or on from where it is when the state already plays.
  // Hash 0 keeps the current state and only moves its time.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());

  // Advances every layer by deltaTime x speed (the caller picks scaled or unscaled time by `updateMode`).
  void Update(float deltaTime);

  // Handlers of animation events by function name. The returned id removes the handler again. A handler with an
  // owner is skipped once the owner is destroyed.
  int AddEventHandler(std::string functionName, EventHandler handler);
  int AddEventHandler(const Component* owner, std::string functionName, EventHandler handler);
  void RemoveEventHandler(int id);

  // The first behaviour of type T on any state of any layer, or null.
  template <class T>
  T* GetBehaviour() const {
    for (const auto& layer : layers_)
      for (const auto& state : layer.behaviours)
        for (const auto& b : state)
          if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& layer : layers_)
      for (const auto& state : layer.behaviours)
        for (const auto& b : state)
          if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }

  // Values of the visible tracks after the last Update or Play (worked out when first asked for).
  const AnimatedValues& values() const {
    if (valuesDue_) ShowValues();
    return values_;
  }
  // How many animators exist (the renderer skips looking for them when there are none).
  static int LiveCount();

 private:
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerRuntime {
    int state = -1;
    float time = 0;     // normalised, grows past 1
    bool fresh = true;  // events at the state's start time still due
    // Moves on whenever the state is entered or its time is set other than by advancing it, so while it stays the
    // same the state is the same and its time has only grown.
    std::uint64_t serial = 0;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    // The last look at the transitions that took none: at this serial and parameter count, no transition fires
    // before the time reaches `nextExitTime`.
    bool transitionsChecked = false;
    std::uint64_t checkedSerial = 0;
    std::uint64_t checkedParameters = 0;
    float nextExitTime = 0;
  };
  // A layer as the values show it: as it stood at the end of the last update, play or rebind, and what the values
  // were last worked out from.
  struct ShownLayer {
    int state = -1;
    float time = 0;
    std::uint64_t serial = 0;
    bool evaluated = false;
    std::uint64_t evaluatedSerial = 0;
    float evaluatedPosition = 0;  // in the clip
  };

  void LeaveEnabled();
  static void CloseHoles();
  int ParameterIndex(int hash) const;
  ParameterValue* Parameter(int hash, AnimatorControllerParameterType type, const char* operation);
  const ParameterValue* Parameter(int hash, AnimatorControllerParameterType type, const char* operation) const;
  void WarnParameter(int hash, const char* operation) const;
  void ParametersChanged() { ++parameterChanges_; }
  bool ConditionsHold(const AnimatorTransition& transition, int layerIndex) const;
  void ValuesDue();
  void ShowValues() const;
  bool ValuesCurrent() const;
  void ConsumeTriggers(const AnimatorTransition& transition);
  void EvaluateTransitions(int layerIndex);
  // Nothing a transition tests has moved since the last look found none: the same state, the same parameters,
  // and no exit time reached that held one back then (the time only grows while the serial stays).
  bool TransitionsStand(const LayerRuntime& rt) const {
    return !evaluateEveryFrame && rt.transitionsChecked && rt.checkedSerial == rt.serial &&
           rt.checkedParameters == parameterChanges_ && rt.time < rt.nextExitTime;
  }
  void EnterState(int layerIndex, int state, float normalizedTime, bool fresh);
  void AdvanceLayer(int layerIndex, float deltaTime);
  void FireEvents(int layerIndex, float from, float to, bool inclusiveStart);  // of a clip with events
  void Dispatch(const AnimationEvent& event);
  void EvaluateValues() const;
  AnimatorStateInfo StateInfo(int layerIndex, int state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> paramValues_;
  std::uint64_t parameterChanges_ = 0;  // counts the writes to paramValues_
  std::vector<LayerRuntime> layers_;
  struct Handler {
    int id;
    std::string name;
    std::shared_ptr<const EventHandler> fn;  // shared, so a dispatch holds it without copying it
    bool owned = false;
    Ref<const Component> owner;
  };
  std::vector<Handler> handlers_;
  int nextHandlerId_ = 1;
  mutable std::vector<int> warnedParameters_;
  std::vector<std::string> warnedEvents_;
  mutable AnimatedValues values_;
  mutable std::vector<ShownLayer> shown_;
  mutable bool valuesDue_ = false;
  bool enabledBefore_ = false;
  std::size_t enabledAt_ = NotEnabled;  // its place in the list of enabled animators
  static constexpr std::size_t NotEnabled = static_cast<std::size_t>(-1);
};

namespace detail {
// The Animators stage: animators, then particle systems and trails. Installed by each of them when it wakes.
void InstallAnimatorStage();
}  // namespace detail

}  // namespace qv::platform
