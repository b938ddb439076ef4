// The pointer's walk passes over subtrees that hold nothing it can hit, on what it kept of them; whatever changes in
// the tree, it finds what the walk through every node finds: the same graphics, canvases and depths, in the same
// order.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv::platform {
namespace {

class UiRaycast : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    Build();
  }

  static RectTransform& Node(GameObject* object) { return *object->GetComponent<RectTransform>(); }
  static GameObject* Element(const char* name, Transform& parent, Vector2 at, Vector2 size) {
    auto* object = GameObject::Create(name, &parent);
    object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return object;
  }
  static Image* Picture(const char* name, Transform& parent, Vector2 at, Vector2 size, bool target = true) {
    auto* image = Element(name, parent, at, size)->AddComponent<Image>();
    image->SetRaycastTarget(target);
    return image;
  }
  static Transform& RootCanvas(const char* name, int order) {
    auto* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->SetSortingOrder(order);
    return object->transform();
  }

  // Canvas units are screen pixels (640x1136), the origin at the screen's middle.
  void Build() {
    Transform& back = RootCanvas("Back", 0);
    panel = &Picture("Panel", back, {0, 0}, {500, 700})->transform();
    // Nothing below "Icons" takes hits: a picture, a caption, and deeper a decoration and a switched-off target.
    icons = &Element("Icons", *panel, {0, 200}, {400, 200})->transform();
    icon = Picture("Icon", *icons, {-100, 0}, {120, 120}, false);
    auto* caption = Element("Caption", *icons, {0, -60}, {300, 40})->AddComponent<Text>();
    caption->SetRaycastTarget(false);
    captionObject = &caption->gameObject();
    deco = &Picture("Deco", *icons, {100, 0}, {120, 120}, false)->transform();
    sleeping = Picture("Sleeping", *deco, {0, 0}, {60, 60});
    sleeping->SetEnabled(false);
    // A mask narrower than the picture below it, a group that lets pointers through, a hidden target.
    masked = &Element("Masked", *panel, {0, -100}, {100, 100})->transform();
    mask = masked->gameObject().AddComponent<RectMask2D>();
    Picture("Wide", *masked, {0, 0}, {400, 60});
    faded = &Element("Faded", *panel, {0, -250}, {400, 80})->transform();
    group = faded->gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Picture("UnderGroup", *faded, {0, 0}, {400, 80});
    hidden = &Picture("Hidden", *panel, {150, -100}, {100, 100})->gameObject();
    hidden->SetActive(false);
    // A canvas nested in the panel, with a closed part of its own.
    auto* inner = Element("Inner", *panel, {-150, -100}, {150, 150});
    inner->AddComponent<Canvas>()->SetSortingOrder(9);
    Picture("InnerButton", inner->transform(), {0, 0}, {100, 100});
    Picture("InnerShade", inner->transform(), {0, 50}, {150, 20}, false);

    // A canvas drawn over the first (a higher sorting order made before it would be drawn after it too).
    Transform& front = RootCanvas("Front", 5);
    popup = &Picture("Popup", front, {100, 150}, {200, 200})->transform();
    Picture("PopupFrame", *popup, {0, 0}, {220, 220}, false);
    shade = &Element("Shade", front, {0, 0}, {640, 1136})->transform();
    Picture("ShadeLeft", *shade, {-200, 0}, {100, 1136}, false);
    // One drawn under both.
    under = &RootCanvas("Under", -1);
    Picture("Floor", *under, {0, -400}, {640, 200});
  }

  // Every point of a grid over the screen and a little beyond, plus the middles of the elements above.
  static std::vector<Vector2> Points() {
    std::vector<Vector2> points;
    for (float y = -20; y <= 1156; y += 23)
      for (float x = -20; x <= 660; x += 19) points.emplace_back(x, y);
    for (Vector2 middle : {Vector2(320, 568), Vector2(220, 768), Vector2(320, 468), Vector2(170, 468),
                           Vector2(420, 718), Vector2(320, 318), Vector2(320, 168)})
      points.push_back(middle);
    return points;
  }

  static std::string Describe(const std::vector<RaycastResult>& hits) {
    std::string text;
    for (const RaycastResult& h : hits) text += h.name() + "@" + std::to_string(h.depth) + " ";
    return text.empty() ? "(nothing)" : text;
  }

  // The kept walk against the walk through every node at every point; the number of points with a hit.
  int ExpectSameHits(const std::string& after) { return ExpectSameHits(after, Points()); }
  int ExpectSameHits(const std::string& after, const std::vector<Vector2>& points) {
    int hitPoints = 0;
    std::vector<RaycastResult> kept, plain;
    for (Vector2 p : points) {
      RaycastUi(p, kept);
      detail::RaycastUiEveryNode(p, plain);
      bool same = kept.size() == plain.size();
      for (std::size_t i = 0; same && i < kept.size(); ++i)
        same = kept[i].gameObject == plain[i].gameObject && kept[i].graphic == plain[i].graphic &&
               kept[i].canvas == plain[i].canvas && kept[i].depth == plain[i].depth &&
               kept[i].screenPosition == plain[i].screenPosition;
      EXPECT_TRUE(same) << after << ", at (" << p.x << ", " << p.y << "): kept " << Describe(kept) << "; every node "
                        << Describe(plain);
      EXPECT_EQ(IsScreenPointOverUi(p), !plain.empty()) << after << ", at (" << p.x << ", " << p.y << ")";
      if (!same) return hitPoints;  // one point tells it
      if (!plain.empty()) ++hitPoints;
    }
    return hitPoints;
  }

  struct Change {
    const char* what;
    std::function<void()> make;
  };

  Transform* panel = nullptr;
  Transform* icons = nullptr;
  Transform* deco = nullptr;
  Transform* masked = nullptr;
  Transform* faded = nullptr;
  Transform* popup = nullptr;
  Transform* shade = nullptr;
  Transform* under = nullptr;
  Image* icon = nullptr;
  Image* sleeping = nullptr;
  GameObject* captionObject = nullptr;
  GameObject* hidden = nullptr;
  RectMask2D* mask = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(UiRaycast, FindsWhatTheWalkThroughEveryNodeFindsWhateverChanges) {
  // Each change lands on a tree whose every part the pointer has just been through (and kept). The closed parts
  // ("Icons", "Shade", "InnerShade") are changed the most: a change there that was not counted would leave a target
  // unseen, or the depths of the graphics after them wrong.
  const std::vector<Change> changes = {
      {"a picture in a closed part starts taking hits", [&] { icon->SetRaycastTarget(true); }},
      {"it stops again", [&] { icon->SetRaycastTarget(false); }},
      {"a switched-off target deep in a closed part is switched on", [&] { sleeping->SetEnabled(true); }},
      {"and off", [&] { sleeping->SetEnabled(false); }},
      {"a hidden target is shown", [&] { hidden->SetActive(true); }},
      {"a part of a closed subtree is hidden (fewer graphics before the later ones)",
       [&] { deco->gameObject().SetActive(false); }},
      {"and shown again", [&] { deco->gameObject().SetActive(true); }},
      {"an object with a graphic in a closed part is destroyed", [&] { DestroyImmediate(captionObject); }},
      {"a graphic of a closed part is destroyed", [&] { DestroyImmediate(icon); }},
      {"a target is moved into a closed part", [&] { popup->SetParent(icons, false); }},
      {"and on into another one", [&] { popup->SetParent(shade, false); }},
      {"and out of it to the canvas", [&] { popup->SetParent(shade->parent(), false); }},
      {"a copy of a subtree with a target is made in a closed part", [&] { Instantiate(&popup->gameObject(), deco); }},
      {"a target is added on a node of a closed part", [&] { shade->gameObject().AddComponent<Image>(); }},
      {"a new child with a target under a closed node",
       [&] {
         Picture("New", *icons, {0, 0}, {100, 100});
       }},
      {"a target's component is destroyed", [&] { DestroyImmediate(popup->gameObject().GetComponent<Image>()); }},
      {"a group is added on a closed node", [&] { popup->gameObject().AddComponent<CanvasGroup>(); }},
      {"the mask is switched off", [&] { mask->SetEnabled(false); }},
      {"the group lets hits through no longer", [&] { group->SetBlocksRaycasts(true); }},
      {"the masked element moves",
       [&] {
         masked->SetLocalPosition({50, -150, 0});
       }},
      {"the front canvas goes under the back one",
       [&] { shade->parent()->gameObject().GetComponent<Canvas>()->SetSortingOrder(-5); }},
      {"the panel is turned and scaled",
       [&] {
         panel->SetLocalEulerAngles({0, 0, 20});
         panel->SetLocalScale({1.2f, 0.8f, 1});
       }},
      {"the masked part is put before the panel's other children (the depths after it change)",
       [&] { masked->SetAsFirstSibling(); }},
      {"a picture with a group of its own under the group that lets hits through",
       [&] {
         group->SetBlocksRaycasts(false);
         Picture("OwnGroup", *faded, {0, 0}, {400, 80})->gameObject().AddComponent<CanvasGroup>();
       }},
      {"its group ignores the groups above",
       [&] { faded->Find("OwnGroup")->gameObject().GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }},
      {"a group is switched off", [&] { group->SetEnabled(false); }},
      {"a faded, non-interactable group lets hits through as before",
       [&] {
         group->SetEnabled(true);
         group->SetAlpha(0);
         group->SetInteractable(false);
       }},
      {"a target grows",
       [&] {
         Node(&faded->Find("OwnGroup")->gameObject()).SetSizeDelta({600, 300});
       }},
      {"a target's anchors change",
       [&] {
         Node(&faded->Find("OwnGroup")->gameObject()).SetAnchors({0, 0}, {0, 1});
       }},
      {"the nested canvas becomes a root canvas of its own", [&] { panel->Find("Inner")->SetParent(nullptr, true); }},
      {"a root canvas is put under another canvas's element", [&] { popup->root()->SetParent(panel, false); }},
      {"a root canvas is hidden", [&] { panel->root()->gameObject().SetActive(false); }},
      {"and shown", [&] { panel->root()->gameObject().SetActive(true); }},
      {"a root canvas is destroyed and another made",
       [&] {
         DestroyImmediate(&under->gameObject());
         Transform& again = RootCanvas("Again", 2);
         Picture("AgainFloor", again, {0, 300}, {640, 200});
       }},
  };
  ASSERT_GT(ExpectSameHits("as built"), 0);
  for (const Change& change : changes) {
    change.make();
    ExpectSameHits(change.what);
    if (HasFailure()) return;
  }
}

