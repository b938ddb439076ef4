#pragma once
// Scenes by name. A scene's content is built by a registered builder function. Loads and unloads
// complete asynchronously: one requested in frame N is carried out at the start of frame N+1 (before
// input), where its completion callback runs. Requests are carried out in the order they were made.
//
// Single load: every loaded scene except the persistent one is unloaded, then the target is built and
// becomes the active scene. Additive load: the target is built next to the loaded scenes. The same
// scene can be loaded more than once (each load is a scene of its own).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Scene.h"

namespace qv::platform {

class Component;

enum class LoadSceneMode { Single, Additive };

namespace SceneManager {
using SceneBuilder = std::function<void(Scene scene)>;

// Registers (or replaces) the builder of a scene. While it runs, new root objects go to that scene; the
// components' Awake and OnEnable run after it returns.
void RegisterScene(const std::string& name, SceneBuilder builder);
bool IsRegistered(std::string_view name);

// An unknown name logs an error and returns a finished operation that did not succeed (the
// callback does not run).
AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                              std::function<void()> completed = {});
// Unloads the first loaded scene of that name (or that scene): OnDisable and OnDestroy of its objects.
// The persistent scene cannot be unloaded.
AsyncOperation UnloadSceneAsync(const std::string& name, std::function<void()> completed = {});
AsyncOperation UnloadSceneAsync(Scene scene, std::function<void()> completed = {});

// The scene new objects go to. With nothing loaded, an empty scene "Untitled" is made on first need.
Scene GetActiveScene();
bool SetActiveScene(Scene scene);
Scene GetSceneByName(std::string_view name);
// Loaded scenes in load order (not the persistent scene).
int sceneCount();
Scene GetSceneAt(int index);
// The scene of objects kept across loads (DontDestroyOnLoad).
Scene PersistentScene();
void MoveGameObjectToScene(GameObject* object, Scene scene);

namespace detail {
// Live components of active objects in every loaded scene (the persistent one included), in creation order.
void ForEachActiveComponent(const std::function<bool(Component*)>& visit);
}  // namespace detail

// The first active component of type T in the loaded scenes, in creation order, or null.
template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  detail::ForEachActiveComponent([&](Component* c) {
    found = ComponentCast<T>(c);
    return found == nullptr;
  });
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  detail::ForEachActiveComponent([&](Component* c) {
    if (auto* t = ComponentCast<T>(c)) out.push_back(t);
    return true;
  });
  return out;
}
}  // namespace SceneManager

using SceneManager::FindObjectOfType;
using SceneManager::FindObjectsOfType;

}  // namespace qv::platform
