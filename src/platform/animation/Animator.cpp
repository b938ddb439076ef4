/*
 * Holds animation clips, the state machines that play them, and the runtime that runs one machine
 * per Animator. A controller is shared and read-only; each Animator has its own parameter values,
 * layer times and behaviours. Each frame UpdateAll updates the enabled animators: a layer takes at
 * most one transition, moves its time on, then fires events and behaviours. Output values are
 * computed from a snapshot of the layers, normally when asked for. A layer's serial rises whenever
 * it is moved to a state or time, and code that calls handlers compares it to notice such a move.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/io/Log.h"
#include "platform/render/Particles.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptList.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

namespace qv::platform {

namespace {

int HashOf(std::string_view name) { return Animator::StringToHash(name); }

// Where in its clip a layer's normalised time falls: wrapped for a looping clip, held at the ends for a one-shot.
float ClipPosition(const AnimationClip& clip, float normalizedTime) {
  // A time of 2.25 gives 0.25 in a looping clip and 1 in a one-shot; a loop at exactly 2 is back
  // at 0.
  return clip.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
}

}  // namespace

// ---- clips -------------------------------------------------------------------------------------------------------

AnimationClip& AnimationClip::Track(AnimatedProperty property, AnimationCurve curve) {
  tracks.push_back({property, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Sprite(float time, std::string sprite) {
  // Goes after keys of the same time, so of two equal times the one added later is shown.
  auto it = std::upper_bound(spriteKeys.begin(), spriteKeys.end(), time,
                             [](float t, const SpriteKey& k) { return t < k.time; });
  spriteKeys.insert(it, {time, std::move(sprite)});
  return *this;
}

AnimationClip& AnimationClip::Event(float normalizedTime, std::string functionName, std::string stringParameter,
                                    int intParameter, float floatParameter) {
  AnimationEvent e{normalizedTime, std::move(functionName), std::move(stringParameter), intParameter, floatParameter};
  // Kept in time order, and events at the same time stay in the order they were added, which is
  // the order they fire in.
  auto it = std::upper_bound(events.begin(), events.end(), normalizedTime,
                             [](float t, const AnimationEvent& k) { return t < k.normalizedTime; });
  events.insert(it, std::move(e));
  return *this;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  // Matches the bare name or the path with its layer, such as "Out" or "Base Layer.Out".
  int h = HashOf(stateName);
  return h == shortNameHash || h == fullPathHash;
}

// ---- controller --------------------------------------------------------------------------------------------------

AnimatorTransition& AnimatorTransition::If(std::string_view trigger) {
  // All conditions of one transition must hold together; an either-or takes two transitions.
  conditions.push_back({AnimatorConditionMode::If, HashOf(trigger), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string_view boolean) {
  conditions.push_back({AnimatorConditionMode::IfNot, HashOf(boolean), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string_view parameter, float threshold) {
  conditions.push_back({AnimatorConditionMode::Greater, HashOf(parameter), threshold});
  return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string_view parameter, float threshold) {
  conditions.push_back({AnimatorConditionMode::Less, HashOf(parameter), threshold});
  return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string_view parameter, int value) {
  // The integer is stored as a float and cast back in ConditionsHold, which is exact up to
  // 16777216 either way from zero.
  conditions.push_back({AnimatorConditionMode::Equals, HashOf(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string_view parameter, int value) {
  conditions.push_back({AnimatorConditionMode::NotEqual, HashOf(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
  // The destination starts at this normalised time, and an event exactly there still fires, since
  // the state is entered as fresh.
  offset = normalizedTime;
  return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  if (StateIndex(stateName) >= 0) throw std::invalid_argument("animator state added twice: " + stateName);
  AnimatorState state;
  // The hashes are taken before the name is moved away.
  state.shortNameHash = HashOf(stateName);
  state.fullPathHash = HashOf(name + "." + stateName);
  state.name = std::move(stateName);
  state.clip = std::move(clip);
  state.speed = speed;
  states.push_back(std::move(state));
  return states.back();
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, AnimationClip clip, float speed) {
  return AddState(std::move(stateName), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

int AnimatorControllerLayer::StateIndex(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

AnimatorState& AnimatorControllerLayer::State(std::string_view stateName) {
  int i = StateIndex(stateName);
  if (i < 0) throw std::invalid_argument("no animator state " + std::string(stateName) + " in layer " + name);
  return states[static_cast<std::size_t>(i)];
}

void AnimatorControllerLayer::SetDefaultState(std::string_view stateName) {
  // Called for its exception alone, when the name is unknown.
  State(stateName);
  defaultState = StateIndex(stateName);
}

AnimatorTransition& AnimatorControllerLayer::AddTransition(std::string_view from, std::string_view to) {
  int destination = StateIndex(to);
  if (destination < 0) State(to);  // throws with the name
  AnimatorTransition t;
  // An index is stored, not a name, so both states must be added before the transition, and states
  // must not be reordered afterwards.
  t.destination = destination;
  auto& list = State(from).transitions;
  // The order of adding is the priority: EvaluateTransitions takes the first one that holds.
  list.push_back(std::move(t));
  return list.back();
}

AnimatorTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string_view to) {
  int destination = StateIndex(to);
  if (destination < 0) State(to);
  AnimatorTransition t;
  t.destination = destination;
  anyStateTransitions.push_back(std::move(t));
  return anyStateTransitions.back();
}

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  for (const auto& p : parameters_)
    if (p.nameHash == parameter.nameHash) throw std::invalid_argument("animator parameter added twice: " + p.name);
  parameters_.push_back(std::move(parameter));
}

AnimatorController& AnimatorController::AddTrigger(std::string_view name) {
  AddParameter({std::string(name), HashOf(name), AnimatorControllerParameterType::Trigger, 0, 0, false});
  return *this;
}
AnimatorController& AnimatorController::AddBool(std::string_view name, bool defaultValue) {
  AddParameter({std::string(name), HashOf(name), AnimatorControllerParameterType::Bool, 0, 0, defaultValue});
  return *this;
}
AnimatorController& AnimatorController::AddInt(std::string_view name, int defaultValue) {
  AddParameter({std::string(name), HashOf(name), AnimatorControllerParameterType::Int, 0, defaultValue, false});
  return *this;
}
AnimatorController& AnimatorController::AddFloat(std::string_view name, float defaultValue) {
  AddParameter({std::string(name), HashOf(name), AnimatorControllerParameterType::Float, defaultValue, 0, false});
  return *this;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
  layers_.push_back(AnimatorControllerLayer{std::move(layerName), {}, {}, 0});
  return layers_.back();
}

// ---- runtime -----------------------------------------------------------------------------------------------------

namespace {
// The enabled animators in the order they were enabled. A disabled one leaves a hole where it stood, which the
// next update (or enough holes) closes up, keeping the order.
struct AnimatorLists {
  std::vector<Animator*> enabled;
  std::size_t holes = 0;
  std::vector<std::vector<Ref<Animator>>> spares;  // the frame's copies, kept for reuse
};
AnimatorLists& Lists() { return Engine::Current().Get<AnimatorLists>(); }
}  // namespace

namespace {
// Each constructor raises it and the destructor lowers it, so a new constructor has to raise it as
// well.
int g_liveAnimators = 0;
}  // namespace

Animator::Animator() { ++g_liveAnimators; }
Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  ++g_liveAnimators;
  SetController(std::move(controller));
}
// A copy shares the controller and takes the settings, but starts with default parameters, its own
// behaviours and no event handlers. The place in the enabled list is not copied either, or two
// animators would claim the same entry.
Animator::Animator(const Animator& other)
    : Component(other), keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {
  ++g_liveAnimators;
  speed = other.speed;
  updateMode = other.updateMode;
  evaluateEveryFrame = other.evaluateEveryFrame;
  SetController(other.controller_);
}
Animator::~Animator() {
  --g_liveAnimators;
  // The enabled list holds raw pointers, so the animator must leave it before its memory goes.
  LeaveEnabled();
}

int Animator::LiveCount() { return g_liveAnimators; }

void Animator::Awake() { detail::InstallAnimatorStage(); }

void Animator::OnEnable() {
  detail::InstallAnimatorStage();
  // The first enabling keeps what was set beforehand, such as a Play or a parameter. Later ones
  // start over from the default state unless keepAnimatorStateOnDisable is set.
  if (enabledBefore_ && !keepAnimatorStateOnDisable) Rebind();
  enabledBefore_ = true;
  // Keeps an animator from standing in the list twice if it is enabled again without being
  // disabled first.
  LeaveEnabled();
  auto& enabled = Lists().enabled;
  enabledAt_ = enabled.size();
  enabled.push_back(this);
}

void Animator::OnDisable() { LeaveEnabled(); }

// Clears the entry instead of erasing it, so the places stored in other animators stay right and
// no elements shift. A second call returns at once.
void Animator::LeaveEnabled() {
  if (enabledAt_ == NotEnabled) return;
  AnimatorLists& lists = Lists();
  lists.enabled[enabledAt_] = nullptr;
  enabledAt_ = NotEnabled;
  // Both limits must be passed. With 100 entries the 65th hole closes the list up; with 200 it
  // takes the 101st.
  if (++lists.holes > 64 && lists.holes * 2 > lists.enabled.size()) CloseHoles();
}

// Moves live entries down in order and rewrites each one's stored place. The write position never
// passes the read position, so no unread entry is overwritten.
void Animator::CloseHoles() {
  AnimatorLists& lists = Lists();
  std::size_t kept = 0;
  for (Animator* a : lists.enabled) {
    if (!a) continue;
    a->enabledAt_ = kept;
    lists.enabled[kept++] = a;
  }
  lists.enabled.resize(kept);
  lists.holes = 0;
}

void Animator::UpdateAll() {
  AnimatorLists& lists = Lists();
  if (lists.holes > 0) CloseHoles();
  KeptList<Ref<Animator>> kept(lists.spares);
  std::vector<Ref<Animator>>& list = *kept;
  // The walk uses a copy of Refs because handlers may enable, disable or destroy animators. One
  // enabled during the walk waits for the next frame; one destroyed or disabled is skipped by the
  // test in the loop.
  list.assign(lists.enabled.begin(), lists.enabled.end());
  // The frame's times are set when the frame starts, so they hold for the whole stage.
  const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  for (const auto& ref : list) {
    Animator* a = ref.Get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  }
}

void detail::InstallAnimatorStage() {
  // The stage has one hook, so effects are updated from it too, after the animators. Awake and
  // OnEnable both come here and set the same hook again.
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Animators, [] {
    Animator::UpdateAll();
    detail::UpdateEffects();
  });
}

int Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a, read as a signed int like the engine's hashes.
  std::uint32_t h = 2166136261u;
  // Read as unsigned, so UTF-8 bytes above 127 hash alike whether or not plain char is signed.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Drops the old runtime, builds a layer runtime for each layer and ends in the default states. A
// null controller leaves no layers and no parameters.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.clear();
  // New layers count their serials from the start again, so an old evaluation note with an equal
  // serial could pass for current.
  shown_.clear();
  if (controller_) {
    for (const auto& layer : controller_->layers()) {
      LayerRuntime rt;
      for (const auto& state : layer.states) {
        std::vector<std::unique_ptr<StateMachineBehaviour>> list;
        // Behaviours come from factories, so each animator has its own instances. The lists run
        // parallel to the layer's states and share their index.
        for (const auto& make : state.behaviours) list.push_back(make());
        rt.behaviours.push_back(std::move(list));
      }
      layers_.push_back(std::move(rt));
    }
  }
  Rebind();
}

// Restores default parameters and default states without calling OnStateExit or OnStateEnter.
// Event handlers stay.
void Animator::Rebind() {
  paramValues_.clear();
  ParametersChanged();
  if (!controller_) return ValuesDue();
  // Filled in the controller's order, because an index from ParameterIndex is used for both lists.
  for (const auto& p : controller_->parameters()) paramValues_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const auto& layer = controller_->layers()[i];
    auto& rt = layers_[i];
    // A layer without states gets -1, which the other methods take as nothing to play.
    rt.state = layer.states.empty() ? -1 : std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1);
    rt.time = 0;
    rt.fresh = true;
    // Tells a loop that is in the middle of calling handlers that the layer has moved, and
    // outdates its evaluated values.
    rt.serial++;
  }
  ValuesDue();
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  static const std::vector<AnimatorControllerParameter> none;
  return controller_ ? controller_->parameters() : none;
}

int Animator::ParameterIndex(int hash) const {
  const auto& ps = parameters();
  for (std::size_t i = 0; i < ps.size(); ++i)
    if (ps[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

bool Animator::HasParameter(int hash) const { return ParameterIndex(hash) >= 0; }

void Animator::WarnParameter(int hash, const char* operation) const {
  // One warning per parameter hash for each animator, whatever the operation, so a wrong name used
  // each frame doesn't flood the log.
  if (std::find(warnedParameters_.begin(), warnedParameters_.end(), hash) != warnedParameters_.end()) return;
  warnedParameters_.push_back(hash);
  Log::Warning("Animator {}: {} of a parameter that does not exist (hash {})",
               controller_ ? controller_->name() : std::string("(no controller)"), operation, hash);
}

// Finds a value by hash and type. A missing parameter or another type gives a warning and null, on
// which setters do nothing and getters return false or 0.
Animator::ParameterValue* Animator::Parameter(int hash, AnimatorControllerParameterType type, const char* operation) {
  int i = ParameterIndex(hash);
  if (i < 0 || parameters()[static_cast<std::size_t>(i)].type != type) {
    WarnParameter(hash, operation);
    return nullptr;
  }
  return &paramValues_[static_cast<std::size_t>(i)];
}

const Animator::ParameterValue* Animator::Parameter(int hash, AnimatorControllerParameterType type,
                                                    const char* operation) const {
  // The non-const form changes no parameter value itself, so casting const away is just a way to
  // share the lookup.
  return const_cast<Animator*>(this)->Parameter(hash, type, operation);
}

void Animator::SetTrigger(int hash) {
  if (auto* p = Parameter(hash, AnimatorControllerParameterType::Trigger, "SetTrigger")) {
    // Stays set until a transition that names it is taken, ResetTrigger or SetBool clears it, or
    // Rebind restores the defaults.
    p->b = true;
    ParametersChanged();
  }
}
void Animator::ResetTrigger(int hash) {
  if (auto* p = Parameter(hash, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
    p->b = false;
    ParametersChanged();
  }
}
void Animator::SetBool(int hash, bool value) {
  // Triggers are booleans underneath, so a kept trigger can be put back with SetBool.
  int i = ParameterIndex(hash);
  if (i >= 0 && parameters()[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger) {
    paramValues_[static_cast<std::size_t>(i)].b = value;
    ParametersChanged();
    return;
  }
  if (auto* p = Parameter(hash, AnimatorControllerParameterType::Bool, "SetBool")) {
    p->b = value;
    ParametersChanged();
  }
}
bool Animator::GetBool(int hash) const {
  int i = ParameterIndex(hash);
  // For a trigger this tells whether it is still waiting to be used.
  if (i >= 0 && parameters()[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger)
    return paramValues_[static_cast<std::size_t>(i)].b;
  const auto* p = Parameter(hash, AnimatorControllerParameterType::Bool, "GetBool");
  return p && p->b;
}
void Animator::SetInteger(int hash, int value) {
  if (auto* p = Parameter(hash, AnimatorControllerParameterType::Int, "SetInteger")) {
    p->i = value;
    ParametersChanged();
  }
}
int Animator::GetInteger(int hash) const {
  const auto* p = Parameter(hash, AnimatorControllerParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetFloat(int hash, float value) {
  if (auto* p = Parameter(hash, AnimatorControllerParameterType::Float, "SetFloat")) {
    p->f = value;
    ParametersChanged();
  }
}
float Animator::GetFloat(int hash) const {
  const auto* p = Parameter(hash, AnimatorControllerParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  return controller_->layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (controller_->layers()[static_cast<std::size_t>(i)].name == layerName) return i;
  return -1;
}

// Gives a default info for a bad layer or a negative state.
AnimatorStateInfo Animator::StateInfo(int layerIndex, int state) const {
  AnimatorStateInfo info;
  if (!controller_ || layerIndex < 0 || layerIndex >= layerCount() || state < 0) return info;
  const auto& layer = controller_->layers()[static_cast<std::size_t>(layerIndex)];
  const auto& s = layer.states[static_cast<std::size_t>(state)];
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  // This is the layer's time, so it belongs to `state` only while that is the layer's current
  // state, as it is at the calls here.
  info.normalizedTime = layers_[static_cast<std::size_t>(layerIndex)].time;
  info.length = s.clip ? s.clip->length : 0.0f;
  info.loop = s.clip && s.clip->loop;
  info.speed = s.speed;
  info.name = s.name;
  info.layerName = layer.name;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return StateInfo(layer, layers_[static_cast<std::size_t>(layer)].state);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition, int layerIndex) const {
  // The time is not wrapped, so in a looping state an exit time of 0.75 also holds at 1.2: once
  // passed, it stays passed.
  if (transition.hasExitTime && layers_[static_cast<std::size_t>(layerIndex)].time < transition.exitTime) return false;
  if (!transition.hasExitTime && transition.conditions.empty()) return false;  // would fire every frame
  for (const auto& c : transition.conditions) {
    int i = ParameterIndex(c.parameterHash);
    // An unknown parameter blocks the transition, without a warning.
    if (i < 0) return false;
    const auto& value = paramValues_[static_cast<std::size_t>(i)];
    auto type = parameters()[static_cast<std::size_t>(i)].type;
    // Greater and Less compare an int or a float parameter through this number. If and IfNot read
    // the boolean, which triggers also use, and the last two modes read the integer.
    float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(value.i) : value.f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (!value.b) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (value.b) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(number > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(number < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (value.i != static_cast<int>(c.threshold)) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (value.i == static_cast<int>(c.threshold)) return false;
        break;
    }
  }
  return true;
}

// Clears just the triggers named by the transition being taken; others go on waiting. Layers are
// updated in order, so when two layers wait for one trigger, the earlier one uses it up before the
// later one looks.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const auto& c : transition.conditions) {
    int i = ParameterIndex(c.parameterHash);
    if (i >= 0 && parameters()[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger) {
      paramValues_[static_cast<std::size_t>(i)].b = false;
      ParametersChanged();
    }
  }
}

void Animator::EvaluateTransitions(int layerIndex) {
  const auto& layer = controller_->layers()[static_cast<std::size_t>(layerIndex)];
  auto& rt = layers_[static_cast<std::size_t>(layerIndex)];
  if (rt.state < 0) return;  // the caller has seen that the transitions do not stand
  auto take = [&](const AnimatorTransition& t) {
    // Done before entering the state, so that a trigger set again by a behaviour during the change
    // is not lost.
    ConsumeTriggers(t);
    EnterState(layerIndex, t.destination, t.offset, true);
  };
  float nextExitTime = std::numeric_limits<float>::infinity();
  auto holds = [&](const AnimatorTransition& t) {
    // Remembers the earliest exit time still ahead, as the passing of time alone can make that
    // transition hold. At 0.7, with exit times 0.5 and 1, this is 1.
    if (t.hasExitTime && rt.time < t.exitTime) nextExitTime = std::min(nextExitTime, t.exitTime);
    return ConditionsHold(t, layerIndex);
  };
  // These come before the state's own transitions and win when both hold.
  for (const auto& t : layer.anyStateTransitions) {
    // Without this a boolean that stays true would start the state over on each update.
    if (t.destination == rt.state && !t.canTransitionToSelf) continue;
    if (holds(t)) return take(t);
  }
  for (const auto& t : layer.states[static_cast<std::size_t>(rt.state)].transitions) {
    if (holds(t)) return take(t);
  }
  // Nothing was taken. What the answer depended on is noted (serial, parameter changes, next exit
  // time), so Update can skip the search while TransitionsStand says it still holds.
  rt.transitionsChecked = true;
  rt.checkedSerial = rt.serial;
  rt.checkedParameters = parameterChanges_;
  rt.nextExitTime = nextExitTime;
}

// Tells the old state's behaviours, switches, then tells the new state's. A behaviour may itself
// move the layer, and then the inner move wins: if this call made the serial 5 and OnStateExit
// calls Play, it becomes 6, and this call returns without overwriting the newer state.
void Animator::EnterState(int layerIndex, int state, float normalizedTime, bool fresh) {
  auto& rt = layers_[static_cast<std::size_t>(layerIndex)];
  std::uint64_t serial = ++rt.serial;
  if (rt.state >= 0) {
    auto info = StateInfo(layerIndex, rt.state);
    for (auto& b : rt.behaviours[static_cast<std::size_t>(rt.state)]) {
      b->OnStateExit(*this, info, layerIndex);
      if (rt.serial != serial) return;  // the behaviour moved the layer elsewhere
    }
  }
  rt.state = state;
  rt.time = normalizedTime;
  rt.fresh = fresh;
  auto info = StateInfo(layerIndex, state);
  for (auto& b : rt.behaviours[static_cast<std::size_t>(state)]) {
    b->OnStateEnter(*this, info, layerIndex);
    if (rt.serial != serial) return;
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

// A negative `layer` searches the layers in order, and just the first with the state is moved. A
// hash of 0 stands for the layer's current state.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!controller_) return;
  for (int li = 0; li < layerCount(); ++li) {
    if (layer >= 0 && li != layer) continue;
    auto& rt = layers_[static_cast<std::size_t>(li)];
    const auto& states = controller_->layers()[static_cast<std::size_t>(li)].states;
    int found = -1;
    if (stateHash == 0) {
      found = rt.state;
    } else {
      for (std::size_t s = 0; s < states.size(); ++s)
        if (states[s].shortNameHash == stateHash || states[s].fullPathHash == stateHash) found = static_cast<int>(s);
    }
    if (found < 0) continue;
    // Minus infinity means no particular time: a state already playing runs on undisturbed,
    // another is entered at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
      if (found != rt.state) EnterState(li, found, 0, true);
    } else if (found == rt.state) {
      // Asking for the current state with a time merely moves that time; no behaviour is told.
      rt.time = normalizedTime;
      // From 0 an event at the very start still fires. From 0.5 an event at exactly 0.5 does not.
      rt.fresh = normalizedTime <= 0;
      rt.serial++;
    } else {
      EnterState(li, found, normalizedTime, normalizedTime <= 0);
    }
    // Makes the new pose available without waiting for the next update.
    ValuesDue();
    return;
  }
  Log::Warning("Animator {}: Play of a state that does not exist (hash {})", controller_->name(), stateHash);
}

void Animator::Update(float deltaTime) {
  if (!controller_) return;
  // A negative speed holds the animation still; it does not play backwards.
  float dt = std::max(0.0f, deltaTime * speed);
  for (int li = 0; li < layerCount(); ++li) {
    // Transitions come first, so a state entered now also advances by this update's dt. With a 0.2
    // s clip at normal speed and dt 0.05, time grows by 0.25 an update: it reaches 1 in the
    // fourth, and a transition with exit time 1 is taken in the fifth.
    if (!TransitionsStand(layers_[static_cast<std::size_t>(li)])) EvaluateTransitions(li);
    AdvanceLayer(li, dt);
  }
  ValuesDue();
}

void Animator::AdvanceLayer(int layerIndex, float dt) {
  auto& rt = layers_[static_cast<std::size_t>(layerIndex)];
  if (rt.state < 0) return;
  const auto& state =
      controller_->layers()[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(rt.state)];
  float length = state.clip ? state.clip->length : 0.0f;
  float from = rt.time;
  float step = dt * std::max(0.0f, state.speed);
  if (length > 0) {
    // Counts whole plays of the clip and is not wrapped: 2.5 is halfway through the third.
    // One-shots run on past 1 too, and ClipPosition holds them at the end.
    rt.time += step / length;
  } else if (step > 0 || rt.fresh) {
    rt.time = std::max(rt.time, 1.0f);  // an empty or zero-length state ends at once
  }
  // Read and cleared before any handler runs, since a handler may enter a state and set it again
  // for the next update.
  bool inclusive = rt.fresh;
  rt.fresh = false;
  std::uint64_t serial = rt.serial;
  if (state.clip && !state.clip->events.empty()) {
    FireEvents(layerIndex, from, rt.time, inclusive);
    if (rt.serial != serial) return;  // an event handler moved the layer
  }
  auto& behaviours = rt.behaviours[static_cast<std::size_t>(rt.state)];
  if (behaviours.empty()) return;
  auto info = StateInfo(layerIndex, rt.state);
  // Stops as soon as a behaviour moves the layer, because the info and the list belong to the
  // state just left.
  for (auto& b : behaviours) {
    b->OnStateUpdate(*this, info, layerIndex);
    if (rt.serial != serial) return;
  }
}

// Fires the events after `from` and up to `to`, with `from` itself included on entering a state.
// The windows of successive updates meet, so an event at 0.25 fires in 0 to 0.25 and not again in
// 0.25 to 0.5.
void Animator::FireEvents(int layerIndex, float from, float to, bool inclusiveStart) {
  auto& rt = layers_[static_cast<std::size_t>(layerIndex)];
  const auto& state =
      controller_->layers()[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(rt.state)];
  // An update without progress fires nothing, except on a fresh state, whose event at the starting
  // time is due even with a dt of 0.
  if (to < from || (to == from && !inclusiveStart)) return;
  const auto clip = state.clip;  // keeps the events alive whatever a handler does
  std::uint64_t serial = rt.serial;
  auto due = [&](float t) { return (inclusiveStart ? t >= from : t > from) && t <= to; };
  if (!clip->loop) {
    for (const auto& e : clip->events) {
      float t = std::clamp(e.normalizedTime, 0.0f, 1.0f);
      if (!due(t)) continue;
      Dispatch(e);
      if (rt.serial != serial) return;
    }
    return;
  }
  // Looping: the event at fraction f is due at every k + f inside the window.
  constexpr int kMaxLoopsPerUpdate = 1000;
  // Begins one lap early because an event at fraction 1 falls on the next whole number. From 1.9
  // to 2.3, an event at 0.1 is tried at 0.1, 1.1 and 2.1, and only 2.1 is due.
  int first = static_cast<int>(std::floor(from)) - 1;
  // Limits the work of one huge time step; events in laps beyond the limit are dropped.
  int last = std::min(static_cast<int>(std::floor(to)), first + kMaxLoopsPerUpdate);
  for (int k = first; k <= last; ++k) {
    for (const auto& e : clip->events) {
      float t = static_cast<float>(k) + std::clamp(e.normalizedTime, 0.0f, 1.0f);
      if (t < 0 || !due(t)) continue;
      Dispatch(e);
      if (rt.serial != serial) return;
    }
  }
}

void Animator::Dispatch(const AnimationEvent& event) {
  bool any = false;
  // Hold the matching handlers first: a handler may add or remove handlers. The usual single one is held on its
  // own, which needs no list.
  const auto matches = [&](const auto& h) { return h.name == event.functionName && (!h.owned || h.owner); };
  const auto count = std::count_if(handlers_.begin(), handlers_.end(), matches);
  if (count == 1) {
    // This shared pointer keeps the function alive even if it removes its own handler while
    // running.
    const std::shared_ptr<const EventHandler> fn = std::find_if(handlers_.begin(), handlers_.end(), matches)->fn;
    any = true;
    (*fn)(event);
  } else if (count > 1) {
    std::vector<std::shared_ptr<const EventHandler>> matching;
    for (const auto& h : handlers_)
      if (matches(h)) matching.push_back(h.fn);
    // Called in the order they were added. A handler removed by an earlier one in this round is
    // still called.
    for (auto& fn : matching) {
      any = true;
      (*fn)(event);
    }
  }
  // A name without a receiver is logged once for each animator.
  if (!any && std::find(warnedEvents_.begin(), warnedEvents_.end(), event.functionName) == warnedEvents_.end()) {
    warnedEvents_.push_back(event.functionName);
    Log::Warning("Animation event {} of {} has no receiver", event.functionName,
                 controller_ ? controller_->name() : std::string());
  }
}

int Animator::AddEventHandler(std::string functionName, EventHandler handler) {
  // Ids count upwards and are not given out again by a removal, so removing an old id twice does
  // nothing.
  int id = nextHandlerId_++;
  handlers_.push_back(
      {id, std::move(functionName), std::make_shared<const EventHandler>(std::move(handler)), false, {}});
  return id;
}

int Animator::AddEventHandler(const Component* owner, std::string functionName, EventHandler handler) {
  int id = AddEventHandler(std::move(functionName), std::move(handler));
  // Kept beside the Ref to tell a handler whose owner is gone, which is skipped, from one added
  // without an owner, which stays eligible.
  handlers_.back().owned = true;
  handlers_.back().owner = owner;
  return id;
}

void Animator::RemoveEventHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

// Copies each layer's state, time and serial, so that a later evaluation shows the layers as they
// stood here and not halfway through an update. Resizing keeps the notes of the last evaluation.
void Animator::ValuesDue() {
  shown_.resize(layers_.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    shown_[i].state = layers_[i].state;
    shown_[i].time = layers_[i].time;
    shown_[i].serial = layers_[i].serial;
  }
  valuesDue_ = true;
  // Otherwise the work waits until the values are asked for, which spares animators nobody reads.
  if (evaluateEveryFrame) ShowValues();
}

void Animator::ShowValues() const {
  valuesDue_ = false;
  if (!ValuesCurrent()) EvaluateValues();
}

// Tells whether the last evaluation still fits the snapshot, by comparing each layer's serial and
// its position in the clip.
bool Animator::ValuesCurrent() const {
  if (evaluateEveryFrame || !controller_) return false;
  for (std::size_t li = 0; li < shown_.size(); ++li) {
    const auto& shown = shown_[li];
    if (!shown.evaluated || shown.evaluatedSerial != shown.serial) return false;
    if (shown.state < 0) continue;
    const auto& state = controller_->layers()[li].states[static_cast<std::size_t>(shown.state)];
    // A clip without tracks or sprites gives nothing at any time.
    const AnimationClip* clip = state.clip.get();
    if (!clip || (clip->tracks.empty() && clip->spriteKeys.empty())) continue;
    // A one-shot held at its end has position 1 each time and is not evaluated again. Written as a
    // negated equality, so a NaN counts as changed.
    if (!(ClipPosition(*clip, shown.time) == shown.evaluatedPosition)) return false;
  }
  return true;
}

// Applies the layers in order: a later layer overrides the properties its clip animates and leaves
// the rest as earlier layers set them. Properties no clip touches stay empty.
void Animator::EvaluateValues() const {
  values_ = {};
  if (!controller_) return;
  for (std::size_t li = 0; li < shown_.size(); ++li) {
    auto& shown = shown_[li];
    shown.evaluated = true;
    shown.evaluatedSerial = shown.serial;
    if (shown.state < 0) continue;
    const auto& state = controller_->layers()[li].states[static_cast<std::size_t>(shown.state)];
    if (!state.clip) continue;
    const AnimationClip& clip = *state.clip;
    float n = ClipPosition(clip, shown.time);
    shown.evaluatedPosition = n;
    // Curve and sprite keys are in the clip's own time, whereas events use the normalised 0 to 1.
    float t = n * clip.length;
    std::optional<Vector2> scale, offset;
    std::optional<Color> color;
    for (const auto& track : clip.tracks) {
      float v = track.curve.Evaluate(t);
      auto scaleRef = [&]() -> Vector2& {
        // Starts from what earlier layers gave, or 1 without them, so a single axis doesn't reset
        // the other. A Scale of 2 below a ScaleX of 3 gives (3, 2). Offset and colour work the
        // same way from zero and white.
        if (!scale) scale = values_.scale.value_or(Vector2::One());
        return *scale;
      };
      auto offsetRef = [&]() -> Vector2& {
        if (!offset) offset = values_.offset.value_or(Vector2::Zero());
        return *offset;
      };
      auto colorRef = [&]() -> Color& {
        if (!color) color = values_.color.value_or(Color::White());
        return *color;
      };
      switch (track.property) {
        case AnimatedProperty::Alpha:
          values_.alpha = v;
          break;
        case AnimatedProperty::Scale:
          scaleRef() = {v, v};
          break;
        case AnimatedProperty::ScaleX:
          scaleRef().x = v;
          break;
        case AnimatedProperty::ScaleY:
          scaleRef().y = v;
          break;
        case AnimatedProperty::OffsetX:
          offsetRef().x = v;
          break;
        case AnimatedProperty::OffsetY:
          offsetRef().y = v;
          break;
        case AnimatedProperty::Rotation:
          values_.rotation = v;
          break;
        case AnimatedProperty::ColorR:
          colorRef().r = v;
          break;
        case AnimatedProperty::ColorG:
          colorRef().g = v;
          break;
        case AnimatedProperty::ColorB:
          colorRef().b = v;
          break;
        case AnimatedProperty::ColorA:
          colorRef().a = v;
          break;
      }
    }
    if (scale) values_.scale = scale;
    if (offset) values_.offset = offset;
    if (color) values_.color = color;
    if (!clip.spriteKeys.empty()) {
      // Before the first key its sprite is already shown; after that the last key at or before t
      // wins. With keys at 0, 0.1 and 0.2, t = 0.15 shows the second.
      const std::string* sprite = &clip.spriteKeys.front().sprite;
      for (const auto& k : clip.spriteKeys)
        if (k.time <= t) sprite = &k.sprite;
      values_.sprite = *sprite;
    }
  }
}

}  // namespace qv::platform
