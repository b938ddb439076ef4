#pragma once
// FindObjectsOfType for a lookup repeated every few frames (the autoplay's look at the screen): the components of
// the type are kept between calls in this engine, and a call looks only at the components attached since the one
// before instead of at every component of the world. It finds what FindObjectsOfType finds, in the same order.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/ComponentCast.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace qv::platform {

namespace SceneManager::detail {
// Whether FindObjectsOfType finds the component: alive, not being destroyed, on an active object of a loaded scene.
bool IsFoundComponent(const Component& c);
// Components put on the world's list so far (it only grows), and a visit of the last ones on it: at least those
// put there since the count was `since`, maybe some before.
std::uint64_t AttachedComponentCount();
void ForEachComponentAttachedSince(std::uint64_t since, const std::function<void(Component*)>& visit);
}  // namespace SceneManager::detail

namespace detail {
template <class T>
class KeptObjectsOfType {
 public:
  std::vector<T*> Find() {
    const std::uint64_t attached = SceneManager::detail::AttachedComponentCount();
    if (attached != seen_) {
      SceneManager::detail::ForEachComponentAttachedSince(seen_, [this](Component* c) {
        T* t = ComponentCast<T>(c);
        if (!t) return;
        // The look back may reach components kept already: they are the last ones kept.
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
          if (it->Get() == t) return;
        kept_.emplace_back(t);
      });
      seen_ = attached;
    }
    std::erase_if(kept_, [](const Ref<T>& kept) { return !kept; });
    std::vector<T*> found;
    for (const Ref<T>& kept : kept_)
      if (T* t = kept.Get(); SceneManager::detail::IsFoundComponent(*t)) found.push_back(t);
    return found;
  }

 private:
  std::vector<Ref<T>> kept_;  // every T attached so far that still lives, in creation order
  std::uint64_t seen_ = 0;    // the attached count at the last look
};
}  // namespace detail

// The same list as FindObjectsOfType<T>(), from the list this engine keeps of the T components.
template <class T>
std::vector<T*> FindKeptObjectsOfType() {
  return Engine::Current().Get<detail::KeptObjectsOfType<T>>().Find();
}

}  // namespace qv::platform
