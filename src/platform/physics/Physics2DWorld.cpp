#include "platform/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>

#include "platform/io/Log.h"

namespace qv::platform {

struct PhysicsBody {
  b2Body* body = nullptr;
  void* user = nullptr;
  std::uint64_t id = 0;
  PhysicsShape* crowd = nullptr;  // the first of its shapes kept out of Box2D (see PhysicsShape)
  bool rested = false;            // put to sleep by the step (see RestStillBodies)
};

// A shape lives in Box2D as a fixture, except a trigger circle on a dynamic body (a shot): hundreds of those fly
// at once and meet only a few zones, so Box2D's broad phase would spend each step finding them among one another.
// Such a shape of the crowd keeps its circle here; its body still moves in Box2D (with the mass the circle gives
// it), and the step tests its overlaps itself, the way Box2D would report them.
struct PhysicsShape {
  b2Fixture* fixture = nullptr;  // null for a shape of the crowd
  PhysicsBody* body = nullptr;
  void* user = nullptr;
  std::uint64_t id = 0;
  std::uint32_t layerBit = 1;
  // A shape of the crowd: its circle, what Box2D gets when the shape goes back to it, its body's next one and
  // its place in the world's list.
  b2CircleShape circle;
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;
  PhysicsShape* nextCrowd = nullptr;
  std::size_t crowdIndex = 0;
};

namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
float ToRadians(float degrees) { return degrees * Mathf::Deg2Rad; }
float ToDegrees(float radians) { return radians * Mathf::Rad2Deg; }

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

PhysicsShape* ShapeOf(const b2Fixture* fixture) {
  return reinterpret_cast<PhysicsShape*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

}  // namespace

struct Physics2DWorld::Impl : b2ContactListener, b2ContactFilter {
  b2World world{b2Vec2(0.0f, -9.81f)};
  // Per layer, the layers its shapes meet (all of them unless told otherwise; kept symmetric).
  std::array<std::uint32_t, 32> meets;
  using BodyMap = std::map<std::uint64_t, std::unique_ptr<PhysicsBody>>;
  using ShapeMap = std::map<std::uint64_t, std::unique_ptr<PhysicsShape>>;
  BodyMap bodies;
  ShapeMap shapes;  // by id: creation order
  std::uint64_t nextId = 1;
  // The entries of removed bodies and shapes, for the next ones (shots come and go all the time).
  std::vector<BodyMap::node_type> spareBodies;
  std::vector<ShapeMap::node_type> spareShapes;

  // A cleared record under a new id, an old one when there is one.
  template <class Map, class Record>
  static Record* NewRecord(Map& map, std::vector<typename Map::node_type>& spares, std::uint64_t id) {
    if (spares.empty()) return map.emplace(id, std::make_unique<Record>()).first->second.get();
    auto node = std::move(spares.back());
    spares.pop_back();
    *node.mapped() = Record{};
    node.key() = id;
    return map.insert(std::move(node)).position->second.get();
  }
  template <class Map>
  static void KeepRecord(Map& map, std::vector<typename Map::node_type>& spares, std::uint64_t id) {
    if (auto node = map.extract(id)) spares.push_back(std::move(node));
  }

  struct Touch {
    PhysicsShape* a;
    PhysicsShape* b;
    bool enteredThisStep;
    bool ownTest;  // a pair Box2D never makes contacts for (kinematic with kinematic or static): tested here
  };
  // The trigger pairs now overlapping, lower id first, in key order: a sorted list, so pairs that begin and end
  // every step (shots crossing each other) reuse its room instead of allocating.
  struct TouchList {
    using Entry = std::pair<PairKey, Touch>;
    std::vector<Entry> entries;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    std::vector<Entry>::iterator erase(std::vector<Entry>::iterator it) { return entries.erase(it); }
    std::pair<std::vector<Entry>::iterator, bool> emplace(const PairKey& key, Touch touch) {
      auto it = Find(key);
      if (it != entries.end() && it->first == key) return {it, false};
      return {entries.insert(it, Entry{key, touch}), true};
    }
    std::size_t erase(const PairKey& key) {
      auto it = Find(key);
      if (it == entries.end() || it->first != key) return 0;
      entries.erase(it);
      return 1;
    }
    template <class Predicate>
    friend std::size_t erase_if(TouchList& list, Predicate predicate) {
      return std::erase_if(list.entries, predicate);
    }

   private:
    std::vector<Entry>::iterator Find(const PairKey& key) {
      return std::lower_bound(entries.begin(), entries.end(), key,
                              [](const Entry& entry, const PairKey& k) { return entry.first < k; });
    }
  };
  TouchList touching;

  struct Logged {
    bool begin;
    bool sensor;
    PhysicsShape* a;
    PhysicsShape* b;
    Vector2 point, normal, relativeVelocity;
  };
  std::vector<Logged> log;
  bool inStep = false;
  // Kept from step to step so that a step allocates nothing while no pair begins or ends.
  std::vector<PhysicsContactEvent> enters, exits;
  using Overlap = std::pair<PairKey, std::pair<PhysicsShape*, PhysicsShape*>>;
  std::vector<Overlap> overlapping;  // sorted by key
  std::vector<b2Fixture*> queried;
  // The kinematic bodies, which the step tests for pairs Box2D does not make. Those pairs change only when a body
  // that is not dynamic moves, comes, goes or changes its shapes, or when the layers change: until then the pairs
  // found last serve again.
  std::vector<PhysicsBody*> kinematic;
  bool ownPairsStale = true;
  // Whether anything moved, came, went or changed since the crowd was tested after the last step (see
  // TestCrowdBeforeStep).
  bool crowdStale = true;
  // Whether the step may put still kinematic bodies to sleep (off for good once the game puts a body to sleep).
  bool restStill = true;

