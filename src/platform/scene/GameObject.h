#pragma once
// Scene objects: a name, an active flag, a tag, a layer, a transform and components.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

class GameObject final : public Object {
 public:
  // A new active object: a root of the scene being built, else of the active scene; or the last child
  // of `parent` (in the parent's scene).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable (and a first Awake) on the components of the subtree whose state changes.
  // Deactivating ends the routines owned by those components.
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int layer() const { return layer_; }
  // 0..31; other values are refused with a warning.
  void SetLayer(int layer);

  Scene scene() const { return Scene(sceneHandle_); }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_same_v<T, Transform>, "every object has its transform already");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), &CloneComponent<T>, detail::FrameCallsOf<T>());
    return raw;
  }

  // First live component of type T (the transform included), or null.
  template <class T>
  T* GetComponent() const {
    return detail::FirstLiveComponent<T>(components_);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    return out;
  }
  // Calls `visit` with each live component of type T in order, without making a list (for lookups done every
  // frame). Components added or removed by `visit` may or may not be visited.
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->IsAlive())
        if (auto* t = ComponentCast<T>(c)) visit(t);
    }
  }
  // This object, then its descendants depth-first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // The same into a list the caller keeps (cleared first).
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren(out, includeInactive);
  }
  // This object, then its parent, and so on.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }

  // Live components in order (the transform first).
  std::vector<Component*> GetAllComponents() const;
  // The same into a list the caller keeps (cleared first), so a caller called every step need not allocate.
  void GetAllComponents(std::vector<Component*>& out) const;

  ~GameObject() override;

  // Set on objects built from a registered template: Instantiate builds copies with the same factory.
  struct TemplateSource {
    std::string path;
    std::function<void(GameObject& root)> factory;
  };
  const std::shared_ptr<const TemplateSource>& templateSource() const { return templateSource_; }
  void SetTemplateSource(std::shared_ptr<const TemplateSource> source) { templateSource_ = std::move(source); }

 private:
  friend struct World;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component, Component::Cloner cloner, std::uint8_t calls);

  template <class T>
  static Component* CloneComponent(const Component& source, GameObject& target) {
    if constexpr (std::is_copy_constructible_v<T>) {
      auto copy = std::make_unique<T>(static_cast<const T&>(source));
      T* raw = copy.get();
      target.Attach(std::move(copy), &CloneComponent<T>, detail::FrameCallsOf<T>());
      return raw;
    } else if constexpr (std::is_default_constructible_v<T>) {
      return target.AddComponent<T>();
    } else {
      return nullptr;
    }
  }

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::shared_ptr<const TemplateSource> templateSource_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;
  std::size_t worldIndex_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

// Copies an object with its components and children as a new active root or as the last child of
// `parent`; its local position, rotation and scale are the original's and it is named
// "<name>(Clone)". Components are copied with their copy constructors (fields that point at other
// objects keep pointing where they did); an object made from a registered template is built again by
// the template's factory instead, so its inner references are its own.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
  if (!original) return nullptr;
  const GameObject& source = original->gameObject();
  std::size_t index = 0;
  auto all = source.GetAllComponents();
  while (index < all.size() && all[index] != original) ++index;
  GameObject* copy = Instantiate(&source, parent);
  if (!copy) return nullptr;
  auto copied = copy->GetAllComponents();
  return index < copied.size() ? dynamic_cast<T*>(copied[index]) : nullptr;
}

// Layer names (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI" to start with).
namespace LayerMask {
// -1 for an unknown name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
void SetLayerName(int layer, std::string name);
}  // namespace LayerMask

}  // namespace qv::platform
