/*
 * Keeps a node's links to its parent and children and works out its world placement from them.
 * Only local values are stored; world position, rotation and scale are computed on each call by
 * going up parent_, so nothing has to be refreshed when an ancestor moves. A child's place among
 * its siblings is its index in the parent's children_, a root's is its index in its scene's roots.
 * Reordering or adding children here also moves the subtree serials from the parent upward.
 */
#include <algorithm>

#include "platform/io/Log.h"
#include "platform/scene/World.h"

namespace qv::platform {

Transform::Transform() = default;
// Copies the local placement only. Parent, children, layout and subtree serial keep their
// defaults, so the copy starts unattached.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_) {}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

// A node counts as its own child here, which lets SetParent refuse the node itself as well as its
// descendants.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child of that name is taken and never reconsidered: with two children "Panel",
    // "Panel/Button" is looked up under the first one only.
    for (Transform* child : at->children_)
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // Still standing on this node means the path was empty, which finds nothing; a name without a
  // match has already left null.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

namespace {
std::vector<GameObject*>* SiblingRoots(Transform* t) {
  auto* scene = TheWorld().FindScene(t->gameObject().scene().handle());
  return scene ? &scene->roots : nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  auto* roots = SiblingRoots(const_cast<Transform*>(this));
  if (!roots) return 0;
  auto it = std::find(roots->begin(), roots->end(), &gameObject());
  return static_cast<int>(it - roots->begin());
}

namespace {
// Whether the item's place changed.
template <class T>
bool MoveTo(std::vector<T>& list, T item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  const auto from = it - list.begin();
  list.erase(it);
  // Clamped after the erase, so index is the final place: in A, B, C, moving A to 1 gives B, A, C.
  // A huge index, as SetAsLastSibling passes, ends up at the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
  return from != index;
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    // The order of the children is part of what the subtree is made of.
    if (MoveTo(parent_->children_, this, index)) parent_->MarkSubtreeChanged();
  } else if (auto* roots = SiblingRoots(this)) {
    MoveTo(*roots, &gameObject(), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::MarkSubtreeChanged() {
  for (Transform* t = this; t; t = t->parent_) ++t->subtreeSerial_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent && !parent->IsAlive()) parent = nullptr;
  if (parent == parent_ || !IsAlive() || gameObject().IsDestroying()) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Warning("'{}' cannot become a child of its own descendant '{}'", gameObject().name(),
                 parent->gameObject().name());
    return;
  }
  // Read before detaching, since these values are derived through the old parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  World& w = TheWorld();
  GameObject* go = &gameObject();
  w.DetachFromParentOrScene(go);
  if (parent) {
    parent->children_.push_back(this);
    parent_ = parent;
    parent->MarkSubtreeChanged();
    int handle = parent->gameObject().scene().handle();
    if (handle != go->scene().handle()) w.SetSubtreeScene(go, handle);
  } else if (auto* scene = w.FindScene(go->scene().handle())) {
    scene->roots.push_back(go);
  }
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // Divided axis by axis: world scale 6 under a parent scale of 2 stores 3. Where the parent's
    // scale is 0 no local value can give the old one back, so the world value is stored.
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  if (layout_) layout_->ParentChanged();
  // A mark already on this node would stop MarkLayoutPending here, so it is taken off and set
  // again to reach the new ancestors.
  RaiseLayoutPending();
  w.RefreshActive(go);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  localEuler_ = q.EulerAngles();
}
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
// World rotation is parent times local, so the parent's inverse has to be applied from the left.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

// Keeps the degrees as given, so 370 reads back as 370, whereas SetLocalRotation derives them from
// the quaternion.
void Transform::SetLocalEulerAngles(Vector3 degrees) {
  localEuler_ = degrees;
  localRotation_ = Quaternion::Euler(degrees);
}
Vector3 Transform::eulerAngles() const { return rotation().EulerAngles(); }
void Transform::SetEulerAngles(Vector3 degrees) {
  if (!parent_)
    SetLocalEulerAngles(degrees);
  else
    SetRotation(Quaternion::Euler(degrees));
}

// A plain product per axis that leaves rotation out, so it is only approximate when a turned node
// sits under an unevenly scaled one.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

namespace {
// Most nodes are neither turned nor scaled; skipping those steps gives the same numbers.
bool Unturned(const Quaternion& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1; }
bool Unscaled(const Vector3& s) { return s.x == 1 && s.y == 1 && s.z == 1; }
}  // namespace

// Scale, then rotation, then offset. With scale 2, no turn and the node at x = 10, a point at x =
// 1 becomes 2, then 12.
Vector3 Transform::ParentPoint(Vector3 p, Vector3 localPosition) const {
  if (!Unscaled(localScale_)) p = Vector3::Scale(localScale_, p);
  if (!Unturned(localRotation_)) p = localRotation_ * p;
  return localPosition + p;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const Transform* t = this; t; t = t->parent_) p = t->ParentPoint(p, t->localPosition_);
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // The recursion undoes the outermost level first and this node's own last, the reverse of
  // TransformPoint.
  return InverseParentPoint(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Undoes ParentPoint's steps in reverse order: 12 - 10 = 2, then 2 / 2 = 1. An axis scaled to 0
// has lost its coordinate and yields 0.
Vector3 Transform::InverseParentPoint(Vector3 p, Vector3 localPosition) const {
  Vector3 d = p - localPosition;
  if (!Unturned(localRotation_)) d = localRotation_.Inverse() * d;
  if (Unscaled(localScale_)) return d;
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

}  // namespace qv::platform