  // Whether trigger circles on dynamic bodies stay out of Box2D (see PhysicsShape); off, every shape is a fixture.
  bool crowdApart = true;
  std::vector<PhysicsShape*> crowd;  // the shapes of the crowd, in no order
  std::vector<Overlap> crowdBefore, crowdNow;
  std::vector<std::pair<PhysicsShape*, b2AABB>> crowdBoxes;
  std::vector<std::pair<b2Fixture*, b2AABB>> crowdTargets;
  std::vector<PhysicsShape*> massOrder, placing;

  explicit Impl(bool apart) : crowdApart(apart), restStill(apart) {
    meets.fill(~0u);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    // Sleeping bodies skip contact updates, which would hide a trigger moved away from a resting body.
    world.SetAllowSleeping(false);
  }

  static const PairKey& KeyOf(const PairKey& key) { return key; }
  template <class Entry>
  static const PairKey& KeyOf(const Entry& entry) {
    return entry.first;
  }

  static PairKey Key(PhysicsShape*& a, PhysicsShape*& b) {
    if (a->id > b->id) std::swap(a, b);
    return {a->id, b->id};
  }

  static Logged Record(b2Contact* contact, bool begin) {
    Logged l{};
    l.begin = begin;
    l.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    l.a = ShapeOf(contact->GetFixtureA());
    l.b = ShapeOf(contact->GetFixtureB());
    return l;
  }

  void BeginContact(b2Contact* contact) override {
    if (!inStep) return;
    Logged l = Record(contact, true);
    if (!l.sensor) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      l.point = contact->GetManifold()->pointCount > 0 ? FromB2(m.points[0]) : Vector2();
      l.normal = FromB2(m.normal);
      b2Body* ba = contact->GetFixtureA()->GetBody();
      b2Body* bb = contact->GetFixtureB()->GetBody();
      l.relativeVelocity = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    }
    log.push_back(l);
  }

  void EndContact(b2Contact* contact) override {
    if (inStep) log.push_back(Record(contact, false));
  }

