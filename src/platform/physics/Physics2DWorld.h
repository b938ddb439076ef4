#pragma once
// The 2D physics world underneath the rigid-body and collider components: bodies and shapes on Box2D, stepped
// by the fixed step, with the contact events of each step and the point, ray and box queries. Box2D stays inside
// the .cpp; the handles here are opaque. World units are the scene's units (100 px per unit on screen).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"

namespace qv::platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

struct PhysicsBody;
struct PhysicsShape;

struct PhysicsContactEvent {
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  PhysicsShape* a = nullptr;
  PhysicsShape* b = nullptr;
  Vector2 point;             // collisions: a contact point in the world
  Vector2 normal;            // collisions: from a towards b
  Vector2 relativeVelocity;  // collisions: velocity of b relative to a
};

struct PhysicsRaycastHit {
  PhysicsShape* shape = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
};

class Physics2DWorld {
 public:
  // Trigger circles on dynamic bodies (shots, by the hundred) are kept out of Box2D's broad phase and tested by
  // the world itself, with the same events and query results; `crowdApart` false leaves every shape to Box2D.
  explicit Physics2DWorld(bool crowdApart = true);
  ~Physics2DWorld();
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  PhysicsBody* CreateBody(RigidbodyType2D type, Vector2 position, float angleDegrees, void* user);
  void DestroyBody(PhysicsBody* body);  // with its shapes, silently (no exit events)
  // A disabled body keeps its shapes but takes part in no contact, event or query; its trigger pairs end silently
  // (no exit). Enabled again, its overlaps begin anew: enters on the next step, at the place it has then.
  void SetBodyEnabled(PhysicsBody* body, bool enabled);
  bool BodyEnabled(const PhysicsBody* body) const;
  // The body's shapes (into a list the caller keeps, cleared first).
  void BodyShapes(const PhysicsBody* body, std::vector<PhysicsShape*>& out) const;
  void* BodyUser(const PhysicsBody* body) const;
  void SetBodyType(PhysicsBody* body, RigidbodyType2D type);
  RigidbodyType2D BodyType(const PhysicsBody* body) const;
  void SetTransform(PhysicsBody* body, Vector2 position, float angleDegrees);
  Vector2 Position(const PhysicsBody* body) const;
  float AngleDegrees(const PhysicsBody* body) const;
  void SetVelocity(PhysicsBody* body, Vector2 velocity);
  Vector2 Velocity(const PhysicsBody* body) const;
  void SetAngularVelocity(PhysicsBody* body, float degreesPerSecond);
  float AngularVelocity(const PhysicsBody* body) const;
  void SetGravityScale(PhysicsBody* body, float scale);
  float GravityScale(const PhysicsBody* body) const;
  void SetFixedRotation(PhysicsBody* body, bool fixed);
  void SetBullet(PhysicsBody* body, bool bullet);
  void SetAwake(PhysicsBody* body, bool awake);
  void AddForce(PhysicsBody* body, Vector2 force);
  void AddImpulse(PhysicsBody* body, Vector2 impulse);
  float Mass(const PhysicsBody* body) const;

  struct ShapeSettings {
    bool isTrigger = false;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;
    std::uint32_t layerBit = 1;
    void* user = nullptr;
  };
  // Shapes in the body's local frame.
  PhysicsShape* AddBox(PhysicsBody* body, Vector2 size, Vector2 offset, float angleDegrees, const ShapeSettings& s);
  PhysicsShape* AddCircle(PhysicsBody* body, float radius, Vector2 offset, const ShapeSettings& s);
  // A convex polygon of 3 to 8 points; null (with a warning) when Box2D cannot build it.
  PhysicsShape* AddPolygon(PhysicsBody* body, const std::vector<Vector2>& points, const ShapeSettings& s);
  // Removes a shape at once; it takes part in no further event or query, and no exit is reported for it.
  void DestroyShape(PhysicsShape* shape);
  void* ShapeUser(const PhysicsShape* shape) const;
  PhysicsBody* ShapeBody(const PhysicsShape* shape) const;
  void SetTrigger(PhysicsShape* shape, bool isTrigger);
  bool IsTrigger(const PhysicsShape* shape) const;
  void SetLayerBit(PhysicsShape* shape, std::uint32_t layerBit);
  // Whether shapes on the two layers (0..31) touch at all: no contact, trigger or collision between layers that
  // do not meet. Every pair meets until told otherwise; out-of-range layers are ignored.
  void SetLayersMeet(int layerA, int layerB, bool meet);
  bool LayersMeet(int layerA, int layerB) const;
  // World-space bounding box of the shape (without Box2D's skin).
  Rect Bounds(const PhysicsShape* shape) const;
  bool OverlapPoint(const PhysicsShape* shape, Vector2 point) const;

  // One fixed step. The events describe the contacts at the positions after the step, in a stable order:
  // enters, then stays (pairs that already touched before this step), then exits, each by pair (the shape made
  // first, then the other); collision enters among the enters.
  // Trigger pairs of a kinematic body with a static or kinematic one are reported too (Box2D itself only pairs
  // bodies when one is dynamic).
  void Step(float dt, std::vector<PhysicsContactEvent>& events);

  // Queries; triggers are included unless told otherwise. Results are in creation order of the shapes
  // (the ray: nearest first).
  std::vector<PhysicsShape*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = ~0u,
                                             bool hitTriggers = true) const;
  std::vector<PhysicsShape*> OverlapBoxAll(Vector2 center, Vector2 size, std::uint32_t layerMask = ~0u,
                                           bool hitTriggers = true) const;
  // A ray from origin; a shape containing the origin is hit at distance 0; a zero direction tests the origin only.
  std::optional<PhysicsRaycastHit> Raycast(Vector2 origin, Vector2 direction, float distance,
                                           std::uint32_t layerMask = ~0u, bool hitTriggers = true) const;
  std::vector<PhysicsRaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                            std::uint32_t layerMask = ~0u, bool hitTriggers = true) const;

  int bodyCount() const;
  int shapeCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv::platform
