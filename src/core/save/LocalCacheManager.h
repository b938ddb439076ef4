#pragma once
// The in-memory hand-over cache: a map from string tag to a value of any type, never stored. It is how a caller
// hands arguments, callbacks and one-shot flags to a dialog or to the next scene. The flags between scenes are
// the tags of `Const` ("Tags of the scene hand-over cache"); a dialog's arguments are tags of its own class.
//
// Each value keeps its type: reading it back with another type is an error (LocalCacheTypeError), not a crash.

#include <any>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Engine.h"

namespace qv {

class LocalCacheTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LocalCacheManager {
  template <class T>
  static void Save(std::string_view tag, T value) {
    if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>)
      Dictionary()[std::string(tag)] = std::string(value);
    else
      Dictionary()[std::string(tag)] = std::move(value);
  }

  // The value under the tag; an absent tag or a value of another type is an error. A stored nullptr reads as
  // the empty value of any pointer-like type (a callback, a shared pointer).
  template <class T>
  static T Load(std::string_view tag) {
    auto it = Dictionary().find(tag);
    if (it == Dictionary().end())
      throw std::out_of_range("no value under the hand-over tag \"" + std::string(tag) + "\"");
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    if constexpr (std::is_constructible_v<T, std::nullptr_t>)
      if (it->second.type() == typeid(std::nullptr_t)) return T(nullptr);
    throw LocalCacheTypeError("the hand-over tag \"" + std::string(tag) + "\" holds a " + it->second.type().name() +
                              ", not a " + typeid(T).name());
  }

  template <class T>
  static T Load(std::string_view tag, T defaultValue) {
    return Exists(tag) ? Load<T>(tag) : defaultValue;
  }

  static bool Exists(std::string_view tag) { return Dictionary().count(tag) > 0; }

  static bool Remove(std::string_view tag) {
    auto it = Dictionary().find(tag);
    if (it == Dictionary().end()) return false;
    Dictionary().erase(it);
    return true;
  }

  static void Clear() { Dictionary().clear(); }

 private:
  // The running launch's: a new launch (and every test) starts with nothing handed over.
  struct Handed {
    std::map<std::string, std::any, std::less<>> byTag;
  };
  static std::map<std::string, std::any, std::less<>>& Dictionary() {
    return platform::Engine::Current().Get<Handed>().byTag;
  }
};

}  // namespace qv