  // Box2D makes contacts only when one body is dynamic; a kinematic body's triggers still overlap static and
  // kinematic colliders, so those pairs are tested here after each step.
  std::uint32_t LayersMetBy(const PhysicsShape* s) const {
    return meets[static_cast<std::size_t>(std::countr_zero(s->layerBit)) & 31u];
  }
  bool Meet(const PhysicsShape* a, const PhysicsShape* b) const { return (LayersMetBy(a) & b->layerBit) != 0; }
  // Box2D asks before it makes a contact for two shapes whose boxes meet.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return Meet(ShapeOf(a), ShapeOf(b)) && b2ContactFilter::ShouldCollide(a, b);
  }

  static bool Moving(const b2Body* body) {
    const b2Vec2 v = body->GetLinearVelocity();
    return v.x != 0.0f || v.y != 0.0f || body->GetAngularVelocity() != 0.0f;
  }
  static bool Dynamic(const PhysicsBody* body) { return body->body->GetType() == b2_dynamicBody; }
  // A body was placed, came, went or changed its shapes: the pairs of the crowd and (for a body that is not
  // dynamic) the kinematic pairs are looked for again.
  void ChangedBy(const PhysicsBody* body) {
    crowdStale = true;
    if (!Dynamic(body)) ownPairsStale = true;
  }
  void ChangedAll() { crowdStale = ownPairsStale = true; }

  // The pairs of a kinematic body's shape with a static or kinematic one (a trigger on either side), by key.
  void FindOwnPairs(std::vector<Overlap>& now) {
    struct Query : b2QueryCallback {
      const Impl* impl;
      b2Fixture* self;
      std::vector<b2Fixture*>* found;
      bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody() != self->GetBody() && f->GetBody()->GetType() != b2_dynamicBody &&
            (f->IsSensor() || self->IsSensor()) && impl->Meet(ShapeOf(self), ShapeOf(f)))
          found->push_back(f);
        return true;
      }
    };
    now.clear();
    for (const PhysicsBody* body : kinematic) {
      if (!body->body->IsEnabled()) continue;
      for (b2Fixture* f = body->body->GetFixtureList(); f; f = f->GetNext()) {
        queried.clear();
        Query q;
        q.impl = this;
        q.self = f;
        q.found = &queried;
        world.QueryAABB(&q, f->GetAABB(0));
        for (b2Fixture* g : queried) {
          if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                             g->GetBody()->GetTransform()))
            continue;
          PhysicsShape* a = ShapeOf(f);
          PhysicsShape* b = ShapeOf(g);
          PairKey key = Key(a, b);
          now.push_back({key, std::make_pair(a, b)});
        }
      }
    }
    // In key order with one entry per pair, as the pairs are entered below.
    std::sort(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    now.erase(std::unique(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
              now.end());
  }

  void TestKinematicTriggers(std::vector<PhysicsContactEvent>& enters, std::vector<PhysicsContactEvent>& exits) {
    auto& now = overlapping;
    // A kinematic body with a velocity has just been moved by Box2D.
    for (const PhysicsBody* body : kinematic)
      if (body->body->IsEnabled() && Moving(body->body)) ownPairsStale = true;
    // The plain world (without shortcuts) looks every step.
    if (ownPairsStale || !crowdApart) FindOwnPairs(now);
    ownPairsStale = false;
    const auto inNow = [&now](const PairKey& key) {
      return std::binary_search(now.begin(), now.end(), key,
                                [](const auto& x, const auto& y) { return KeyOf(x) < KeyOf(y); });
    };
    // Pairs forgotten since (a body disabled or turned, a shape rebuilt) are still in `now`: they enter again.
    for (auto it = touching.begin(); it != touching.end();) {
      if (it->second.ownTest && !inNow(it->first)) {
        exits.push_back({PhysicsContactEvent::Kind::TriggerExit, it->second.a, it->second.b, {}, {}, {}});
        it = touching.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [key, pair] : now) {
      if (touching.emplace(key, Touch{pair.first, pair.second, true, true}).second)
        enters.push_back({PhysicsContactEvent::Kind::TriggerEnter, pair.first, pair.second, {}, {}, {}});
    }
  }

  // Box2D solves every awake body on each step, each on its own when nothing holds it to another. A kinematic
  // body without a velocity does not move, and with triggers only it never joins another body's island, so it
  // sleeps through the step: its place, its contacts (updated from the awake side) and its events stay the
  // same. Setting a velocity wakes it (Box2D does); so does a solid shape added to it (here, before anything
  // can touch the shape), as a body with solid shapes is solved with whatever touches them.
  void RestStillBodies() {
    if (!restStill) return;
    for (PhysicsBody* body : kinematic) {
      b2Body* b = body->body;
      bool still = !Moving(b);
      for (const b2Fixture* f = b->GetFixtureList(); f && still; f = f->GetNext()) still = f->IsSensor();
      if (still) {
        if (b->IsAwake()) b->SetAwake(false);
        body->rested = true;
      } else if (body->rested) {
        if (!b->IsAwake()) b->SetAwake(true);
        body->rested = false;
      }
    }
  }
  void WakeRested() {
    for (PhysicsBody* body : kinematic) {
      if (body->rested && !body->body->IsAwake()) body->body->SetAwake(true);
      body->rested = false;
    }
  }

  static const b2Shape* Geometry(const PhysicsShape* s) { return s->fixture ? s->fixture->GetShape() : &s->circle; }
  static bool Sensor(const PhysicsShape* s) { return !s->fixture || s->fixture->IsSensor(); }
  static bool InCrowd(const PhysicsShape* s) { return s->fixture == nullptr; }

  bool BelongsToCrowd(const PhysicsBody* body, bool sensor, b2Shape::Type type) const {
    return crowdApart && sensor && type == b2Shape::e_circle && body->body->GetType() == b2_dynamicBody;
  }

  // The pairs of the crowd that overlap now, by key, as Box2D's contacts would find them: with the shapes in the
  // tree (of another body, on a layer that meets), and with one another where their layers meet.
  void CrowdOverlaps(std::vector<Overlap>& out) {
    out.clear();
    // Where the crowd is and on which layers: one query of the tree gives every shape that any of it can meet
    // (a few zones), each then tested against each shape of the crowd by its box first.
    crowdBoxes.clear();
    std::uint32_t layers = 0;
    b2AABB span;
    for (PhysicsShape* s : crowd) {
      const b2Body* body = s->body->body;
      if (!body->IsEnabled()) continue;
      b2AABB box;
      s->circle.ComputeAABB(&box, body->GetTransform(), 0);
      box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
      box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
      if (crowdBoxes.empty()) span = box;
      span.Combine(box);
      layers |= s->layerBit;
      crowdBoxes.push_back({s, box});
    }
    if (crowdBoxes.empty()) return;
    struct Query : b2QueryCallback {
      const Impl* impl;
      std::uint32_t layers;
      std::vector<std::pair<b2Fixture*, b2AABB>>* found;
      bool ReportFixture(b2Fixture* f) override {
        if ((impl->LayersMetBy(ShapeOf(f)) & layers) == 0) return true;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        found->push_back({f, box});
        return true;
      }
    };
    Query q;
    q.impl = this;
    q.layers = layers;
    q.found = &crowdTargets;
    crowdTargets.clear();
    world.QueryAABB(&q, span);
    for (const auto& [s, box] : crowdBoxes) {
      const b2Body* body = s->body->body;
      for (const auto& [f, fbox] : crowdTargets) {
        if (!b2TestOverlap(box, fbox) || f->GetBody() == body || !Meet(s, ShapeOf(f))) continue;
        // Box2D's contact of a polygon and a circle tests the polygon first; two circles test alike either way.
        if (!b2TestOverlap(f->GetShape(), 0, &s->circle, 0, f->GetBody()->GetTransform(), body->GetTransform()))
          continue;
        PhysicsShape* a = ShapeOf(f);
        PhysicsShape* b = s;
        const PairKey key = Key(a, b);
        out.push_back({key, {a, b}});
      }
    }
    if (CrowdMeetsItself(layers)) {
      for (std::size_t i = 0; i < crowd.size(); ++i) {
        for (std::size_t j = i + 1; j < crowd.size(); ++j) {
          PhysicsShape* a = crowd[i];
          PhysicsShape* b = crowd[j];
          const b2Body* ba = a->body->body;
          const b2Body* bb = b->body->body;
          if (ba == bb || !ba->IsEnabled() || !bb->IsEnabled() || !Meet(a, b)) continue;
          if (!b2TestOverlap(&a->circle, 0, &b->circle, 0, ba->GetTransform(), bb->GetTransform())) continue;
          const PairKey key = Key(a, b);
          out.push_back({key, {a, b}});
        }
      }
    }
    std::sort(out.begin(), out.end(), [](const Overlap& x, const Overlap& y) { return x.first < y.first; });
  }

  bool CrowdMeetsItself(std::uint32_t layers) const {
    for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1)
      if ((meets[static_cast<std::size_t>(std::countr_zero(rest))] & layers) != 0) return true;
    return false;
  }

  // What Box2D's listener would have been told for the pairs of the crowd going from `before` to `now` (both by
  // key): a begin for each new pair, an end for each gone one.
  void LogCrowdChanges(const std::vector<Overlap>& before, const std::vector<Overlap>& now) {
    auto b = before.begin();
    auto n = now.begin();
    while (b != before.end() || n != now.end()) {
      if (n == now.end() || (b != before.end() && b->first < n->first)) {
        log.push_back({false, true, b->second.first, b->second.second, {}, {}, {}});
        ++b;
      } else if (b == before.end() || n->first < b->first) {
        log.push_back({true, true, n->second.first, n->second.second, {}, {}, {}});
        ++n;
      } else {
        ++b, ++n;
      }
    }
  }

  // Box2D tests the contacts at the start of a step (where the game has put the bodies) and again after the
  // step of zero time that follows (where the step has moved them): the crowd is tested at the same two times.
  void TestCrowdBeforeStep() {
    // Nothing was placed, made, removed or changed since the test after the last step, which left `touching` as
    // it found the pairs: the test would find them again.
    if (!crowdStale) return;
    crowdBefore.clear();
    for (const auto& [key, touch] : touching)
      if (InCrowd(touch.a) || InCrowd(touch.b)) crowdBefore.push_back({key, {touch.a, touch.b}});
    if (crowd.empty() && crowdBefore.empty()) {
      crowdNow.clear();
      return;
    }
    CrowdOverlaps(crowdNow);
    LogCrowdChanges(crowdBefore, crowdNow);
  }
  void TestCrowdAfterStep() {
    if (crowd.empty() && crowdNow.empty()) return;
    std::swap(crowdBefore, crowdNow);
    CrowdOverlaps(crowdNow);
    LogCrowdChanges(crowdBefore, crowdNow);
  }

  b2Fixture* CreateFixture(PhysicsShape* shape, const b2Shape& geometry, bool sensor) {
    b2FixtureDef def;
    def.shape = &geometry;
    def.isSensor = sensor;
    def.density = shape->density;
    def.friction = shape->friction;
    def.restitution = shape->bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(shape);
    return shape->body->body->CreateFixture(&def);
  }

  void JoinCrowd(PhysicsShape* s) {
    s->crowdIndex = crowd.size();
    crowd.push_back(s);
    s->nextCrowd = s->body->crowd;
    s->body->crowd = s;
  }

  void LeaveCrowd(PhysicsShape* s) {
    PhysicsShape* last = crowd.back();
    crowd[s->crowdIndex] = last;
    last->crowdIndex = s->crowdIndex;
    crowd.pop_back();
    for (PhysicsShape** link = &s->body->crowd; *link; link = &(*link)->nextCrowd) {
      if (*link == s) {
        *link = s->nextCrowd;
        break;
      }
    }
    s->nextCrowd = nullptr;
  }

  // Moves the shape into the crowd or back into Box2D when its body's type or its trigger flag says so; the
  // pairs it touched start over.
  void Place(PhysicsShape* s, bool sensor) {
    ChangedBy(s->body);
    const bool belongs = BelongsToCrowd(s->body, sensor, Geometry(s)->GetType());
    if (InCrowd(s) == belongs) {
      if (s->fixture) s->fixture->SetSensor(sensor);
      return;
    }
    ForgetShape(s);
    if (belongs) {
      s->circle = *static_cast<const b2CircleShape*>(s->fixture->GetShape());
      s->body->body->DestroyFixture(s->fixture);
      s->fixture = nullptr;
      JoinCrowd(s);
    } else {
      LeaveCrowd(s);
      s->fixture = CreateFixture(s, s->circle, sensor);
    }
    UpdateMass(s->body);
  }

  // Whether Box2D lists the body's fixtures newest first, as it does unless one came back from the crowd.
  static bool NewestFirst(const PhysicsBody* body) {
    const b2Fixture* f = body->body->GetFixtureList();
    for (; f && f->GetNext(); f = f->GetNext())
      if (ShapeOf(f)->id < ShapeOf(f->GetNext())->id) return false;
    return true;
  }

  // Box2D works a body's mass out of its fixtures; a body with shapes of the crowd is given the mass of all its
  // shapes, summed the way Box2D sums them (newest shape first), so that it moves exactly as it would.
  void UpdateMass(PhysicsBody* body) {
    if (body->body->GetType() != b2_dynamicBody) return;
    if (!body->crowd && NewestFirst(body)) {
      body->body->ResetMassData();  // its last shape of the crowd may just have gone
      return;
    }
    massOrder.clear();
    for (b2Fixture* f = body->body->GetFixtureList(); f; f = f->GetNext()) massOrder.push_back(ShapeOf(f));
    for (PhysicsShape* s = body->crowd; s; s = s->nextCrowd) massOrder.push_back(s);
    std::sort(massOrder.begin(), massOrder.end(), [](const auto* a, const auto* b) { return a->id > b->id; });
    b2MassData total;
    total.mass = 0;
    total.center.SetZero();
    total.I = 0;
    for (const PhysicsShape* s : massOrder) {
      const float density = s->fixture ? s->fixture->GetDensity() : s->density;
      if (density == 0.0f) continue;
      b2MassData one;
      Geometry(s)->ComputeMass(&one, density);
      total.mass += one.mass;
      total.center += one.mass * one.center;
      total.I += one.I;
    }
    if (!(total.mass > 0.0f)) {
      body->body->ResetMassData();  // no mass at all, which Box2D keeps (where it would make a given one 1)
      return;
    }
    total.center *= 1.0f / total.mass;
    body->body->SetMassData(&total);
  }

  void ForgetBody(const PhysicsBody* body) {
    erase_if(touching, [&](const auto& kv) { return kv.second.a->body == body || kv.second.b->body == body; });
  }

  void ForgetShape(const PhysicsShape* shape) {
    erase_if(touching, [&](const auto& kv) { return kv.second.a == shape || kv.second.b == shape; });
  }

  PhysicsShape* AddFixture(PhysicsBody* body, const b2Shape& shape, const ShapeSettings& s) {
    const std::uint64_t id = nextId++;
    PhysicsShape* out = NewRecord<ShapeMap, PhysicsShape>(shapes, spareShapes, id);
    out->body = body;
    out->user = s.user;
    out->id = id;
    out->layerBit = s.layerBit;
    out->density = s.density;
    out->friction = s.friction;
    out->bounciness = s.bounciness;
    ChangedBy(body);
    if (BelongsToCrowd(body, s.isTrigger, shape.GetType())) {
      out->circle = static_cast<const b2CircleShape&>(shape);
      JoinCrowd(out);
    } else {
      out->fixture = CreateFixture(out, shape, s.isTrigger);
    }
    UpdateMass(body);
    return out;
  }

  bool Accepts(const PhysicsShape* s, std::uint32_t mask, bool hitTriggers) const {
    return (s->layerBit & mask) != 0 && (hitTriggers || !Sensor(s));
  }

  // The enabled shapes of the crowd, for the queries (Box2D's tree holds only the others).
  template <class Visit>
  void ForEachCrowdShape(Visit visit) const {
    for (PhysicsShape* s : crowd)
      if (s->body->body->IsEnabled()) visit(s, s->body->body->GetTransform());
  }
};

