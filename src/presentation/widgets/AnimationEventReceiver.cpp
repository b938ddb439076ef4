/*
 * Connects named animation events to member functions and turns their parameters into listener
 * calls, sounds or changes to the object. Awake does all the wiring, grouping the handlers by the
 * argument they take: none, a string, an int or the whole event. The sound handlers build a path
 * from the name and pass it to the SoundManager, looked up on each event; without one they stay
 * silent.
 */
#include "presentation/widgets/AnimationEventReceiver.h"

#include <stdexcept>
#include <vector>

#include "core/extensions/CollectionExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using platform::AnimationEvent;

namespace {
std::string SEPath(const std::string& name) { return platform::Format(SoundPaths::SEFormat, name); }
std::string VoicePath(const std::string& name) { return platform::Format(SoundPaths::VoiceFormat, name); }
}  // namespace

const std::string& AnimationEventReceiver::FilenameArray::GetRandom() const {
  // Callers check for an empty list first, as there would be nothing to choose from.
  return ArrayExtensions::RandomChoose(stringArray);
}

void AnimationEventReceiver::Awake() {
  auto* animator = GetComponent<platform::Animator>();
  // Without an animator on the same object nothing is subscribed, but the public operations can
  // still be called directly.
  if (!animator) return;
  // Registers a handler that wants the whole event, for operations that need two of its
  // parameters.
  auto on = [&](const char* name, auto handler) {
    animator->AddEventHandler(this, name, [this, handler](const AnimationEvent& e) { (this->*handler)(e); });
  };
  using Self = AnimationEventReceiver;
  struct Plain {
    const char* name;
    void (Self::*op)();
  };
  for (const Plain& p :
       {Plain{"OnEvent1", &Self::OnEvent1}, Plain{"OnEvent2", &Self::OnEvent2}, Plain{"OnEvent3", &Self::OnEvent3},
        Plain{"DestroyObject", &Self::DestroyObject}, Plain{"DisableObject", &Self::DisableObject}}) {
    // The pointer is copied out because `p` refers to an element of a temporary list that is gone
    // after the loop, while the handler is called later.
    auto op = p.op;
    animator->AddEventHandler(this, p.name, [this, op](const AnimationEvent&) { (this->*op)(); });
  }
  struct Named {
    const char* name;
    void (Self::*op)(const std::string&);
  };
  for (const Named& n : {Named{"OnPlaySE", &Self::OnPlaySE}, Named{"OnPlayVoice", &Self::OnPlayVoice}}) {
    auto op = n.op;
    // Only the string parameter is passed on; the event's numbers are ignored here.
    animator->AddEventHandler(this, n.name, [this, op](const AnimationEvent& e) { (this->*op)(e.stringParameter); });
  }
  struct Indexed {
    const char* name;
    void (Self::*op)(int);
  };
  for (const Indexed& i :
       {Indexed{"OnPlayRandomSE", &Self::OnPlayRandomSE}, Indexed{"OnPlayRandomVoice", &Self::OnPlayRandomVoice}}) {
    auto op = i.op;
    // The int parameter selects which list of names to draw from, not a name within it.
    animator->AddEventHandler(this, i.name, [this, op](const AnimationEvent& e) { (this->*op)(e.intParameter); });
  }
  on("OnPlaySEMaxCount", &Self::OnPlaySEMaxCount);
  on("OnPlaySEVolume", &Self::OnPlaySEVolume);
  on("OnPlayVoiceMaxCount", &Self::OnPlayVoiceMaxCount);
  on("OnPlayVoiceVolume", &Self::OnPlayVoiceVolume);
}

std::string AnimationEventReceiver::ObjectPath() const {
  std::vector<const platform::Transform*> chain;
  // Climbs from this object to the root, so the chain is collected in reverse and walked backwards
  // below. An object C under B under A gives "A/B/C".
  for (const platform::Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->gameObject().name();
  }
  return path;
}

void AnimationEventReceiver::OnEvent1() {
  try {
    onEvent1.Invoke();
  } catch (const std::out_of_range& e) {
    throw std::runtime_error(ObjectPath() + " " + e.what());
  }
}

void AnimationEventReceiver::OnEvent2() { onEvent2.Invoke(); }
void AnimationEventReceiver::OnEvent3() { onEvent3.Invoke(); }

void AnimationEventReceiver::OnPlaySE(const std::string& filename) {
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(SEPath(filename));
}

void AnimationEventReceiver::OnPlaySEMaxCount(const AnimationEvent& e) {
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(SEPath(e.stringParameter), e.intParameter);
}

void AnimationEventReceiver::OnPlaySEVolume(const AnimationEvent& e) {
  // The 0 fills the count argument so that the volume can be given as the third.
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(SEPath(e.stringParameter), 0, e.floatParameter);
}

void AnimationEventReceiver::OnPlayRandomSE(int index) {
  // The range is checked while the index is still signed; cast first, a negative one would become
  // a huge unsigned value.
  if (index < 0 || index >= static_cast<int>(randomPlaySEFilenames.size())) return;
  const auto& names = randomPlaySEFilenames[static_cast<std::size_t>(index)];
  if (names.stringArray.empty()) return;
  // The random effects go out on the voice channel.
  if (auto* sound = SoundManager::Instance()) sound->PlayVoice(SEPath(names.GetRandom()));
}

void AnimationEventReceiver::OnPlayVoice(const std::string& filename) {
  if (auto* sound = SoundManager::Instance()) sound->PlayVoice(VoicePath(filename));
}

void AnimationEventReceiver::OnPlayVoiceMaxCount(const AnimationEvent& e) {
  if (auto* sound = SoundManager::Instance()) sound->PlayVoice(VoicePath(e.stringParameter), e.intParameter);
}

void AnimationEventReceiver::OnPlayVoiceVolume(const AnimationEvent& e) {
  if (auto* sound = SoundManager::Instance()) sound->PlayVoice(VoicePath(e.stringParameter), 0, e.floatParameter);
}

void AnimationEventReceiver::OnPlayRandomVoice(int index) {
  // With two lists, indices 0 and 1 are accepted, while -1 and 2 return without a sound.
  if (index < 0 || index >= static_cast<int>(randomPlayVoiceFilenames.size())) return;
  const auto& names = randomPlayVoiceFilenames[static_cast<std::size_t>(index)];
  if (names.stringArray.empty()) return;
  if (auto* sound = SoundManager::Instance()) sound->PlayVoice(VoicePath(names.GetRandom()));
}

void AnimationEventReceiver::DestroyObject() { platform::Destroy(&gameObject()); }

// Deactivates the whole object, not just this component.
void AnimationEventReceiver::DisableObject() { gameObject().SetActive(false); }

}  // namespace qv
