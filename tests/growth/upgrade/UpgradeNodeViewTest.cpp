// The menu's look of the rows: templates carry every part a row fills, and the list stacks its rows from the top.
#include <gtest/gtest.h>

#include "growth/upgrade/UpgradeFixture.h"
#include "growth/upgrade/UpgradeNodeView.h"

using namespace qv;
using namespace qv::platform;

namespace {

class UpgradeNodeViewTest : public qv::testing::UpgradeFixture {};

TEST_F(UpgradeNodeViewTest, TemplatesCarryEveryPartAndOnlySkillRowsALock) {
  auto* creatorObject = GameObject::Create("Creator");
  creatorObject->AddComponent<RectTransform>();
  auto* creator = creatorObject->AddComponent<UpgradeNodeCreator>();
  UpgradeNodeView::BuildTemplates(*creator);
  for (const auto* templates : {&creator->upgradeNodeTemplateArray, &creator->upgradeSkillNodeTemplateArray,
                                &creator->upgradeReincarnationAccessoryNodeTemplateArray}) {
    for (const auto& node : *templates) {
      ASSERT_TRUE(node);
      // Templates must stay out of sight, since they exist only to be copied into rows.
      EXPECT_FALSE(node->gameObject().activeInHierarchy());
      EXPECT_TRUE(node->NameText() && node->LevelText() && node->ExplanationText() && node->CostText() &&
                  node->UpgradeText() && node->UpgradeButton() && node->Button() && node->Icon() &&
                  node->EvolutionLevelText() && node->InfoIconImage() && node->TutorialGuid() && node->Animator());
      for (const auto& sprite : node->upCountSpriteArray) EXPECT_TRUE(sprite);
      // The array's address tells which kind is being checked, so this one line demands a lock on
      // the skill templates and forbids it on the other two kinds.
      EXPECT_EQ(node->LockObject() != nullptr, templates == &creator->upgradeSkillNodeTemplateArray);
    }
  }
}

TEST_F(UpgradeNodeViewTest, TheListStacksItsActiveRowsFromTheTop) {
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>();
  auto* tab = GameObject::Create("Tab", &canvasObject->transform())->AddComponent<RectTransform>();
  tab->Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform* rows = UpgradeNodeView::BuildList(*tab);
  UpgradeNode* prototype = UpgradeNodeView::Template(UpgradeNodeView::Kind::Ordinary, 1);
  std::vector<RectTransform*> placed;
  for (int i = 0; i < 3; ++i)
    placed.push_back(Instantiate(prototype, &rows->transform())->GetComponent<RectTransform>());
  // The middle row is switched off, so the third has to move up into second place instead of
  // leaving a gap.
  placed[1]->gameObject().SetActive(false);
  // Each copy's node points at its own parts.
  auto* copy = placed[2]->GetComponent<UpgradeNode>();
  // A copy whose fields still pointed at the prototype would write its texts there. The name text
  // sits two levels below the row's root, so its grandparent must be this copy.
  EXPECT_EQ(copy->NameText()->transform().parent()->parent(), &placed[2]->transform());
  // The layout places the rows during a frame, so positions are read only after one has run.
  Frames(1);
  auto* layout = rows->GetComponent<UpgradeListLayout>();
  float height = placed[0]->sizeDelta().y;
  EXPECT_FLOAT_EQ(placed[0]->anchoredPosition().y, -layout->padding);
  // Positions go down from the top as negative y, and the hidden row counts for nothing. With
  // height 100, spacing 10 and padding 20 the rows lie at -20 and -130, and the list is 2 * 100 +
  // 10 + 2 * 20 = 250 high.
  EXPECT_FLOAT_EQ(placed[2]->anchoredPosition().y, -layout->padding - height - layout->spacing);
  EXPECT_FLOAT_EQ(rows->sizeDelta().y, 2 * height + layout->spacing + 2 * layout->padding);
}

// A buy button that cannot be pressed shows one face whatever the up-count (the ×10 and ×100 faces are different
// pictures, so their tinted looks differed); pressable again, it shows its up-count's face.
TEST_F(UpgradeNodeViewTest, ABuyButtonThatCannotBePressedLooksTheSameAtEveryUpCount) {
  UpgradeNode* prototype = UpgradeNodeView::Template(UpgradeNodeView::Kind::Ordinary, 1);
  UpgradeNode* node = Instantiate(prototype);
  // Templates are kept inactive, so the copy is switched on before its frames run.
  node->gameObject().SetActive(true);
  ASSERT_TRUE(node->disabledSprite);
  std::vector<const Sprite*> disabledFaces;
  for (int upCount : {1, 10, 100}) {
    SCOPED_TRACE(upCount);
    node->SetUpCount(upCount);
    node->UpgradeButton()->SetInteractable(false);
    // The face is read one frame after the button's state changes, which gives the node time to
    // swap it.
    Frames(1);
    disabledFaces.push_back(node->buttonImage->sprite().get());
    EXPECT_EQ(node->buttonImage->sprite(), node->disabledSprite);
    node->UpgradeButton()->SetInteractable(true);
    Frames(1);
    const std::size_t index = upCount == 1 ? 0 : upCount == 10 ? 1 : 2;
    EXPECT_EQ(node->buttonImage->sprite(), node->upCountSpriteArray[index]);
  }
  // Entries 1 and 2 belong to the counts 10 and 100. Pointers are compared, so both must be the
  // very same sprite and not just similar ones.
  EXPECT_EQ(disabledFaces[1], disabledFaces[2]);
}

}  // namespace
