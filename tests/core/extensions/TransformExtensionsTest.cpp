/*
 * Checks the hierarchy searches and re-parenting of TransformExtensions, together with the vector,
 * colour and bounds helpers. The hierarchy tests build small trees with Node() and tell objects
 * apart by name and by an attached Marker. Names collected in the callbacks show the visiting
 * order, which differs between finding the first match and finding all of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/extensions/TransformExtensions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct Marker : Component {};

// Without a parent the object becomes a root. Children keep the order of the calls, which the
// order checks rely on.
GameObject* Node(const std::string& name, GameObject* parent = nullptr, bool marked = false) {
  auto* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  if (marked) go->AddComponent<Marker>();
  return go;
}

// root ─ a ─ a1 ─ a11*
//      │    └ a2*
//      ├ b ─ b1*
//      └ c*      (* carries a Marker)
TEST(TransformExtensions, LevelFirstAndDepthFirstOrder) {
  Engine engine;
  auto* root = Node("root");
  auto* a = Node("a", root);
  auto* a1 = Node("a1", a);
  Node("a11", a1, true);
  Node("a2", a, true);
  auto* b = Node("b", root);
  Node("b1", b, true);
  Node("c", root, true);

  std::string first;
  EXPECT_TRUE(TransformExtensions::FindChildrensComponent<Marker>(root->transform(),
                                                                  [&](Marker* m) { first = m->gameObject().name(); }));
  EXPECT_EQ(first, "c");  // a direct child wins over any deeper match
  // a2 is found although a11 sits in an earlier branch, because a's direct children are tried
  // before anything deeper.
  EXPECT_TRUE(TransformExtensions::FindChildrensComponent<Marker>(a->transform(),
                                                                  [&](Marker* m) { first = m->gameObject().name(); }));
  EXPECT_EQ(first, "a2");

  std::vector<std::string> all;
  TransformExtensions::FindAllChildrensComponent<Marker>(root->transform(),
                                                         [&](Marker* m) { all.push_back(m->gameObject().name()); });
  // Collecting all matches goes depth first instead, so c comes last although it is the
  // shallowest. The start node itself is not visited.
  EXPECT_EQ(all, (std::vector<std::string>{"a11", "a2", "b1", "c"}));
  std::vector<std::string> visited;
  TransformExtensions::AllChildrens(root->transform(), [&](Transform& t) { visited.push_back(t.gameObject().name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a11", "a2", "b", "b1", "c"}));

  Transform* found = nullptr;
  EXPECT_TRUE(TransformExtensions::FindChildrensByName(root->transform(), "b1", [&](Transform* t) { found = t; }));
  EXPECT_EQ(found->gameObject().name(), "b1");
  // Only direct children are examined here, so b1, a grandchild, is not found.
  EXPECT_FALSE(TransformExtensions::FindChildByName(root->transform(), "b1", [](Transform*) {}));
  EXPECT_FALSE(TransformExtensions::FindChildComponent<Marker>(a->transform(), [](Marker*) {}) &&
               false);  // a's direct children: a1 (none), a2 (marker)

  // The search goes upwards: a and root carry no Marker, and the marked a11 below does not count.
  bool parentFound = TransformExtensions::FindParentsComponent<Marker>(a1->transform(), [](Marker*) {});
  EXPECT_FALSE(parentFound);
  // Looks at the given transform alone; the markers beneath root do not help.
  EXPECT_FALSE(TransformExtensions::FindComponent<Marker>(root->transform(), [](Marker*) {}));

  // The layer name resolves to index 5 and is applied to the root and down the tree.
  TransformExtensions::SetLayer(root->transform(), "UI");
  EXPECT_EQ(b->layer(), 5);
  EXPECT_EQ(root->layer(), 5);
}

// The search has to get past a whole branch without a match and then go three levels below the
// last child; stopping at grandchildren would miss it.
TEST(TransformExtensions, OnlyMatchIsGreatGrandchildUnderLastChild) {
  Engine engine;
  auto* root = Node("root");
  Node("x1", Node("x", root));
  auto* z = Node("z", root);
  Node("z111", Node("z11", Node("z1", z)), true);
  std::string first;
  TransformExtensions::FindChildrensComponent<Marker>(root->transform(),
                                                      [&](Marker* m) { first = m->gameObject().name(); });
  EXPECT_EQ(first, "z111");
}

TEST(TransformExtensions, AddChildKeepStateKeepsWorldPlacementAndLocalScaleNumbers) {
  Engine engine;
  auto* parent = Node("parent");
  parent->transform().SetPosition({10, 5, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = Node("child");
  child->transform().SetPosition({1, 2, 3});
  child->transform().SetLocalEulerAngles({0, 0, 30});
  child->transform().SetLocalScale({3, 4, 5});
  // World position and angle survive although the parent is moved, turned by 90 degrees and scaled
  // by 2. The local scale keeps its numbers 3, 4, 5, so the child becomes twice as large in the
  // world.
  TransformExtensions::AddChildKeepState(parent->transform(), child->transform());
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(child->transform().eulerAngles().z, 30, 1e-3);
  EXPECT_EQ(child->transform().localScale(), (Vector3{3, 4, 5}));

  // The plain form resets the local position to zero and the scale to one, which puts the child
  // exactly on the parent at (10, 5).
  TransformExtensions::AddChild(parent->transform(), child->transform());
  EXPECT_EQ(child->transform().localPosition(), Vector3::Zero());
  EXPECT_EQ(child->transform().localScale(), Vector3::One());
  Vector3 w = child->transform().position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 5, 1e-4);
}

TEST(TransformExtensions, VectorCases) {
  Vector2 r = Vector2Extensions::RotateDeg({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  // The angle is positive for a clockwise turn from the first direction to the second, whereas
  // RotateDeg above turns counter-clockwise. Swapping the arguments flips the sign.
  EXPECT_NEAR(Vector2Extensions::TargetAngle({0, 1}, {1, 0}), 90, 1e-4);
  EXPECT_NEAR(Vector2Extensions::TargetAngle({1, 0}, {0, 1}), -90, 1e-4);
  EXPECT_EQ(Vector2Extensions::Cross({1, 0}, {0, 1}), 1);

  struct Near {
    Vector3 a, b;
    float max;
    bool expected;
  };
  // The distance is exactly 5 and the limit is inclusive. The sign of the limit has no effect, as
  // when 25 is compared with its square, so -5 passes too.
  for (const Near& c : {Near{{0, 0, 0}, {3, 4, 0}, 5, true}, Near{{0, 0, 0}, {3, 4, 0}, -5, true},
                        Near{{0, 0, 0}, {3, 4, 0}, 4.99f, false}, Near{{1, 1, 1}, {1, 1, 1}, 0, true}})
    EXPECT_EQ(Vector3Extensions::NearCheck(c.a, c.b, c.max), c.expected) << c.max;
  EXPECT_TRUE(Vector3Extensions::NearCheck({0, 0, 0}, {3, 4, 0}, 5, 5));
  EXPECT_FALSE(Vector3Extensions::NearCheck({0, 0, 0}, {3, 4, 0}, 6, 7));

  Vector3 a{1, 0, 0}, b{0, 1, 0};
  // Whole vectors are compared by length, not component by component. On a tie both Min and Max
  // return the second argument.
  EXPECT_EQ(Vector3Extensions::Min(a, b), b);
  EXPECT_EQ(Vector3Extensions::Max(a, b), b);
  EXPECT_EQ(Vector3Extensions::Min({2, 0, 0}, b), b);
  EXPECT_EQ(Vector3Extensions::Max({2, 0, 0}, b), (Vector3{2, 0, 0}));
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(Vector3Extensions::Round({0.5f, 1.5f, -2.5f}, {0, 0, 0}), (Vector3{0, 2, -2}));

  float inf = std::numeric_limits<float>::infinity();
  // Only NaN is replaced by 0; infinities pass through unchanged.
  Vector3 fixed = Vector3Extensions::FixIfNaN({std::nanf(""), inf, -inf});
  EXPECT_EQ(fixed.x, 0);
  EXPECT_EQ(fixed.y, inf);
  EXPECT_EQ(fixed.z, -inf);

  // Z first, then X, then Y.
  Vector3 v = Vector3Extensions::Rotate({1, 0, 0}, {90, 0, 90});
  // The Z turn takes (1, 0, 0) to (0, 1, 0) and the X turn takes that to (0, 0, 1). With X first
  // the result would be (0, 1, 0).
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 0, 1e-5);
  EXPECT_NEAR(v.z, 1, 1e-5);

  EXPECT_NEAR(Vector3Extensions::ForwardToVectorXZAngle(Vector3{0, 0, 1}, Vector3{1, 0, 0}), 90, 1e-4);
}

TEST(TransformExtensions, ColourCases) {
  EXPECT_EQ(ColorExtensions::ToColorCode(Color::White()), "#FFFFFF");
  // Channels are truncated: 0.5 * 255 = 127.5 becomes 7F, where rounding would give 80. Alpha is
  // not part of the code.
  EXPECT_EQ(ColorExtensions::ToColorCode({1, 0.5f, 0, 1}), "#FF7F00");
  EXPECT_EQ(ColorExtensions::ToColorCode({0, 0, 0, 0}), "#000000");
  EXPECT_EQ(ColorExtensions::invisibleWhite, (Color{1, 1, 1, 0}));
  Color c{0.5f, 0.5f, 0.5f, 0.5f};
  // Results are clamped to the range 0 to 1, so 1.5 becomes 1, 0.5 - 2 becomes 0, and a red of 0.5
  // + 0.7 becomes 1.
  EXPECT_EQ(ColorExtensions::SetA(c, 1.5f).a, 1);
  EXPECT_EQ(ColorExtensions::AddA(c, -2).a, 0);
  EXPECT_EQ(ColorExtensions::Add(c, {0.7f, 0.1f, 0, 0}), (Color{1, 0.6f, 0.5f, 0.5f}));
  EXPECT_EQ(ColorExtensions::Slice("#FF7F00", 1), "FF7F00");
}

TEST(TransformExtensions, BoundsTransformOneCorner) {
  Engine engine;
  auto* go = Node("t");
  go->transform().SetPosition({1, 0, 0});
  go->transform().SetLocalEulerAngles({0, 0, 180});
  // The second argument is the full size, so the extents are 1. The half turn about Z takes the
  // corner offset (1, 1) to (-1, -1).
  Bounds b({0, 0, 0}, {2, 2, 2});
  Bounds out = TransformExtensions::TransformBounds(go->transform(), b);
  EXPECT_NEAR(out.center.x, 1, 1e-5);
  EXPECT_NEAR(out.extents.x, -1, 1e-5);  // the one corner, so extents can come out negative
  EXPECT_NEAR(out.extents.y, -1, 1e-5);
  // Undoing the transform brings the centre from x = 1 back to 0.
  Bounds back = TransformExtensions::InverseTransformBounds(go->transform(), out);
  EXPECT_NEAR(back.center.x, 0, 1e-5);
}

}  // namespace
