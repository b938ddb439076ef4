/*
 * Turns the current values of animators into a tint, a sprite and a 2D affine change that drawing
 * applies on top of the stored transforms. Compose adds one object's animator to its parent's
 * look, and AnimatedLooks::Of recurses up to the root so that composition runs from the root
 * downwards. Between BeginFrame and EndFrame the results are kept per object in a map held by the
 * current engine; outside a frame they are worked out afresh on each call.
 */
#include "platform/render/AnimatedLook.h"

#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

namespace {
// The sprites named by sprite tracks, found once (missing art too: its placeholder is kept here).
struct TrackSprites {
  std::unordered_map<std::string, SpritePtr> found;
};
const SpritePtr& TrackSprite(const std::string& path) {
  auto& found = Engine::Current().Get<TrackSprites>().found;
  auto it = found.find(path);
  if (it == found.end()) it = found.emplace(path, Sprite::FindOrPlaceholder(path)).first;
  return it->second;
}
}  // namespace

// Moves the sprite's two scaled axes through the look and reads rotation and scale back from them.
// A placement cannot hold shear, so the new y scale is only the part of the moved y axis
// perpendicular to the moved x axis. A zero x scale leaves no angle to read, and the whole scale
// becomes zero.
void AnimatedLook::ApplyPlacement(Vector3& position, float& rotationZ, Vector2& scale) const {
  if (!moves) return;
  position = Apply(position);
  Vector2 x = ApplyDirection(RotateDegrees(Vector2(scale.x, 0), rotationZ));
  Vector2 y = ApplyDirection(RotateDegrees(Vector2(0, scale.y), rotationZ));
  float length = x.Magnitude();
  if (length <= 0) {
    scale = Vector2::Zero();
    return;
  }
  float angle = std::atan2(x.y, x.x) * Mathf::Rad2Deg;
  // With scale (-2, 1), no rotation and an identity matrix, the x axis points at 180 degrees;
  // adding 180 and negating the length gives 360 and -2, the same picture.
  if (scale.x < 0) {  // keep a mirrored sprite mirrored the same way
    angle += 180;
    length = -length;
  }
  Vector2 along = RotateDegrees(Vector2::Right(), angle);
  rotationZ = angle;
  scale = Vector2(length, along.x * y.y - along.y * y.x);
}

AnimatedLook AnimatedLook::Compose(const AnimatedLook& parent, const GameObject& object) {
  AnimatedLook look = parent;
  look.sprite = nullptr;  // a sprite track swaps the animator's own sprite only
  if (Animator::LiveCount() == 0) return look;
  const Animator* animator = object.GetComponent<Animator>();
  // Only IsAlive is asked, not whether the animator is enabled, so a disabled one still
  // contributes its last values.
  if (!animator || !animator->IsAlive()) return look;
  const AnimatedValues& v = animator->values();
  if (v.alpha) look.tint.a *= *v.alpha;
  if (v.color) look.tint = look.tint * *v.color;
  if (v.sprite) look.sprite = TrackSprite(*v.sprite);

  Vector2 s = v.scale.value_or(Vector2::One()), offset = v.offset.value_or(Vector2::Zero());
  float rotation = v.rotation.value_or(0.0f);
  if (s == Vector2::One() && offset == Vector2::Zero() && rotation == 0) return look;

  // The object's own change in world space: where three points of its own space land with the animated
  // transform, against where they stand with the stored one.
  const Transform& t = object.transform();
  const Transform* p = t.parent();
  Vector3 ls = t.localScale();
  // Order matters: scale in the object's own axes, then the animated turn, the stored rotation,
  // and the position plus offset in parent units. The parent's stored transform is used here
  // because its animated change is composed further down.
  auto placed = [&](Vector2 q) {
    Vector2 turned = RotateDegrees(Vector2(q.x * ls.x * s.x, q.y * ls.y * s.y), rotation);
    Vector3 local = t.localPosition() + Vector3(offset.x, offset.y, 0) + t.localRotation() * Vector3(turned);
    return p ? p->TransformPoint(local) : local;
  };
  Vector3 w0 = t.position(), w1 = t.TransformPoint(Vector3::Right()), w2 = t.TransformPoint(Vector3::Up());
  Vector3 u0 = placed(Vector2::Zero()), u1 = placed(Vector2::Right()), u2 = placed(Vector2::Up());
  float a = w1.x - w0.x, b = w2.x - w0.x, c = w1.y - w0.y, d = w2.y - w0.y;
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return look;  // a flattened object draws nothing to move
  float e = u1.x - u0.x, f = u2.x - u0.x, g = u1.y - u0.y, h = u2.y - u0.y;
  // Solves N * W = U, with the stored axes as columns of W and the animated ones as columns of U.
  // An unturned root at x = 3 with unit scale, animated to x scale 2, gives n00 = 2 and
  // translation 3 - 2 * 3 = -3, so x = 3 stays put and 4 goes to 5.
  float n00 = (e * d - f * c) / det, n01 = (f * a - e * b) / det;
  float n10 = (g * d - h * c) / det, n11 = (h * a - g * b) / det;
  Vector2 nt(u0.x - (n00 * w0.x + n01 * w0.y), u0.y - (n10 * w0.x + n11 * w0.y));

  // The parent's change applies after the object's own.
  if (!look.moves) {
    look.m00 = n00, look.m01 = n01, look.m10 = n10, look.m11 = n11;
    look.translation = nt;
  } else {
    // The copy is needed because the products below still read the old matrix after its entries
    // are overwritten.
    AnimatedLook outer = look;
    look.m00 = outer.m00 * n00 + outer.m01 * n10;
    look.m01 = outer.m00 * n01 + outer.m01 * n11;
    look.m10 = outer.m10 * n00 + outer.m11 * n10;
    look.m11 = outer.m10 * n01 + outer.m11 * n11;
    look.translation = outer.ApplyDirection(nt) + outer.translation;
  }
  look.moves = true;
  return look;
}

namespace AnimatedLooks {
namespace {
bool g_inFrame = false;
struct KeptLooks {
  std::unordered_map<const GameObject*, AnimatedLook> looks;
};
std::unordered_map<const GameObject*, AnimatedLook>& Kept() { return Engine::Current().Get<KeptLooks>().looks; }
const AnimatedLook& KeptLook(const GameObject& object) {
  auto& kept = Kept();
  if (auto it = kept.find(&object); it != kept.end()) return it->second;
  const Transform* parent = object.transform().parent();
  // The recursion inserts ancestors into the same map, so the entry is added only afterwards.
  // References to unordered_map elements survive rehashing, which keeps the returned one valid
  // until the map is cleared.
  AnimatedLook look = AnimatedLook::Compose(parent ? KeptLook(parent->gameObject()) : AnimatedLook{}, object);
  return kept.emplace(&object, std::move(look)).first->second;
}
AnimatedLook FreshLook(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return AnimatedLook::Compose(parent ? FreshLook(parent->gameObject()) : AnimatedLook{}, object);
}
}  // namespace

AnimatedLook Of(const GameObject& object) {
  if (Animator::LiveCount() == 0) return {};
  return g_inFrame ? KeptLook(object) : FreshLook(object);
}

// Clearing here drops stale looks, since an object's entry is not recomputed once made, even if
// its animator changes within the frame.
void BeginFrame() {
  Kept().clear();
  g_inFrame = true;
}

void EndFrame() {
  Kept().clear();
  g_inFrame = false;
}
}  // namespace AnimatedLooks

}  // namespace qv::platform