Physics2DWorld::Physics2DWorld(bool crowdApart) : impl_(std::make_unique<Impl>(crowdApart)) {}
Physics2DWorld::~Physics2DWorld() { impl_->world.SetContactListener(nullptr); }

Vector2 Physics2DWorld::gravity() const { return FromB2(impl_->world.GetGravity()); }
void Physics2DWorld::SetGravity(Vector2 g) { impl_->world.SetGravity(ToB2(g)); }

PhysicsBody* Physics2DWorld::CreateBody(RigidbodyType2D type, Vector2 position, float angleDegrees, void* user) {
  const std::uint64_t id = impl_->nextId++;
  PhysicsBody* out = Impl::NewRecord<Impl::BodyMap, PhysicsBody>(impl_->bodies, impl_->spareBodies, id);
  out->user = user;
  out->id = id;
  b2BodyDef def;
  def.type = ToB2(type);
  def.position = ToB2(position);
  def.angle = ToRadians(angleDegrees);
  def.userData.pointer = reinterpret_cast<uintptr_t>(out);
  out->body = impl_->world.CreateBody(&def);
  if (type == RigidbodyType2D::Kinematic) impl_->kinematic.push_back(out);
  impl_->ChangedBy(out);
  return out;
}

void Physics2DWorld::DestroyBody(PhysicsBody* body) {
  if (!body) return;
  for (b2Fixture* f = body->body->GetFixtureList(); f;) {
    b2Fixture* next = f->GetNext();
    DestroyShape(ShapeOf(f));
    f = next;
  }
  while (body->crowd) DestroyShape(body->crowd);
  impl_->ChangedBy(body);
  if (body->body->GetType() == b2_kinematicBody) std::erase(impl_->kinematic, body);
  impl_->world.DestroyBody(body->body);
  Impl::KeepRecord(impl_->bodies, impl_->spareBodies, body->id);
}

