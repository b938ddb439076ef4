#pragma once
// A loaded scene, as a small value handle. A handle to an unloaded scene is no longer valid.

#include <string>
#include <vector>

namespace qv::platform {

class GameObject;

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  // True while the scene exists (loading, loaded, or unloading).
  bool IsValid() const;
  // True once its content has been built and until it is unloaded.
  bool isLoaded() const;
  const std::string& name() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;

  bool operator==(const Scene&) const = default;

 private:
  int handle_ = 0;
};

}  // namespace qv::platform
