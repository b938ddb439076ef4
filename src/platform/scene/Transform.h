#pragma once
// A scene object's node in the hierarchy: local position, rotation (Euler degrees, about Z, then X,
// then Y) and scale relative to its parent, an ordered list of children and the world placement
// derived from them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace qv::platform {

class Transform final : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Makes this a child of `parent` (null: a root of its scene), as the last child. With
  // worldPositionStays the world position, rotation and (as far as possible) scale are kept;
  // otherwise the local values are kept. A parent inside this node's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  // Counts the changes of parent anywhere in the world, so what is worked out from a node's ancestors (a UI
  // element's rectangle) can be kept until the hierarchy changes.
  static std::uint64_t HierarchySerial();
  // Counts the changes to what this node's subtree is made of: objects in it switched on or off, components added,
  // removed or switched on or off, children coming and going, anywhere at or below the node. What is worked out
  // from a whole subtree (the UI's pointer targets below an element) can be kept while it stands.
  std::uint64_t subtreeSerial() const { return subtreeSerial_; }
  // Counts such a change at this node: its serial and those of its ancestors move on.
  void MarkSubtreeChanged();

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Position among the siblings (the scene's roots for a root).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The direct child of that name, or a path of names ("Panel/Button").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 position() const;
  void SetPosition(Vector3 p);

  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  // Local Euler angles read back as they were last set.
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 degrees);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }

  // Local point → world point and back (position, rotation and scale of every level).
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // One level of that: a point in the parent's space into this node's own.
  Vector3 InverseParentPoint(Vector3 parentPoint) const { return InverseParentPoint(parentPoint, localPosition_); }
  // The same, as if the node stood at `localPosition` (a query that must not move it).
  Vector3 InverseParentPoint(Vector3 parentPoint, Vector3 localPosition) const;
  // And back: a point in this node's space into the parent's, the node standing at `localPosition`.
  Vector3 ParentPoint(Vector3 point, Vector3 localPosition) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

  Transform();
  Transform(const Transform& other);

 private:
  friend struct World;
  friend class GameObject;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
  std::uint64_t subtreeSerial_ = 0;
};

}  // namespace qv::platform