// Random trees on three canvases (one nested in another), from a seeded source, and changes of every kind to them.
class UiRaycastRandom : public UiRaycast {
 protected:
  int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  Vector2 somewhere() { return Vector2(static_cast<float>(below(600) - 300), static_cast<float>(below(1000) - 500)); }
  Transform& any() { return *nodes[static_cast<std::size_t>(below(static_cast<int>(nodes.size())))]; }

  void BuildTrees() {
    for (int c = 0; c < 3; ++c) {
      Transform& canvas = RootCanvas("Random", below(5) - 2);
      if (c == 2) canvas.SetParent(nodes[static_cast<std::size_t>(below(static_cast<int>(nodes.size())))], false);
      nodes.push_back(&canvas);
      for (int i = 0; i < 14; ++i) {
        Transform& parent = *nodes[static_cast<std::size_t>(below(static_cast<int>(nodes.size())))];
        GameObject* object = Element("Node", parent, somewhere(),
                                     {static_cast<float>(40 + below(300)), static_cast<float>(40 + below(300))});
        if (chance(70)) object->AddComponent<Image>()->SetRaycastTarget(chance(60));
        if (chance(15)) object->AddComponent<CanvasGroup>();
        if (chance(15)) object->AddComponent<RectMask2D>();
        nodes.push_back(&object->transform());
      }
    }
  }

