#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace qv::platform {
namespace {

// The layout pass places only the elements a change reached. Every case below changes one thing in a screen of
// stretched panels, rows, corner badges and a hidden panel, runs the pass, and compares every shown element with
// the anchors' rule worked out afresh over the whole tree: an invalidation that fails to reach an element leaves
// it (or its rectangle) where the last placement put it.
class UiLayoutPass : public testing::HeadlessScreen {
 protected:
  // What the anchors' rule says of one element, kept beside the element itself.
  struct Node {
    std::string name;
    RectTransform* rt = nullptr;
    Node* parent = nullptr;  // null: on the canvas
    Vector2 min, max, pivot, size, anchored;
    bool hasRect = true;  // false once the element was taken off its object
  };

  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    Node* panel = Add("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0});
    Node* header = Add("Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0});
    Add("Title", header, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 40}, {0, -4});
    Add("Badge", header, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 30}, {-10, 0});
    Node* list = Add("List", panel, {0, 0}, {1, 0.8f}, {0.5f, 1}, {-20, 0}, {0, -10});
    for (int i = 0; i < 3; ++i) {
      Node* row = Add("Row" + std::to_string(i), list, {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -70.0f * i});
      Add("Icon" + std::to_string(i), row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {8, 0});
    }
    Node* footer = Add("Footer", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {300, 90}, {0, 12});
    Add("Button", footer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-16, -16}, {0, 0});
    Add("Corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -30});
    Node* hidden = Add("Hidden", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Add("HiddenLabel", hidden, {0, 1}, {0.5f, 1}, {0.5f, 1}, {-60, 100}, {0, -40});
    hidden->rt->gameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
  }

  Node* Add(const std::string& name, Node* parent, Vector2 min, Vector2 max, Vector2 pivot, Vector2 size,
            Vector2 anchored) {
    Transform& up = parent ? parent->rt->transform() : canvas->transform();
    auto* rt = GameObject::Create(name, &up)->AddComponent<RectTransform>();
    rt->Place(min, max, anchored, size, pivot);
    nodes.push_back(std::make_unique<Node>(Node{name, rt, parent, min, max, pivot, size, anchored}));
    return nodes.back().get();
  }
  // A copy of a row with its icon under another parent: the copies keep their anchored positions.
  void CopyRow(const std::string& row, const std::string& icon, Node& parent) {
    RectTransform* copy = Instantiate(At(row).rt, &parent.rt->transform());
    Node* rowCopy = Keep(At(row), copy, &parent);
    Keep(At(icon), copy->transform().GetChild(0)->gameObject().GetComponent<RectTransform>(), rowCopy);
  }
  Node* Keep(const Node& original, RectTransform* rt, Node* parent) {
    nodes.push_back(std::make_unique<Node>(original));
    Node* copy = nodes.back().get();
    copy->name += " (copy)";
    copy->rt = rt;
    copy->parent = parent;
    return copy;
  }
  void Resize(const std::string& name, Vector2 size) {
    At(name).size = size;
    At(name).rt->SetSizeDelta(size);
  }
  void Pivot(const std::string& name, Vector2 pivot) {
    At(name).pivot = pivot;
    At(name).rt->SetPivot(pivot);
  }
  Node& At(const std::string& name) {
    for (auto& n : nodes)
      if (n->name == name) return *n;
    ADD_FAILURE() << "no node " << name;
    return *nodes.front();
  }

  // The rule worked out from the canvas down, with nothing kept.
  Rect RuleRect(const Node* n) const {
    Vector2 parentSize =
        n->parent
            ? (n->parent->hasRect ? Vector2(RuleRect(n->parent).width, RuleRect(n->parent).height) : Vector2(0, 0))
            : canvas->size();
    Vector2 size(n->size.x + parentSize.x * (n->max.x - n->min.x), n->size.y + parentSize.y * (n->max.y - n->min.y));
    return Rect{-n->pivot.x * size.x, -n->pivot.y * size.y, size.x, size.y};
  }
  Vector2 RuleLocal(const Node* n) const {
    if (n->parent && !n->parent->hasRect) return n->anchored;
    Rect p = n->parent ? RuleRect(n->parent) : canvas->rectTransform().rect();
    return Vector2(p.x + p.width * (n->min.x + (n->max.x - n->min.x) * n->pivot.x) + n->anchored.x,
                   p.y + p.height * (n->min.y + (n->max.y - n->min.y) * n->pivot.y) + n->anchored.y);
  }

  // Every shown element stands where the rule puts it. Only what places nothing is read: reading the anchored
  // position would place a missed element itself and hide the miss from the cases after it.
  void ExpectAsTheRuleSays(const std::string& afterChange) {
    for (auto& n : nodes) {
      if (!n->hasRect || !n->rt->gameObject().activeInHierarchy()) continue;
      const Vector3 local = n->rt->transform().localPosition();
      const Vector2 ruleLocal = RuleLocal(n.get());
      const Rect rect = n->rt->rect(), ruleRect = RuleRect(n.get());
      EXPECT_NEAR(local.x, ruleLocal.x, 1e-3f) << n->name << " after " << afterChange;
      EXPECT_NEAR(local.y, ruleLocal.y, 1e-3f) << n->name << " after " << afterChange;
      EXPECT_NEAR(rect.x, ruleRect.x, 1e-3f) << n->name << " after " << afterChange;
      EXPECT_NEAR(rect.y, ruleRect.y, 1e-3f) << n->name << " after " << afterChange;
      EXPECT_NEAR(rect.width, ruleRect.width, 1e-3f) << n->name << " after " << afterChange;
      EXPECT_NEAR(rect.height, ruleRect.height, 1e-3f) << n->name << " after " << afterChange;
    }
  }

  Canvas* canvas = nullptr;
  std::vector<std::unique_ptr<Node>> nodes;
};

TEST_F(UiLayoutPass, PlacesEveryElementAChangeReachesAsAFullPassWould) {
  ExpectAsTheRuleSays("the first pass");
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const std::vector<Case> cases = {
      {"a wider screen",
       [&] {
         canvas->SetMatchWidthOrHeight(1);
         Screen::SetResolution(800, 1136, false);
       }},
      {"the panel's margins",
       [&] {
         Resize("Panel", {-100, -60});
       }},
      {"the header's height, as a gauge sets it",
       [&] {
         At("Header").rt->SetSizeWithCurrentAnchors(Axis::Vertical, 120);
         At("Header").size.y = 120;
       }},
      {"the list's anchors",
       [&] {
         At("List").min = {0.1f, 0.2f};
         At("List").max = {0.9f, 0.7f};
         At("List").rt->SetAnchors(At("List").min, At("List").max);
       }},
      {"the footer's pivot",
       [&] {
         Pivot("Footer", {0, 0});
       }},
      {"a row moved through its transform",
       [&] {
         Transform& row = At("Row1").rt->transform();
         row.SetLocalPosition(row.localPosition() + Vector3(15, -5, 0));
         At("Row1").anchored = At("Row1").anchored + Vector2(15, -5);
       }},
      {"the moved row's list on another pivot (the rows' anchors move)",
       [&] {
         Pivot("List", {0.5f, 0.5f});
       }},
      {"a row under another parent",
       [&] {
         At("Row2").rt->transform().SetParent(&At("Footer").rt->transform(), false);
         At("Row2").parent = &At("Footer");
       }},
      {"the new parent resized",
       [&] {
         Resize("Footer", {360, 140});
       }},
      {"a taller screen while the hidden panel is hidden", [&] { Screen::SetResolution(800, 1400, false); }},
      {"the hidden panel shown", [&] { At("Hidden").rt->gameObject().SetActive(true); }},
      {"a new row under the list",
       [&] {
         Add("Row3", &At("List"), {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -210});
       }},
      {"a copy of a row under the footer", [&] { CopyRow("Row0", "Icon0", At("Footer")); }},
      {"the list resized with its new row",
       [&] {
         Resize("List", {-10, -30});
       }},
      {"the header's element taken off, its children kept",
       [&] {
         DestroyImmediate(At("Header").rt);
         At("Header").hasRect = false;
       }},
      {"the screen turned",
       [&] {
         canvas->SetMatchWidthOrHeight(0.5f);
         Screen::SetResolution(1136, 640, false);
       }},
  };
  for (const Case& c : cases) {
    c.apply();
    Canvas::ForceUpdateCanvases();
    ExpectAsTheRuleSays(c.change);
  }
}

// The pass reaches what changed and only that: after a change deep in one panel the others keep their marks clear.
TEST_F(UiLayoutPass, GoesDownOnlyWhereAChangeLeads) {
  EXPECT_FALSE(canvas->transform().layoutPending());
  At("Icon1").rt->SetSizeDelta({44, 44});
  EXPECT_FALSE(canvas->transform().layoutPending());  // an icon's size places nothing: it has no children
  At("Row1").rt->SetSizeDelta({0, 64});
  EXPECT_TRUE(At("Icon1").rt->transform().layoutPending());
  EXPECT_TRUE(canvas->transform().layoutPending());
  EXPECT_FALSE(At("Row0").rt->transform().layoutPending());
  EXPECT_FALSE(At("Header").rt->transform().layoutPending());
  Canvas::ForceUpdateCanvases();
  for (auto& n : nodes) {
    if (n->rt->gameObject().activeInHierarchy()) {
      EXPECT_FALSE(n->rt->transform().layoutPending()) << n->name;
    }
  }
}

// Between two passes the pointer asks where an element would stand. An element made elsewhere leaves the answer as
// it was; one made on the node above moves it to the new rectangle's corner, and keeps it there until the pass.
TEST_F(UiLayoutPass, TheAnswerBetweenPassesFollowsAnElementMadeAbove) {
  GameObject* bare = GameObject::Create("Bare", &canvas->transform());
  auto* child = GameObject::Create("Child", &bare->transform())->AddComponent<RectTransform>();
  child->Place({1, 1}, {1, 1}, {0, 0}, {10, 10});
  Canvas::ForceUpdateCanvases();
  const Vector3 before = child->transform().localPosition();
  Add("Elsewhere", nullptr, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {5, 5});
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_FLOAT_EQ(child->SyncedLocalPosition().x, before.x) << "ask " << ask;
    EXPECT_FLOAT_EQ(child->SyncedLocalPosition().y, before.y) << "ask " << ask;
  }
  bare->AddComponent<RectTransform>();  // 100 by 100, its corner half of that from the middle
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_FLOAT_EQ(child->SyncedLocalPosition().x, before.x + 50) << "ask " << ask;
    EXPECT_FLOAT_EQ(child->SyncedLocalPosition().y, before.y + 50) << "ask " << ask;
  }
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(child->transform().localPosition().x, before.x + 50);
  EXPECT_FLOAT_EQ(child->transform().localPosition().y, before.y + 50);
}

}  // namespace
}  // namespace qv::platform
