#pragma once
// A scene object's node in the hierarchy: local position, rotation (Euler degrees, about Z, then X,
// then Y) and scale relative to its parent, an ordered list of children and the world placement
// derived from them.

#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// What lays a node out inside its parent (the UI's rect transform): told when the node's parent changes, and when
// it is taken off an object that stays.
class NodeLayout {
 public:
  virtual void ParentChanged() = 0;
  virtual void Detached() = 0;

 protected:
  ~NodeLayout() = default;
};

class Transform final : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Makes this a child of `parent` (null: a root of its scene), as the last child. With
  // worldPositionStays the world position, rotation and (as far as possible) scale are kept;
  // otherwise the local values are kept. A parent inside this node's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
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
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    if (layout_) MarkLayoutPending();
  }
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

  // The layout pass's marks: a node laid out by a NodeLayout is marked when it moves, changes parent or its layout
  // changes, and so is every node above it, up to an inactive one the pass stopped at (which hands its mark on
  // when shown again), so the pass goes down only where a mark leads.
  NodeLayout* layout() const { return layout_; }
  void SetLayout(NodeLayout* layout) { layout_ = layout; }
  bool layoutPending() const { return layoutPending_; }
  void MarkLayoutPending() {
    for (Transform* t = this; t && !t->layoutPending_; t = t->parent_) t->layoutPending_ = true;
  }
  // The pass takes the marks away where it went, and leaves them on the inactive nodes it stopped at.
  void SetLayoutPending(bool pending) { layoutPending_ = pending; }
  // Hands a mark left on this node on to the nodes above (after a move to another parent, or shown again).
  void RaiseLayoutPending() {
    if (!layoutPending_) return;
    layoutPending_ = false;
    MarkLayoutPending();
  }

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
  NodeLayout* layout_ = nullptr;
  bool layoutPending_ = false;
  std::uint64_t subtreeSerial_ = 0;
};

}  // namespace qv::platform