void Physics2DWorld::SetBodyEnabled(PhysicsBody* body, bool enabled) {
  if (!body || body->body->IsEnabled() == enabled) return;
  impl_->ChangedBy(body);
  if (!enabled) {
    impl_->ForgetBody(body);
    std::erase_if(impl_->log, [&](const Impl::Logged& l) { return l.a->body == body || l.b->body == body; });
  }
  body->body->SetEnabled(enabled);
}

bool Physics2DWorld::BodyEnabled(const PhysicsBody* body) const { return body && body->body->IsEnabled(); }

void Physics2DWorld::BodyShapes(const PhysicsBody* body, std::vector<PhysicsShape*>& out) const {
  out.clear();
  if (!body) return;
  for (const b2Fixture* f = body->body->GetFixtureList(); f; f = f->GetNext()) out.push_back(ShapeOf(f));
  for (PhysicsShape* s = body->crowd; s; s = s->nextCrowd) out.push_back(s);
  // Newest first, as Box2D lists the fixtures it made.
  if (out.size() > 1) std::sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->id > b->id; });
}

void* Physics2DWorld::BodyUser(const PhysicsBody* body) const { return body ? body->user : nullptr; }
void Physics2DWorld::SetBodyType(PhysicsBody* body, RigidbodyType2D type) {
  if (body->body->GetType() == ToB2(type)) return;
  impl_->ChangedAll();
  if (body->body->GetType() == b2_kinematicBody) std::erase(impl_->kinematic, body);
  if (type == RigidbodyType2D::Kinematic) impl_->kinematic.push_back(body);
  body->rested = false;  // Box2D wakes it
  // Box2D drops the body's contacts without telling the step; its overlaps start over (enter again).
  impl_->ForgetBody(body);
  body->body->SetType(ToB2(type));
  auto& shapes = impl_->placing;
  BodyShapes(body, shapes);
  for (PhysicsShape* s : shapes) impl_->Place(s, Impl::Sensor(s));
  impl_->UpdateMass(body);
}
RigidbodyType2D Physics2DWorld::BodyType(const PhysicsBody* body) const {
  switch (body->body->GetType()) {
    case b2_dynamicBody:
      return RigidbodyType2D::Dynamic;
    case b2_kinematicBody:
      return RigidbodyType2D::Kinematic;
    default:
      return RigidbodyType2D::Static;
  }
}
void Physics2DWorld::SetTransform(PhysicsBody* body, Vector2 position, float angleDegrees) {
  impl_->ChangedBy(body);
  body->body->SetTransform(ToB2(position), ToRadians(angleDegrees));
}
Vector2 Physics2DWorld::Position(const PhysicsBody* body) const { return FromB2(body->body->GetPosition()); }
float Physics2DWorld::AngleDegrees(const PhysicsBody* body) const { return ToDegrees(body->body->GetAngle()); }
void Physics2DWorld::SetVelocity(PhysicsBody* body, Vector2 v) { body->body->SetLinearVelocity(ToB2(v)); }
Vector2 Physics2DWorld::Velocity(const PhysicsBody* body) const { return FromB2(body->body->GetLinearVelocity()); }
void Physics2DWorld::SetAngularVelocity(PhysicsBody* body, float dps) {
  body->body->SetAngularVelocity(ToRadians(dps));
}
float Physics2DWorld::AngularVelocity(const PhysicsBody* body) const {
  return ToDegrees(body->body->GetAngularVelocity());
}
void Physics2DWorld::SetGravityScale(PhysicsBody* body, float scale) { body->body->SetGravityScale(scale); }
float Physics2DWorld::GravityScale(const PhysicsBody* body) const { return body->body->GetGravityScale(); }
void Physics2DWorld::SetFixedRotation(PhysicsBody* body, bool fixed) {
  body->body->SetFixedRotation(fixed);
  impl_->UpdateMass(body);
}
void Physics2DWorld::SetBullet(PhysicsBody* body, bool bullet) { body->body->SetBullet(bullet); }
void Physics2DWorld::SetAwake(PhysicsBody* body, bool awake) {
  if (!awake) {
    // The game's own sleeping bodies keep their contacts only with awake ones: the step leaves every body as
    // Box2D has it from now on.
    impl_->restStill = false;
    impl_->WakeRested();
  }
  body->body->SetAwake(awake);
}
void Physics2DWorld::AddForce(PhysicsBody* body, Vector2 f) { body->body->ApplyForceToCenter(ToB2(f), true); }
void Physics2DWorld::AddImpulse(PhysicsBody* body, Vector2 i) { body->body->ApplyLinearImpulseToCenter(ToB2(i), true); }
float Physics2DWorld::Mass(const PhysicsBody* body) const { return body->body->GetMass(); }

