// Whether the canvas groups above an object allow interaction, asked again after each change on the way up: the
// groups kept for an object must follow groups coming, going and switching, and the object or its ancestors moving
// to other parents or trees. Each step turns the answer, so an answer kept from before shows.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace qv::platform {
namespace {

class UiGroups : public testing::HeadlessScreen {};

// The tree is Root > A > B > Button, with Elsewhere as a second root. Steps are cumulative, and
// the expected answer alternates between true and false from the first to the last, so leaving out
// or reordering a step breaks the ones after it.
TEST_F(UiGroups, TheAnswerFollowsEveryChangeOnTheWayUp) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", &root->transform());
  GameObject* b = GameObject::Create("B", &a->transform());
  GameObject* button = GameObject::Create("Button", &b->transform());
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // Filled in by the steps that add the groups. The steps capture these by reference and so read
  // the pointer when they run, not when the list is built. After a group is destroyed its pointer
  // dangles, and no later step may use it.
  CanvasGroup* onA = nullptr;
  CanvasGroup* onB = nullptr;
  CanvasGroup* onElsewhere = elsewhere->AddComponent<CanvasGroup>();
  // Shuts interaction off from the start, but counts only once Root is moved under Elsewhere.
  // Until then each true answer also shows that a group in another tree has no say.
  onElsewhere->SetInteractable(false);

  struct Step {
    const char* what;
    std::function<void()> make;
    bool allows;
  };
  const std::vector<Step> steps = {
      {"no group on the way", [] {}, true},
      {"a group that shuts interaction off is added on an ancestor",
       [&] {
         onA = a->AddComponent<CanvasGroup>();
         onA->SetInteractable(false);
       },
       false},
      {"it lets interaction through again", [&] { onA->SetInteractable(true); }, true},
      {"a nearer group shuts it off",
       [&] {
         onB = b->AddComponent<CanvasGroup>();
         onB->SetInteractable(false);
       },
       false},
      {"the nearer one lets through and ignores the one above, which shuts off",
       [&] {
         // B now allows and stops the walk upwards, so the answer stays true although A shuts off
         // in the same step.
         onB->SetInteractable(true);
         onB->SetIgnoreParentGroups(true);
         onA->SetInteractable(false);
       },
       true},
      {"the nearer one is switched off: the one above decides", [&] { onB->SetEnabled(false); }, false},
      {"the object moves up to the root, past both", [&] { button->transform().SetParent(&root->transform()); }, true},
      {"and back below them", [&] { button->transform().SetParent(&b->transform()); }, false},
      {"the group above is destroyed", [&] { DestroyImmediate(onA); }, true},
      {"the whole tree is put under a root whose group shuts off",
       [&] { root->transform().SetParent(&elsewhere->transform()); },
       false},
      {"the object's own group ignores the groups above",
       [&] { button->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, true},
      {"and is switched off", [&] { button->GetComponent<CanvasGroup>()->SetEnabled(false); }, false},
      {"the nearer ancestor's group is switched on again, ignoring the ones above", [&] { onB->SetEnabled(true); },
       true},
      {"the tree is taken from under the shutting root, and the nearer group shuts off",
       [&] {
         // B still ignores the groups above, but its own setting counts first: ignoring parents
         // does not make a group allow interaction.
         root->transform().SetParent(nullptr);
         onB->SetInteractable(false);
       },
       false},
      {"the nearer ancestor is destroyed with the object's way up: the object moves to the root first",
       [&] {
         // Must come before the destruction, which would otherwise take the button along as a
         // child of B and leave the check below with a dead object.
         button->transform().SetParent(&root->transform());
         DestroyImmediate(b);
       },
       true},
      {"many groups on the way, the farthest shuts off",
       [&] {
         // The button already carries a switched-off group, so it holds seven after this loop. The
         // six new ones allow interaction, which leaves the group on Root to decide.
         for (int i = 0; i < 6; ++i) button->AddComponent<CanvasGroup>();
         root->AddComponent<CanvasGroup>()->SetInteractable(false);
       },
       false},
      {"one of the many ignores the groups above",
       [&] { button->GetComponents<CanvasGroup>()[3]->SetIgnoreParentGroups(true); }, true},
  };
  for (const Step& step : steps) {
    step.make();
    EXPECT_EQ(GroupsAllowInteraction(*button), step.allows) << step.what;
    // The second question comes with nothing changed in between, so an answer kept from the first
    // must be the same as the one just worked out.
    EXPECT_EQ(GroupsAllowInteraction(*button), step.allows) << step.what << ", asked twice";
  }
}

}  // namespace
}  // namespace qv::platform
