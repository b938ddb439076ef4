#pragma once
// 2D physics as components: rigid bodies and box, circle and polygon colliders on scene objects, simulated by
// Box2D on every fixed step (the FixedStep stage of the frame loop). After each step the trigger enter, stay and
// exit and the collision enter callbacks go to the enabled components of the colliders' objects (and of the
// attached body's object when that is another one). A collider disabled or destroyed during the callbacks gets
// none of the remaining ones of that step, and no exit for the contacts it had.
//
// Positions are the scene's world units (100 px per unit on screen). A collider without a rigid body in its
// parents is static. Triggers need a rigid body on one side: static colliders among themselves report nothing;
// kinematic bodies report triggers with every other collider, but collide only with dynamic bodies.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv::platform {

class Collider2D;
class Rigidbody2D;
class GameObject;

namespace detail {
// A transform's world angle about Z, worked out again only when its world rotation changes: the physics step reads
// it for every body and every collider of its own each step, and most of them never turn.
class ZAngleMemo {
 public:
  float Of(const Transform& transform);

 private:
  Quaternion rotation_{std::numeric_limits<float>::quiet_NaN(), 0, 0, 0};
  float angle_ = 0;
};
}  // namespace detail

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other);

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Continuous collision for fast bodies (shots).
  void SetBullet(bool bullet);

  Vector2 position() const;
  float rotation() const;  // degrees
  // Moves the body (and its object) now.
  void SetPosition(Vector2 p);
  void AddForce(Vector2 force);
  void AddImpulse(Vector2 impulse);
  float mass() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Internal: the body while enabled.
  PhysicsBody* body() const { return body_; }

 private:
  friend struct Physics2DSystem;
  friend class Collider2D;
  // The body of an object put away (a pooled one) is kept, disabled with its colliders' shapes, and taken up
  // again when the object comes back, instead of being made anew on every activation.
  void Park();
  void Unpark();
  void ReleaseParked();
  PhysicsBody* parkedBody_ = nullptr;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  PhysicsBody* body_ = nullptr;
  Vector3 syncedPosition_;
  float syncedAngle_ = 0;
  detail::ZAngleMemo angle_;
};

class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The body the collider moves with (null for a static collider).
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the collider (empty while disabled).
  Rect bounds() const;
  bool OverlapPoint(Vector2 point) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Internal.
  PhysicsShape* shape() const { return shape_; }
  std::uint64_t attachSerial() const { return serial_; }
  // Builds the shape again (after a change of size, offset, layer or body).
  void Rebuild();

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other);
  // Adds the shape to body; `center` and `angle` place the collider in the body's frame; `scale` is the
  // collider object's world scale.
  virtual PhysicsShape* BuildShape(Physics2DWorld& world, PhysicsBody* body, Vector2 center, float angle, Vector2 scale,
                                   const Physics2DWorld::ShapeSettings& settings) = 0;

 private:
  friend struct Physics2DSystem;
  friend class Rigidbody2D;
  void Attach();
  void Detach();
  // Keeps the shape on its body, which is being put away with the object.
  void Park();
  void DropParked();

  bool isTrigger_ = false;
  Vector2 offset_;
  PhysicsShape* shape_ = nullptr;
  PhysicsBody* ownBody_ = nullptr;  // the static body of a collider without a rigid body
  Ref<Rigidbody2D> body_;
  std::uint64_t serial_ = 0;
  Vector3 syncedPosition_;
  float syncedAngle_ = 0;
  detail::ZAngleMemo angle_;
  // Where the shape sits in its body's frame; the shape kept on a put-away body.
  Vector2 placedCenter_, placedScale_;
  float placedAngle_ = 0;
  PhysicsShape* parkedShape_ = nullptr;
};

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  PhysicsShape* BuildShape(Physics2DWorld&, PhysicsBody*, Vector2, float, Vector2,
                           const Physics2DWorld::ShapeSettings&) override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  PhysicsShape* BuildShape(Physics2DWorld&, PhysicsBody*, Vector2, float, Vector2,
                           const Physics2DWorld::ShapeSettings&) override;

 private:
  float radius_ = 0.5f;
};

// A convex polygon of 3 to 8 points in the object's local space.
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D() = default;
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  PhysicsShape* BuildShape(Physics2DWorld&, PhysicsBody*, Vector2, float, Vector2,
                           const Physics2DWorld::ShapeSettings&) override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// What a collision enter tells the components of one side.
class Collision2D {
 public:
  Collider2D* collider = nullptr;       // the other side
  Collider2D* otherCollider = nullptr;  // this side
  Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
  Vector2 point;
  Vector2 normal;            // pointing from this side towards the other
  Vector2 relativeVelocity;  // the other side's velocity relative to this side

  GameObject* gameObject() const;
  Transform* transform() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

namespace Physics2D {
// Every layer but "Ignore Raycast" (2).
inline constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);

Vector2 gravity();
void SetGravity(Vector2 gravity);

// Whether colliders on the two layers pass through each other without any contact (false for every pair until
// set; both orders at once).
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);

// Whether queries report trigger colliders (true by default).
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// A collider at the point (a zero direction) or along the ray; a collider containing the origin is hit at 0.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                     std::uint32_t layerMask = DefaultRaycastLayers);
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                     float distance = std::numeric_limits<float>::infinity(),
                                     std::uint32_t layerMask = DefaultRaycastLayers);
Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = ~0u);
std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = ~0u);
Collider2D* OverlapBox(Vector2 center, Vector2 size, std::uint32_t layerMask = ~0u);
std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, std::uint32_t layerMask = ~0u);

// One physics step of `step` seconds with its callbacks (the FixedStep stage runs it with the fixed step).
void Simulate(float step);
// Installs the FixedStep stage (done by every body and collider when it wakes).
void InstallStage();

Physics2DWorld& World();
}  // namespace Physics2D

}  // namespace qv::platform