PhysicsShape* Physics2DWorld::AddBox(PhysicsBody* body, Vector2 size, Vector2 offset, float angleDegrees,
                                     const ShapeSettings& s) {
  b2PolygonShape box;
  float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop);
  float hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
  box.SetAsBox(hx, hy, ToB2(offset), ToRadians(angleDegrees));
  return impl_->AddFixture(body, box, s);
}

PhysicsShape* Physics2DWorld::AddCircle(PhysicsBody* body, float radius, Vector2 offset, const ShapeSettings& s) {
  b2CircleShape circle;
  circle.m_radius = std::max(std::fabs(radius), b2_linearSlop);
  circle.m_p = ToB2(offset);
  return impl_->AddFixture(body, circle, s);
}

PhysicsShape* Physics2DWorld::AddPolygon(PhysicsBody* body, const std::vector<Vector2>& points,
                                         const ShapeSettings& s) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    Log::Warning("Polygon collider needs 3 to {} points, got {}", b2_maxPolygonVertices, points.size());
    return nullptr;
  }
  std::vector<b2Vec2> vs;
  for (auto p : points) vs.push_back(ToB2(p));
  // Box2D builds the convex hull; refuse points too close together or on one line, which it cannot.
  float area = 0;
  for (std::size_t i = 0; i < vs.size(); ++i) {
    const b2Vec2& p = vs[i];
    const b2Vec2& q = vs[(i + 1) % vs.size()];
    area += b2Cross(p, q);
    for (std::size_t j = i + 1; j < vs.size(); ++j)
      if (b2DistanceSquared(p, vs[j]) < 0.25f * b2_linearSlop * b2_linearSlop) area = 0, j = vs.size(), i = vs.size();
  }
  if (std::fabs(area) * 0.5f < 1e-5f) {
    Log::Warning("Polygon collider points form no convex shape");
    return nullptr;
  }
  b2PolygonShape polygon;
  polygon.Set(vs.data(), static_cast<int32>(vs.size()));
  return impl_->AddFixture(body, polygon, s);
}

