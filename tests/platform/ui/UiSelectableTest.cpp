// A control keeps what the canvas groups above it said while the tree it hangs in stands; whatever changes there,
// it answers as a look at every group above would, and its look follows on the next frame.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace qv::platform {
namespace {

class UiSelectable : public testing::HeadlessScreen {
 protected:
  static Transform& Node(const char* name, Transform* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    return object->transform();
  }
  static Transform& RootCanvas(const char* name) {
    Transform& root = Node(name, nullptr);
    root.gameObject().AddComponent<Canvas>();
    return root;
  }

  void SetUp() override {
    HeadlessScreen::SetUp();
    back = &RootCanvas("Back");
    outerNode = &Node("Outer", back);
    outer = outerNode->gameObject().AddComponent<CanvasGroup>();
    innerNode = &Node("Inner", outerNode);
    inner = innerNode->gameObject().AddComponent<CanvasGroup>();
    Transform& holder = Node("Holder", innerNode);
    auto& buttonNode = Node("Button", &holder);
    buttonNode.gameObject().AddComponent<Image>();
    button = buttonNode.gameObject().AddComponent<Button>();
    // Another tree whose group shuts what is moved under it.
    Transform& other = RootCanvas("Other");
    shutNode = &Node("Shut", &other);
    shutNode->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Frames(1);
  }

  // The kept answer against the look at every group above, and the look of the control after a frame (the tint
  // of its graphic once the fade is over).
  void ExpectPlainAnswer(const char* what) {
    const bool plain = button->interactable() && GroupsAllowInteraction(button->gameObject());
    EXPECT_EQ(button->IsInteractable(), plain) << what;
    Frames(1);
    EXPECT_EQ(button->currentSelectionState() == Selectable::SelectionState::Disabled, !plain) << what;
    Frames(12);
    const ColorBlock& colors = button->colors();
    const Color tint = (plain ? colors.normalColor : colors.disabledColor) * colors.colorMultiplier;
    const Color shown = button->targetGraphic()->tintColor();
    EXPECT_NEAR(shown.r, tint.r, 1e-5f) << what;
    EXPECT_NEAR(shown.a, tint.a, 1e-5f) << what;
  }

  Transform* back = nullptr;
  Transform* outerNode = nullptr;
  Transform* innerNode = nullptr;
  Transform* shutNode = nullptr;
  CanvasGroup* outer = nullptr;
  CanvasGroup* inner = nullptr;
  Button* button = nullptr;
};

TEST_F(UiSelectable, KeptGroupAnswerFollowsEveryChangeAbove) {
  CanvasGroup* own = nullptr;
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // Each change lands on an answer the control has just kept.
  const std::vector<Change> changes = {
      {"the outer group shuts", [&] { outer->SetInteractable(false); }},
      {"the inner group ignores the groups above", [&] { inner->SetIgnoreParentGroups(true); }},
      {"the inner group is switched off", [&] { inner->SetEnabled(false); }},
      {"and on", [&] { inner->SetEnabled(true); }},
      {"it listens to the groups above again", [&] { inner->SetIgnoreParentGroups(false); }},
      {"the outer group opens", [&] { outer->SetInteractable(true); }},
      {"a shut group is added on the control's own object",
       [&] {
         own = button->gameObject().AddComponent<CanvasGroup>();
         own->SetInteractable(false);
       }},
      {"it is destroyed", [&] { DestroyImmediate(own); }},
      {"the control's part moves under another tree's shut group", [&] { innerNode->SetParent(shutNode, false); }},
      {"and back", [&] { innerNode->SetParent(outerNode, false); }},
      {"the control's whole tree moves under another tree's shut group", [&] { back->SetParent(shutNode, false); }},
      {"and is a tree of its own again", [&] { back->SetParent(nullptr, false); }},
      {"the outer group shuts again", [&] { outer->SetInteractable(false); }},
      {"the inner part becomes a tree of its own", [&] { innerNode->SetParent(nullptr, false); }},
      {"its group shuts while its object is hidden, then it is shown",
       [&] {
         innerNode->gameObject().SetActive(false);
         inner->SetInteractable(false);
         innerNode->gameObject().SetActive(true);
       }},
      {"the group is destroyed with its object's other parts staying", [&] { DestroyImmediate(inner); }},
      {"the control's own switch goes off", [&] { button->SetInteractable(false); }},
      {"and on", [&] { button->SetInteractable(true); }},
  };
  ExpectPlainAnswer("as built");
  for (const Change& change : changes) {
    static_cast<void>(button->IsInteractable());  // the answer is kept before the change
    change.make();
    ExpectPlainAnswer(change.what);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace qv::platform