  // The changes pick their nodes and values from the same source.
  std::vector<Change> Changes() {
    return {
        {"a node is hidden or shown",
         [this] {
           GameObject& object = any().gameObject();
           object.SetActive(!object.activeSelf());
         }},
        {"a graphic is switched on or off",
         [this] {
           if (auto* g = any().gameObject().GetComponent<Image>()) g->SetEnabled(!g->enabled());
         }},
        {"a graphic starts or stops taking hits",
         [this] {
           if (auto* g = any().gameObject().GetComponent<Image>()) g->SetRaycastTarget(!g->raycastTarget());
         }},
        {"a node moves under another one",
         [this] {
           Transform& node = any();
           Transform& parent = any();
           if (node.parent() && &node != &parent && !parent.IsChildOf(&node)) node.SetParent(&parent, chance(50));
         }},
        {"a node changes places among its siblings",
         [this] {
           Transform& node = any();
           if (node.parent()) node.SetSiblingIndex(below(node.parent()->childCount()));
         }},
        {"a node moves", [this] { any().SetLocalPosition(Vector3(somewhere().x, somewhere().y, 0)); }},
        {"a node is turned and scaled",
         [this] {
           Transform& node = any();
           node.SetLocalEulerAngles({0, 0, static_cast<float>(below(90) - 45)});
           node.SetLocalScale(
               {0.5f + static_cast<float>(below(10)) / 10, 0.5f + static_cast<float>(below(10)) / 10, 1});
         }},
        {"an element is resized or anchored anew",
         [this] {
           auto* rect = any().gameObject().GetComponent<RectTransform>();
           if (chance(50))
             rect->SetSizeDelta({static_cast<float>(20 + below(400)), static_cast<float>(20 + below(400))});
           else
             rect->SetAnchors({0.1f * static_cast<float>(below(5)), 0.5f},
                              {0.5f + 0.1f * static_cast<float>(below(5)), 0.5f});
         }},
        {"a group's settings change",
         [this] {
           if (auto* g = any().gameObject().GetComponent<CanvasGroup>()) {
             g->SetBlocksRaycasts(chance(50));
             g->SetIgnoreParentGroups(chance(30));
             g->SetInteractable(chance(50));
             g->SetAlpha(static_cast<float>(below(3)) / 2);
             if (chance(20)) g->SetEnabled(!g->enabled());
           }
         }},
        {"a mask is switched on or off",
         [this] {
           if (auto* m = any().gameObject().GetComponent<RectMask2D>()) m->SetEnabled(!m->enabled());
         }},
        {"a graphic, group or mask is added",
         [this] {
           GameObject& object = any().gameObject();
           if (chance(60))
             object.AddComponent<Image>();
           else if (chance(50))
             object.AddComponent<CanvasGroup>();
           else
             object.AddComponent<RectMask2D>();
         }},
        {"a graphic is destroyed",
         [this] {
           if (auto* g = any().gameObject().GetComponent<Image>()) DestroyImmediate(g);
         }},
        {"a canvas's sorting order changes",
         [this] {
           if (auto* canvas = any().gameObject().GetComponentInParent<Canvas>()) canvas->SetSortingOrder(below(7) - 3);
         }},
    };
  }