void Physics2DWorld::DestroyShape(PhysicsShape* shape) {
  if (!shape) return;
  impl_->ChangedBy(shape->body);
  impl_->ForgetShape(shape);
  std::erase_if(impl_->log, [&](const Impl::Logged& l) { return l.a == shape || l.b == shape; });
  if (shape->fixture) {
    shape->body->body->DestroyFixture(shape->fixture);
  } else {
    impl_->LeaveCrowd(shape);
  }
  impl_->UpdateMass(shape->body);
  Impl::KeepRecord(impl_->shapes, impl_->spareShapes, shape->id);
}

void* Physics2DWorld::ShapeUser(const PhysicsShape* shape) const { return shape ? shape->user : nullptr; }
PhysicsBody* Physics2DWorld::ShapeBody(const PhysicsShape* shape) const { return shape ? shape->body : nullptr; }
void Physics2DWorld::SetTrigger(PhysicsShape* shape, bool isTrigger) { impl_->Place(shape, isTrigger); }
bool Physics2DWorld::IsTrigger(const PhysicsShape* shape) const { return Impl::Sensor(shape); }
void Physics2DWorld::SetLayerBit(PhysicsShape* shape, std::uint32_t layerBit) {
  if (shape->layerBit == layerBit) return;
  shape->layerBit = layerBit;
  impl_->ChangedBy(shape->body);
  if (shape->fixture) shape->fixture->Refilter();
}

void Physics2DWorld::SetLayersMeet(int layerA, int layerB, bool meet) {
  auto& im = *impl_;
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31 || LayersMeet(layerA, layerB) == meet) return;
  const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
  im.ChangedAll();
  if (meet) {
    im.meets[a] |= 1u << b;
    im.meets[b] |= 1u << a;
  } else {
    im.meets[a] &= ~(1u << b);
    im.meets[b] &= ~(1u << a);
  }
  // Contacts made before are looked at again in the next step.
  for (auto& [id, shape] : im.shapes)
    if (shape->fixture) shape->fixture->Refilter();
}

bool Physics2DWorld::LayersMeet(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return (impl_->meets[static_cast<std::size_t>(layerA)] >> layerB & 1u) != 0;
}

Rect Physics2DWorld::Bounds(const PhysicsShape* shape) const {
  b2AABB box;
  const b2Shape* s = Impl::Geometry(shape);
  s->ComputeAABB(&box, shape->body->body->GetTransform(), 0);
  float skin = s->GetType() == b2Shape::e_polygon ? s->m_radius : 0.0f;
  return Rect{box.lowerBound.x + skin, box.lowerBound.y + skin, box.upperBound.x - box.lowerBound.x - 2 * skin,
              box.upperBound.y - box.lowerBound.y - 2 * skin};
}

bool Physics2DWorld::OverlapPoint(const PhysicsShape* shape, Vector2 point) const {
  return Impl::Geometry(shape)->TestPoint(shape->body->body->GetTransform(), ToB2(point));
}

void Physics2DWorld::Step(float dt, std::vector<PhysicsContactEvent>& events) {
  auto& im = *impl_;
  im.log.clear();
  for (auto& [key, touch] : im.touching) touch.enteredThisStep = false;
  im.TestCrowdBeforeStep();
  im.RestStillBodies();
  im.inStep = true;
  im.world.Step(dt, 8, 3);
  // A step of zero time updates the contacts to the new positions (Box2D otherwise reports them one step late).
  im.world.Step(0.0f, 8, 3);
  im.inStep = false;
  im.TestCrowdAfterStep();
  im.crowdStale = false;

  auto& enters = im.enters;
  auto& exits = im.exits;
  enters.clear();
  exits.clear();
  for (auto& l : im.log) {
    PhysicsShape* a = l.a;
    PhysicsShape* b = l.b;
    if (!l.sensor) {
      if (l.begin) {
        PhysicsContactEvent e;
        e.kind = PhysicsContactEvent::Kind::CollisionEnter;
        e.a = a;
        e.b = b;
        e.point = l.point;
        e.normal = l.normal;
        e.relativeVelocity = l.relativeVelocity;
        enters.push_back(e);
      }
      continue;
    }
    PairKey key = Impl::Key(a, b);
    if (l.begin) {
      if (im.touching.emplace(key, Impl::Touch{a, b, true, false}).second)
        enters.push_back({PhysicsContactEvent::Kind::TriggerEnter, a, b, {}, {}, {}});
    } else if (im.touching.erase(key) > 0) {
      exits.push_back({PhysicsContactEvent::Kind::TriggerExit, a, b, {}, {}, {}});
    }
  }
  im.log.clear();
  im.TestKinematicTriggers(enters, exits);
  // By pair, whoever found them (Box2D's own order follows its tree); a pair enters and exits at most once a step.
  const auto byPair = [](const PhysicsContactEvent& x, const PhysicsContactEvent& y) {
    return std::minmax(x.a->id, x.b->id) < std::minmax(y.a->id, y.b->id);
  };
  std::sort(enters.begin(), enters.end(), byPair);
  std::sort(exits.begin(), exits.end(), byPair);
  events.swap(enters);  // both lists keep their room
  enters.clear();
  for (auto& [key, touch] : im.touching)
    if (!touch.enteredThisStep)
      events.push_back({PhysicsContactEvent::Kind::TriggerStay, touch.a, touch.b, {}, {}, {}});
  events.insert(events.end(), exits.begin(), exits.end());
}

