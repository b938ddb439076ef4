/*
 * Keeps scene objects and the physics world in agreement and reports contacts to components.
 * Rigidbody2D and Collider2D keep their settings in fields and mirror them into a world body or
 * shape while enabled; each shape carries a pointer back to its collider, by which events and
 * queries find it. Simulate pushes moved transforms into the world, steps it, writes the body
 * poses back and only then runs the callbacks. When an object goes inactive, its body and shapes
 * are parked and taken up again on its return. Physics2DSystem holds the lists and scratch vectors
 * these paths share.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

namespace {

// Positive degrees turn counterclockwise: (1, 0) by 90 gives (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

// How far a collider may have moved on its body (units, degrees) for its kept shape to serve again.
constexpr float kPlacementTolerance = 1e-4f;
std::uint32_t LayerBit(const GameObject& object) {
  // The clamp keeps the shift defined: layer 40 shares bit 31, and a negative layer shares bit 0.
  return 1u << static_cast<unsigned>(std::clamp(object.layer(), 0, 31));
}

bool Near(Vector2 a, Vector2 b) {
  // A NaN fails both comparisons, so a placement that cannot be compared leads to a new shape
  // rather than a reused one.
  return std::fabs(a.x - b.x) < kPlacementTolerance && std::fabs(a.y - b.y) < kPlacementTolerance;
}

bool SameBits(const Quaternion& a, const Quaternion& b) {
  // bit_cast compiles only while Quaternion is trivially copyable and exactly four floats in size.
  return std::bit_cast<std::array<std::uint32_t, 4>>(a) == std::bit_cast<std::array<std::uint32_t, 4>>(b);
}

}  // namespace

// The memo starts out with a NaN rotation, so the first ordinary rotation misses and its angle is
// worked out.
float detail::ZAngleMemo::Of(const Transform& transform) {
  const Quaternion rotation = transform.rotation();
  // Bit for bit, so that a rotation read again gives the angle it gave before (-0 and NaN included).
  if (!SameBits(rotation, rotation_)) {
    rotation_ = rotation;
    angle_ = rotation.EulerAngles().z;
  }
  return angle_;
}

// The bodies and staticColliders lists hold raw pointers, so a component must take itself off them
// when its body goes; OnDisable and Detach do so.
struct Physics2DSystem {
  // Holds the enabled bodies. Every entry has a non-null body_, which the push and pull loops use
  // without a check.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> staticColliders;  // colliders with a body of their own
  // Starts at 1 because a serial of 0 marks a collider that is not attached.
  std::uint64_t nextSerial = 1;
  bool queriesHitTriggers = true;
  // Filled by the world's Step and read by Deliver right after it.
  std::vector<PhysicsContactEvent> events;
  // What Deliver works through, kept from step to step so that a step in flight allocates nothing.
  struct Pending {
    PhysicsContactEvent::Kind kind;
    // Refs rather than raw pointers, because a callback may destroy either collider before its
    // event is reached.
    Ref<Collider2D> a, b;
    // The serials at the time of the step. A collider detached and attached again during the
    // callbacks has a new one, so its old events no longer match.
    std::uint64_t serialA, serialB;
    Vector2 point, normal, relativeVelocity;
  };
  std::vector<Pending> pending;
  std::vector<GameObject*> targets;
  std::vector<Component*> found;
  std::vector<Ref<Component>> components;
  // Lists the bodies and colliders work through when they come and go (none of that calls back into the game).
  std::vector<Collider2D*> colliders, moved;
  std::vector<PhysicsShape*> shapes;

  static Physics2DSystem& Get() { return Engine::Current().Get<Physics2DSystem>(); }

  static Collider2D* ColliderOf(const PhysicsShape* shape) {
    // The cast from the untyped user pointer holds because Attach stores `this` there as a
    // Collider2D pointer.
    return static_cast<Collider2D*>(Physics2D::World().ShapeUser(shape));
  }

  static Rigidbody2D* NearestBody(const Collider2D& c) {
    // The walk starts at the collider's own object. A Rigidbody2D without a live body, being
    // disabled or parked, is passed over, so the collider rides the next one further up.
    for (const Transform* t = &c.transform(); t; t = t->parent())
      if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>())
        if (rb->body_) return rb;
    return nullptr;
  }

  // True while the collider still has the very attachment the event was recorded for: it exists,
  // was not rebuilt or parked since, and is enabled.
  static bool Live(const Ref<Collider2D>& ref, std::uint64_t serial) {
    Collider2D* c = ref.Get();
    return c && c->serial_ == serial && c->shape_ && c->isActiveAndEnabled();
  }

  void PushTransforms();
  void PullTransforms();
  void Deliver();
};

// ---- Rigidbody2D -------------------------------------------------------------------------------------------------

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      gravityScale_(other.gravityScale_),
      freezeRotation_(other.freezeRotation_),
      bullet_(other.bullet_) {}

// This setter and those below store the value first and pass it on only if there is a body. A
// change made while disabled or parked thus waits in the field until the body is next enabled.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (body_) Physics2D::World().SetBodyType(body_, type);
}
// The simulation changes the live value, so the field counts only without a body; it then holds
// the last value set or the one OnDisable saved.
Vector2 Rigidbody2D::velocity() const { return body_ ? Physics2D::World().Velocity(body_) : velocity_; }
void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  if (body_) Physics2D::World().SetVelocity(body_, v);
}
float Rigidbody2D::angularVelocity() const {
  return body_ ? Physics2D::World().AngularVelocity(body_) : angularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float dps) {
  angularVelocity_ = dps;
  if (body_) Physics2D::World().SetAngularVelocity(body_, dps);
}
void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) Physics2D::World().SetGravityScale(body_, scale);
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) Physics2D::World().SetFixedRotation(body_, freeze);
}
void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) Physics2D::World().SetBullet(body_, bullet);
}
Vector2 Rigidbody2D::position() const {
  return body_ ? Physics2D::World().Position(body_) : XY(transform().position());
}
float Rigidbody2D::rotation() const {
  return body_ ? Physics2D::World().AngleDegrees(body_) : transform().eulerAngles().z;
}
void Rigidbody2D::SetPosition(Vector2 p) {
  Vector3 cur = transform().position();
  transform().SetPosition({p.x, p.y, cur.z});
  if (body_) {
    Physics2D::World().SetTransform(body_, p, Physics2D::World().AngleDegrees(body_));
    // Read back from the transform instead of copied from p, since a position set through parents
    // may come back rounded. PushTransforms compares exactly and would otherwise take the
    // difference for a move.
    syncedPosition_ = transform().position();
  }
}
void Rigidbody2D::AddForce(Vector2 force) {
  // Without a body the force is dropped, not stored for later; impulses behave the same way.
  if (body_) Physics2D::World().AddForce(body_, force);
}
void Rigidbody2D::AddImpulse(Vector2 impulse) {
  if (body_) Physics2D::World().AddImpulse(body_, impulse);
}
float Rigidbody2D::mass() const { return body_ ? Physics2D::World().Mass(body_) : 0.0f; }

void Rigidbody2D::Awake() { Physics2D::InstallStage(); }

void Rigidbody2D::OnEnable() {
  Physics2D::InstallStage();
  auto& world = Physics2D::World();
  auto& system = Physics2DSystem::Get();
  // The synced pose must be set before Unpark, which places the kept body by it.
  syncedPosition_ = transform().position();
  syncedAngle_ = transform().eulerAngles().z;
  if (parkedBody_)
    Unpark();
  else
    body_ = world.CreateBody(bodyType_, XY(syncedPosition_), syncedAngle_, this);
  // Applied to a new and an unparked body alike, because the setters reached only the fields while
  // the body was away.
  world.SetVelocity(body_, velocity_);
  world.SetAngularVelocity(body_, angularVelocity_);
  world.SetGravityScale(body_, gravityScale_);
  world.SetFixedRotation(body_, freezeRotation_);
  world.SetBullet(body_, bullet_);
  system.bodies.push_back(this);
  // Colliders below that are already in the world move onto this body.
  gameObject().GetComponentsInChildren(system.colliders);
  // NearestBody finds this component only because body_ is set by now. Colliders not attached yet
  // are left out: they attach in their own OnEnable, and a shape they have parked stays available
  // for that.
  for (auto* c : system.colliders)
    if ((c->shape_ || c->ownBody_) && Physics2DSystem::NearestBody(*c) == this) c->Rebuild();
}

void Rigidbody2D::OnDisable() {
  if (!body_) return;
  auto& world = Physics2D::World();
  auto& system = Physics2DSystem::Get();
  // Saved while the body still exists, so that velocity() keeps answering and OnEnable can restore
  // the motion.
  velocity_ = world.Velocity(body_);
  angularVelocity_ = world.AngularVelocity(body_);
  std::erase(system.bodies, this);
  // An inactive object parks its body for the return. If only this component was disabled, the
  // object lives on and its colliders need another body, so the body is destroyed below.
  if (!gameObject().activeInHierarchy()) {
    Park();
    return;
  }
  auto& moved = system.moved;
  moved.clear();
  gameObject().GetComponentsInChildren(system.colliders, true);
  for (auto* c : system.colliders)
    if (c->shape_ && c->body_.Get() == this) {
      // Shapes are detached before the body is destroyed, so no collider is left holding a shape
      // of a body that is gone. Each is noted in moved, because Detach clears the link that
      // identified it.
      c->Detach();
      moved.push_back(c);
    }
  world.DestroyBody(body_);
  // Must be cleared before the loop below: Attach looks for the nearest live body and would
  // otherwise pick this one again.
  body_ = nullptr;
  // Colliders still enabled carry on without this body (static, or on a body further up).
  for (auto* c : moved)
    if (c->isActiveAndEnabled()) c->Attach();
}

// The one place that destroys a body still parked.
void Rigidbody2D::OnDestroy() { ReleaseParked(); }

void Rigidbody2D::Park() {
  // The object went inactive: so did every collider riding this body, which keep their shapes on it.
  auto& system = Physics2DSystem::Get();
  gameObject().GetComponentsInChildren(system.colliders, true);
  // Colliders whose own OnDisable ran first have already parked themselves and have no shape_, so
  // either order of disabling gives the same result.
  for (auto* c : system.colliders)
    if (c->shape_ && c->body_.Get() == this) c->Park();
  Physics2D::World().SetBodyEnabled(body_, false);
  // With body_ null, the accessors fall back to the fields and NearestBody passes this component
  // over.
  parkedBody_ = std::exchange(body_, nullptr);
}

void Rigidbody2D::Unpark() {
  auto& world = Physics2D::World();
  body_ = std::exchange(parkedBody_, nullptr);
  // The shapes of colliders that do not come back with the object go; the others are taken up by their colliders
  // as they are enabled.
  auto& shapes = Physics2DSystem::Get().shapes;
  // The shapes are copied into a list first, so DropParked can destroy some of them while the loop
  // runs.
  world.BodyShapes(body_, shapes);
  for (PhysicsShape* shape : shapes) {
    Collider2D* c = Physics2DSystem::ColliderOf(shape);
    if (c && (!c->enabled() || c->IsDestroying() || !c->gameObject().activeInHierarchy())) c->DropParked();
  }
  // The type may have been changed while parked, when SetBodyType had no body to pass it to.
  world.SetBodyType(body_, bodyType_);
  world.SetTransform(body_, XY(syncedPosition_), syncedAngle_);
  // Enabled last, once unwanted shapes are gone and the body stands at its new pose, so it does
  // not rejoin the world in its old state.
  world.SetBodyEnabled(body_, true);
}

void Rigidbody2D::ReleaseParked() {
  if (!parkedBody_) return;
  auto& world = Physics2D::World();
  auto& shapes = Physics2DSystem::Get().shapes;
  world.BodyShapes(parkedBody_, shapes);
  // Destroying the body takes its shapes along. Each collider must forget its parked shape first,
  // or its DropParked would later destroy that shape a second time.
  for (PhysicsShape* shape : shapes)
    if (Collider2D* c = Physics2DSystem::ColliderOf(shape); c && c->parkedShape_ == shape) c->parkedShape_ = nullptr;
  world.DestroyBody(std::exchange(parkedBody_, nullptr));
}

// ---- Collider2D --------------------------------------------------------------------------------------------------

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

// The trigger flag is handed over when a shape is built, so changing it means a new shape. That
// brings a new serial, and events still waiting in Deliver for the old shape are dropped.
void Collider2D::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  Rebuild();
}
void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  Rebuild();
}

// Also null while the collider is disabled or parked, even if a body sits above it.
Rigidbody2D* Collider2D::attachedRigidbody() const { return shape_ ? body_.Get() : nullptr; }

Rect Collider2D::bounds() const { return shape_ ? Physics2D::World().Bounds(shape_) : Rect{}; }

bool Collider2D::OverlapPoint(Vector2 point) const { return shape_ && Physics2D::World().OverlapPoint(shape_, point); }

void Collider2D::Awake() { Physics2D::InstallStage(); }
void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() {
  // Put away together with the body it rides: the body keeps the shape for the object's return.
  if (Rigidbody2D* rb = body_.Get();
      shape_ && rb && rb->body_ && !rb->gameObject().activeInHierarchy() && !gameObject().activeInHierarchy()) {
    Park();
    return;
  }
  // Also reached when the body was disabled first and has already parked this collider. shape_ is
  // null then, and Detach leaves parkedShape_ alone.
  Detach();
}
void Collider2D::OnDestroy() { DropParked(); }

void Collider2D::Rebuild() {
  DropParked();  // changed while put away: made anew on return
  // A collider that is not attached gets no shape here; its next Attach builds one from the
  // changed settings.
  if (!shape_ && !ownBody_) return;
  Detach();
  Attach();
}

void Collider2D::Park() {
  parkedShape_ = std::exchange(shape_, nullptr);
  body_.Reset();
  // Events recorded before the parking carry the old serial and so fail the Live check.
  serial_ = 0;
}

void Collider2D::DropParked() {
  if (parkedShape_) Physics2D::World().DestroyShape(std::exchange(parkedShape_, nullptr));
}

void Collider2D::Attach() {
  // Already attached: a second shape or static body would leave the first one without an owner.
  if (shape_ || ownBody_) return;
  Physics2D::InstallStage();
  auto& world = Physics2D::World();
  Transform& t = transform();
  // TransformPoint applies the scale, rotation and position of the object and its parents, so the
  // offset arrives in world space.
  Vector2 worldOffset = XY(t.TransformPoint(Vector3(offset_.x, offset_.y, 0)));
  float angle = t.eulerAngles().z;
  Vector3 s = t.lossyScale();
  // Sizes need positive factors. Mirroring still reaches the offset through worldOffset: an
  // unrotated object at the origin with scale x of -2 and offset x of 1 gets a center at x = -2
  // and a size factor of 2.
  Vector2 scale{std::fabs(s.x), std::fabs(s.y)};
  PhysicsBody* body = nullptr;
  Vector2 center;
  float localAngle = 0;
  Rigidbody2D* rb = Physics2DSystem::NearestBody(*this);
  if (rb) {
    body = rb->body_;
    float bodyAngle = world.AngleDegrees(body);
    // Brings the world point into the body's frame. With the body at (5, 0) turned by 90 and the
    // point at (5, 2), the difference (0, 2) turns back to (2, 0).
    center = Rotate(worldOffset - world.Position(body), -bodyAngle);
    // Not wrapped: 10 on a body at 350 gives -340, the same direction as 20. For the test below, a
    // different wrap costs a new shape but does not misplace one.
    localAngle = angle - bodyAngle;
    body_ = rb;
    // Back on the body it was put away with, at the same place on it: the kept shape serves again.
    if (parkedShape_ && world.ShapeBody(parkedShape_) == body && Near(center, placedCenter_) &&
        Near(scale, placedScale_) && std::fabs(localAngle - placedAngle_) < kPlacementTolerance) {
      shape_ = std::exchange(parkedShape_, nullptr);
      // The layer belongs to the object and can change without the collider being told, so it is
      // refreshed. Size, offset and trigger changes go through Rebuild, which drops the parked
      // shape.
      world.SetLayerBit(shape_, LayerBit(gameObject()));
      serial_ = Physics2DSystem::Get().nextSerial++;
      return;
    }
  }
  // A kept shape that no longer fits, or whose body is not the one found, goes before a new one is
  // built.
  DropParked();
  if (!rb) {
    syncedPosition_ = t.position();
    syncedAngle_ = angle;
    ownBody_ = world.CreateBody(RigidbodyType2D::Static, XY(syncedPosition_), angle, this);
    body = ownBody_;
    // The static body carries the whole rotation, so localAngle stays 0 and only the offset is
    // turned into the body's frame.
    center = Rotate(worldOffset - XY(syncedPosition_), -angle);
    body_ = nullptr;
    Physics2DSystem::Get().staticColliders.push_back(this);
  }
  Physics2DWorld::ShapeSettings settings;
  settings.isTrigger = isTrigger_;
  settings.layerBit = LayerBit(gameObject());
  settings.user = this;
  shape_ = BuildShape(world, body, center, localAngle, scale, settings);
  // Remembered so that a later Attach can tell whether the parked shape still sits where it
  // should.
  placedCenter_ = center;
  placedScale_ = scale;
  placedAngle_ = localAngle;
  serial_ = Physics2DSystem::Get().nextSerial++;
}

// Undoes Attach and can be called on a collider that is not attached. A parked shape is left
// alone, since only DropParked may destroy it.
void Collider2D::Detach() {
  auto& world = Physics2D::World();
  if (shape_) world.DestroyShape(shape_);
  shape_ = nullptr;
  // The static body goes after its shape. Leaving the collider in staticColliders would make
  // PushTransforms move a body that no longer exists.
  if (ownBody_) {
    world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    std::erase(Physics2DSystem::Get().staticColliders, this);
  }
  body_.Reset();
  serial_ = 0;
}

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  Rebuild();
}
PhysicsShape* BoxCollider2D::BuildShape(Physics2DWorld& world, PhysicsBody* body, Vector2 center, float angle,
                                        Vector2 scale, const Physics2DWorld::ShapeSettings& s) {
  // Each side scales on its own axis: size (1, 2) under scale (3, 1) becomes (3, 2).
  return world.AddBox(body, {size_.x * scale.x, size_.y * scale.y}, center, angle, s);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}
PhysicsShape* CircleCollider2D::BuildShape(Physics2DWorld& world, PhysicsBody* body, Vector2 center, float,
                                           Vector2 scale, const Physics2DWorld::ShapeSettings& s) {
  // A circle cannot stretch, so the larger scale counts: radius 0.5 under scale (1, 3) becomes
  // 1.5. The angle is unused because turning a circle changes nothing.
  return world.AddCircle(body, radius_ * std::max(scale.x, scale.y), center, s);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}
PhysicsShape* PolygonCollider2D::BuildShape(Physics2DWorld& world, PhysicsBody* body, Vector2 center, float angle,
                                            Vector2 scale, const Physics2DWorld::ShapeSettings& s) {
  std::vector<Vector2> placed;
  // Scale, then turn, then shift: point (0.5, 0.5) with scale (2, 2), angle 90 and center (1, 0)
  // goes to (1, 1), (-1, 1) and finally (0, 1). The points are then in the body's frame, so
  // AddPolygon needs no center or angle.
  for (Vector2 p : points_) placed.push_back(center + Rotate({p.x * scale.x, p.y * scale.y}, angle));
  return world.AddPolygon(body, placed, s);
}

GameObject* Collision2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

// ---- stepping ----------------------------------------------------------------------------------------------------

void Physics2DSystem::PushTransforms() {
  auto& world = Physics2D::World();
  for (auto* rb : bodies) {
    Vector3 p = rb->transform().position();
    float a = rb->angle_.Of(rb->transform());
    if (p != rb->syncedPosition_ || a != rb->syncedAngle_) {
      world.SetTransform(rb->body_, XY(p), a);
      rb->syncedPosition_ = p;
      rb->syncedAngle_ = a;
    }
  }
  // A static collider follows its object too: moving the object moves the collider's own body,
  // without a rebuild.
  for (auto* c : staticColliders) {
    Vector3 p = c->transform().position();
    float a = c->angle_.Of(c->transform());
    if (p != c->syncedPosition_ || a != c->syncedAngle_) {
      world.SetTransform(c->ownBody_, XY(p), a);
      c->syncedPosition_ = p;
      c->syncedAngle_ = a;
    }
  }
}

void Physics2DSystem::PullTransforms() {
  auto& world = Physics2D::World();
  for (auto* rb : bodies) {
    // The simulation does not move static bodies, so their objects keep the transform they have.
    if (world.BodyType(rb->body_) == RigidbodyType2D::Static) continue;
    Vector2 p = world.Position(rb->body_);
    float a = world.AngleDegrees(rb->body_);
    Transform& t = rb->transform();
    // Nothing moved the object since the transforms were pushed: it stands where it was synced.
    t.SetPosition({p.x, p.y, rb->syncedPosition_.z});
    // An unchanged angle is not written, which leaves the rotation bits as they were and lets
    // ZAngleMemo answer without working the angle out again.
    if (a != rb->syncedAngle_) {
      Vector3 e = t.eulerAngles();
      // Only the turn about Z comes from physics; the object keeps its tilt about X and Y.
      t.SetEulerAngles({e.x, e.y, a});
    }
    // Read back after the write, so that rounding through parents does not look like a move at the
    // next push.
    rb->syncedPosition_ = t.position();
    rb->syncedAngle_ = a;
  }
}

void Physics2DSystem::Deliver() {
  pending.clear();
  pending.reserve(events.size());
  // All events are copied with their serials before the first callback runs, because callbacks may
  // rebuild or destroy the shapes the events point to.
  for (const auto& e : events) {
    Collider2D* a = ColliderOf(e.a);
    Collider2D* b = ColliderOf(e.b);
    if (!a || !b) continue;
    pending.push_back({e.kind, a, b, a->serial_, b->serial_, e.point, e.normal, e.relativeVelocity});
  }
  using Kind = PhysicsContactEvent::Kind;
  for (const auto& p : pending) {
    // Side 0 tells a about b, side 1 tells b about a.
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider2D>& self = side == 0 ? p.a : p.b;
      const Ref<Collider2D>& other = side == 0 ? p.b : p.a;
      std::uint64_t selfSerial = side == 0 ? p.serialA : p.serialB;
      std::uint64_t otherSerial = side == 0 ? p.serialB : p.serialA;
      // Both colliders must still be live. If the callbacks of side 0 disabled either one, side 1
      // is not told.
      if (!Live(self, selfSerial) || !Live(other, otherSerial)) break;
      targets.clear();
      targets.push_back(&self->gameObject());
      // A body on a parent object is told as well. When it sits on the collider's own object it is
      // not added, so no component is called twice for one side.
      if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets.push_back(&rb->gameObject());
      Collision2D collision;
      if (p.kind == Kind::CollisionEnter) {
        collision.collider = other.Get();
        collision.otherCollider = self.Get();
        collision.rigidbody = other->attachedRigidbody();
        collision.point = p.point;
        // The event's normal points from a to b, so side b gets it reversed: a floor a sees (0, 1)
        // towards the ball, and the ball sees (0, -1) towards the floor. The relative velocity
        // flips likewise.
        collision.normal = side == 0 ? p.normal : -p.normal;
        collision.relativeVelocity = side == 0 ? p.relativeVelocity : -p.relativeVelocity;
      }
      bool stop = false;
      for (GameObject* target : targets) {
        target->GetAllComponents(found);
        components.clear();
        // Callbacks may destroy components further down the list; a Ref lets the loop notice that,
        // where the raw pointers in found would dangle.
        for (Component* c : found) components.emplace_back(c);
        for (const auto& ref : components) {
          // Checked again before every callback, since the one before may have disabled, destroyed
          // or rebuilt either collider. That ends this event for both sides, while later events
          // still get their turn.
          if (!Live(self, selfSerial) || !Live(other, otherSerial)) {
            stop = true;
            break;
          }
          Component* c = ref.Get();
          // A component that is gone or disabled is passed over, and the rest are still called.
          if (!c || !c->isActiveAndEnabled()) continue;
          switch (p.kind) {
            case Kind::TriggerEnter:
              c->OnTriggerEnter2D(*other.Get());
              break;
            case Kind::TriggerStay:
              c->OnTriggerStay2D(*other.Get());
              break;
            case Kind::TriggerExit:
              c->OnTriggerExit2D(*other.Get());
              break;
            case Kind::CollisionEnter:
              c->OnCollisionEnter2D(collision);
              break;
          }
        }
        if (stop) break;
      }
      if (stop) break;
    }
  }
}

namespace Physics2D {

Physics2DWorld& World() { return Engine::Current().Get<Physics2DWorld>(); }

Vector2 gravity() { return World().gravity(); }
void SetGravity(Vector2 g) { World().SetGravity(g); }
// The world stores whether layers meet, the opposite of ignoring, so the flag is negated here and
// in the getter.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore) { World().SetLayersMeet(layer1, layer2, !ignore); }
bool GetIgnoreLayerCollision(int layer1, int layer2) { return !World().LayersMeet(layer1, layer2); }
bool queriesHitTriggers() { return Physics2DSystem::Get().queriesHitTriggers; }
void SetQueriesHitTriggers(bool hit) { Physics2DSystem::Get().queriesHitTriggers = hit; }

namespace {
RaycastHit2D ToHit(const PhysicsRaycastHit& h) {
  // The values fill RaycastHit2D in the order of its members, so reordering that struct would
  // break this line.
  return {Physics2DSystem::ColliderOf(h.shape), h.point, h.normal, h.distance, h.fraction};
}
std::vector<Collider2D*> ToColliders(const std::vector<PhysicsShape*>& shapes) {
  std::vector<Collider2D*> out;
  for (auto* s : shapes)
    if (auto* c = Physics2DSystem::ColliderOf(s)) out.push_back(c);
  return out;
}
}  // namespace

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  auto hit = World().Raycast(origin, direction, distance, layerMask, queriesHitTriggers());
  // A miss gives a hit with a null collider, which tests as false.
  return hit ? ToHit(*hit) : RaycastHit2D{};
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  std::vector<RaycastHit2D> out;
  for (const auto& h : World().RaycastAll(origin, direction, distance, layerMask, queriesHitTriggers()))
    out.push_back(ToHit(h));
  return out;
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
  return ToColliders(World().OverlapPointAll(point, layerMask, queriesHitTriggers()));
}
Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  // The first in the world's own order, which is not chosen by depth or distance here.
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, std::uint32_t layerMask) {
  return ToColliders(World().OverlapBoxAll(center, size, layerMask, queriesHitTriggers()));
}
Collider2D* OverlapBox(Vector2 center, Vector2 size, std::uint32_t layerMask) {
  auto all = OverlapBoxAll(center, size, layerMask);
  return all.empty() ? nullptr : all.front();
}

// Deliver comes last so that callbacks see the poses after the step. What they move is picked up
// by the next push; pulling after them would overwrite it.
void Simulate(float step) {
  auto& system = Physics2DSystem::Get();
  system.PushTransforms();
  World().Step(step, system.events);
  system.PullTransforms();
  system.Deliver();
}

void InstallStage() {
  // The step length is read each time the hook runs, so a changed fixedDeltaTime counts from the
  // next step without installing again.
  PlayerLoop::SetStageHook(PlayerLoop::Stage::FixedStep, [] { Simulate(Time::fixedDeltaTime()); });
}

}  // namespace Physics2D

}  // namespace qv::platform