  std::mt19937 random{20261231};
  std::vector<Transform*> nodes;
};

// A seeded run of random changes of every kind over the random trees, each followed by the comparison over a coarser
// grid: a change the kept walk does not see shows there sooner or later.
TEST_F(UiRaycastRandom, FindsWhatTheWalkThroughEveryNodeFindsOverRandomChanges) {
  BuildTrees();
  std::vector<Vector2> grid;
  for (float y = -10; y <= 1146; y += 41)
    for (float x = -10; x <= 650; x += 37) grid.emplace_back(x, y);

  const std::vector<Change> changes = Changes();
  for (int step = 0; step < 150; ++step) {
    const Change& change = changes[static_cast<std::size_t>(below(static_cast<int>(changes.size())))];
    change.make();
    ExpectSameHits(std::string(change.what) + " (step " + std::to_string(step) + ")", grid);
    if (HasFailure()) return;
  }
}

// A pointer held still is asked about twice after each change, the first time on what the walk kept from before the
// change: a move, turn, resize or switch that leaves the tree's make-up as it was must still give the new answer.
TEST_F(UiRaycastRandom, AnswersAtAHeldPointFollowEveryChange) {
  BuildTrees();
  std::vector<Change> changes = Changes();
  changes.push_back({"a canvas's scale follows the screen, against another resolution", [this] {
                       if (auto* canvas = any().gameObject().GetComponentInParent<Canvas>()) {
                         canvas->SetScaleMode(ScaleMode::ScaleWithScreenSize);
                         canvas->SetReferenceResolution(
                             {static_cast<float>(320 + below(640)), static_cast<float>(568 + below(1136))});
                       }
                     }});
  Vector2 held;
  int hitPoints = 0;
  for (int step = 0; step < 400; ++step) {
    if (step % 8 == 0) held = Vector2(static_cast<float>(below(640)), static_cast<float>(below(1136)));
    const Change& change = changes[static_cast<std::size_t>(below(static_cast<int>(changes.size())))];
    change.make();
    hitPoints += ExpectSameHits(std::string(change.what) + " (step " + std::to_string(step) + ")", {held, held});
    if (HasFailure()) return;
  }
  EXPECT_GT(hitPoints, 100);  // the held points found graphics often enough to tell
}

}  // namespace
}  // namespace qv::platform