namespace {

struct PointQuery : b2QueryCallback {
  b2Vec2 point;
  std::vector<PhysicsShape*> found;
  bool ReportFixture(b2Fixture* f) override {
    if (f->TestPoint(point)) found.push_back(ShapeOf(f));
    return true;
  }
};

struct BoxQuery : b2QueryCallback {
  b2PolygonShape box;
  b2Transform xf;
  std::vector<PhysicsShape*> found;
  bool ReportFixture(b2Fixture* f) override {
    if (b2TestOverlap(&box, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) found.push_back(ShapeOf(f));
    return true;
  }
};

struct RayQuery : b2RayCastCallback {
  std::vector<PhysicsRaycastHit> hits;
  std::uint32_t mask;
  bool triggers;
  float length;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return Report(ShapeOf(f), point, normal, fraction);
  }
  float Report(PhysicsShape* s, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    if ((s->layerBit & mask) == 0 || (!triggers && Physics2DWorld::Impl::Sensor(s))) return -1;
    hits.push_back({s, FromB2(point), FromB2(normal), fraction * length, fraction});
    return 1;  // keep collecting
  }
};

void SortById(std::vector<PhysicsShape*>& shapes) {
  std::sort(shapes.begin(), shapes.end(), [](auto* a, auto* b) { return a->id < b->id; });
  shapes.erase(std::unique(shapes.begin(), shapes.end()), shapes.end());
}

}  // namespace

std::vector<PhysicsShape*> Physics2DWorld::OverlapPointAll(Vector2 point, std::uint32_t layerMask,
                                                           bool hitTriggers) const {
  PointQuery q;
  q.point = ToB2(point);
  b2AABB box;
  box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&q, box);
  impl_->ForEachCrowdShape([&](PhysicsShape* s, const b2Transform& xf) {
    if (s->circle.TestPoint(xf, q.point)) q.found.push_back(s);
  });
  std::erase_if(q.found, [&](PhysicsShape* s) { return !impl_->Accepts(s, layerMask, hitTriggers); });
  SortById(q.found);
  return q.found;
}

std::vector<PhysicsShape*> Physics2DWorld::OverlapBoxAll(Vector2 center, Vector2 size, std::uint32_t layerMask,
                                                         bool hitTriggers) const {
  BoxQuery q;
  q.box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
  q.box.m_radius = 0;
  q.xf.Set(ToB2(center), 0);
  b2AABB box;
  box.lowerBound = ToB2(center) - b2Vec2(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  box.upperBound = ToB2(center) + b2Vec2(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
  impl_->world.QueryAABB(&q, box);
  impl_->ForEachCrowdShape([&](PhysicsShape* s, const b2Transform& xf) {
    if (b2TestOverlap(&q.box, 0, &s->circle, 0, q.xf, xf)) q.found.push_back(s);
  });
  std::erase_if(q.found, [&](PhysicsShape* s) { return !impl_->Accepts(s, layerMask, hitTriggers); });
  SortById(q.found);
  return q.found;
}

std::vector<PhysicsRaycastHit> Physics2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                          std::uint32_t layerMask, bool hitTriggers) const {
  std::vector<PhysicsRaycastHit> out;
  Vector2 dir = direction.Normalized();
  for (PhysicsShape* s : OverlapPointAll(origin, layerMask, hitTriggers)) out.push_back({s, origin, -dir, 0, 0});
  if (dir == Vector2::Zero() || !(distance > 0)) return out;
  float length = std::isfinite(distance) ? distance : 1e6f;
  RayQuery q;
  q.mask = layerMask;
  q.triggers = hitTriggers;
  q.length = length;
  b2RayCastInput ray;
  ray.p1 = ToB2(origin);
  ray.p2 = ToB2(origin + dir * length);
  ray.maxFraction = 1;
  impl_->world.RayCast(&q, ray.p1, ray.p2);
  impl_->ForEachCrowdShape([&](PhysicsShape* s, const b2Transform& xf) {
    b2RayCastOutput hit;
    if (!s->circle.RayCast(&hit, ray, xf, 0)) return;
    // Where Box2D's world puts the point of a hit.
    q.Report(s, (1.0f - hit.fraction) * ray.p1 + hit.fraction * ray.p2, hit.normal, hit.fraction);
  });
  std::sort(q.hits.begin(), q.hits.end(), [](const auto& a, const auto& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.shape->id < b.shape->id;
  });
  for (auto& h : q.hits) {
    bool inside = std::any_of(out.begin(), out.end(), [&](const auto& o) { return o.shape == h.shape; });
    if (!inside) out.push_back(h);
  }
  return out;
}

std::optional<PhysicsRaycastHit> Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                         std::uint32_t layerMask, bool hitTriggers) const {
  auto all = RaycastAll(origin, direction, distance, layerMask, hitTriggers);
  if (all.empty()) return std::nullopt;
  return all.front();
}

int Physics2DWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int Physics2DWorld::shapeCount() const { return static_cast<int>(impl_->shapes.size()); }

}  // namespace qv::platform
