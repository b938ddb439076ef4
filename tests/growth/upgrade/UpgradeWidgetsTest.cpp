// The parts around the rows: the node's lock looks, the node factory, the ×1/×10/×100 selector and the counter
// pop-up.
#include <gtest/gtest.h>

#include "growth/upgrade/UpCountToggleGroup.h"
#include "growth/upgrade/UpgradeFixture.h"
#include "growth/upgrade/UpgradeNodeCreator.h"
#include "growth/upgrade/ValueInformation.h"
#include "platform/ui/UiToggle.h"

using namespace qv;
using namespace qv::platform;

namespace {

// The toggles come from a static helper because none of them needs the fixture's state; each one
// sits on its own object.
class UpgradeWidgetsTest : public qv::testing::UpgradeFixture {
 protected:
  static Toggle* MakeToggle(const std::string& name) {
    auto* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    return object->AddComponent<Toggle>();
  }
};

TEST_F(UpgradeWidgetsTest, UpCountTypesGiveTheirCounts) {
  EXPECT_EQ(UpCountTypeExtension::ToUpCount(UpCountType::One), 1);
  EXPECT_EQ(UpCountTypeExtension::ToUpCount(UpCountType::Ten), 10);
  EXPECT_EQ(UpCountTypeExtension::ToUpCount(UpCountType::OneHundred), 100);
  // A number cast to the type, here 7, is taken as a count of 1, so a bad value can't multiply an
  // upgrade.
  EXPECT_EQ(UpCountTypeExtension::ToUpCount(static_cast<UpCountType>(7)), 1);
}

TEST_F(UpgradeWidgetsTest, TheSelectorKeepsBothLayoutsAndItsCopiesInStepAndReportsEachChoiceOnce) {
  auto* group = GameObject::Create("UpCount")->AddComponent<UpCountToggleGroup>();
  // A copy of the selector on another tab, in each layout.
  group->copyToggleArrays.resize(2);
  // The place in each array decides the choice: 0 is One, 1 is Ten, 2 is OneHundred. All four
  // arrays must keep that order.
  for (int i = 0; i < 3; ++i) {
    group->toggleArrayLandscape.push_back(MakeToggle("L" + std::to_string(i)));
    group->toggleArrayPortrait.push_back(MakeToggle("P" + std::to_string(i)));
    for (std::size_t c = 0; c < 2; ++c)
      group->copyToggleArrays[c].push_back(MakeToggle("C" + std::to_string(c) + std::to_string(i)));
  }
  // Initialize reports the starting choice through the callback too, so that Ten counts in every
  // size checked below.
  std::vector<UpCountType> heard;
  group->Initialize(UpCountType::Ten, [&](UpCountType t) { heard.push_back(t); });
  EXPECT_EQ(heard, std::vector<UpCountType>{UpCountType::Ten});
  // Exactly one toggle may be on in each of the four arrays, and at the same place: with index 1,
  // four of the twelve toggles are on.
  auto onAt = [&](int index) {
    for (int i = 0; i < 3; ++i) {
      const auto at = static_cast<std::size_t>(i);
      EXPECT_EQ(group->toggleArrayLandscape[at]->isOn(), i == index);
      EXPECT_EQ(group->toggleArrayPortrait[at]->isOn(), i == index);
      for (const auto& copy : group->copyToggleArrays) EXPECT_EQ(copy[at]->isOn(), i == index) << "copy " << i;
    }
  };
  onAt(1);
  // This one change also switches toggles in the landscape array and in both copies. If those
  // followers reported as well, heard would hold more than two entries.
  group->toggleArrayPortrait[2]->SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<UpCountType>{UpCountType::Ten, UpCountType::OneHundred}));
  EXPECT_EQ(group->GetUpCountType(), UpCountType::OneHundred);
  onAt(2);
  // A choice made on a copy is the same choice.
  group->copyToggleArrays[1][0]->SetIsOn(true);
  EXPECT_EQ(heard.back(), UpCountType::One);
  // Ten, OneHundred and One: the choice from a copy added a single entry.
  EXPECT_EQ(heard.size(), 3u);
  onAt(0);
  // Goes back to OneHundred, the fourth report, so that the toggle turned off next is the one that
  // is on.
  group->toggleArrayPortrait[2]->SetIsOn(true);
  // Turning a toggle off tells nobody and changes no choice.
  group->toggleArrayLandscape[2]->SetIsOn(false);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_EQ(group->GetUpCountType(), UpCountType::OneHundred);
}

TEST_F(UpgradeWidgetsTest, NodesShowTheirLockAndLevelMaxLooksAgainWhenTheyComeBack) {
  auto controller = std::make_shared<AnimatorController>("Lock");
  controller->AddBool("IsUnLock").AddTrigger("IsLevelMax");
  UpgradeNode* node = MakeNode("Node");
  auto* lock = node->lockObject->AddComponent<Animator>(controller);
  node->lockAnimator = lock;
  node->UnLock();
  EXPECT_TRUE(lock->GetBool("IsUnLock"));
  node->gameObject().SetActive(false);
  // Clears the flag by hand while the node is inactive. When it reads true again after the node's
  // return, the node itself must have set it, not the earlier UnLock.
  lock->SetBool("IsUnLock", false);
  node->gameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(lock->GetBool("IsUnLock"));
  node->LevelMax();
  EXPECT_TRUE(node->IsLevelMax());
}

TEST_F(UpgradeWidgetsTest, TheCreatorGivesTheHeroRowOrdinaryNodesAndTheSkillRowsLockedOnes) {
  auto* holder = GameObject::Create("Templates");
  // Under an inactive parent the templates stay out of the running scene, while their clones go
  // under the active contents.
  holder->SetActive(false);
  auto makeTemplate = [&](const std::string& name) {
    UpgradeNode* node = MakeNode(name);
    node->transform().SetParent(&holder->transform());
    return Ref<UpgradeNode>(node);
  };
  auto* landscape = GameObject::Create("LandscapeContent");
  auto* portrait = GameObject::Create("PortraitContent");

  auto* creatorObject = GameObject::Create("Creator");
  creatorObject->SetActive(false);  // created with its rows, as a scene builds it
  auto* rows = GameObject::Create("Rows", &creatorObject->transform());
  auto* hero = GameObject::Create("Hero", &rows->transform())->AddComponent<UpgradeMibo>();
  // A child without a row component has to be passed over; it gets no node and stops nothing.
  GameObject::Create("NotARow", &rows->transform());
  auto* skill = GameObject::Create("Skill", &rows->transform())->AddComponent<UpgradeSkill>();
  auto* creator = creatorObject->AddComponent<UpgradeNodeCreator>();
  // In each pair of templates, place 0 serves the landscape list and place 1 the portrait one. The
  // nodes handed back keep the same order.
  creator->upgradeNodeTemplateArray = {makeTemplate("Ordinary"), makeTemplate("OrdinaryP")};
  creator->upgradeSkillNodeTemplateArray = {makeTemplate("SkillL"), makeTemplate("SkillP")};
  creator->upgradeReincarnationAccessoryNodeTemplateArray = {makeTemplate("AccL"), makeTemplate("AccP")};
  // The empty middle entry leaves a category without a list, which the Companion case at the end
  // relies on.
  creator->upgradeContentLandscapeArray = {&landscape->transform(), nullptr, &landscape->transform()};
  creator->upgradeContentPortraitArray = {&portrait->transform(), nullptr, &portrait->transform()};
  // Activation hands the rows their nodes, so the templates and contents must all be set before
  // it.
  creatorObject->SetActive(true);

  ASSERT_TRUE(hero->UpgradeNodeArray()[0]);
  // The clone's name tells which template it was copied from.
  EXPECT_EQ(hero->UpgradeNodeArray()[0]->gameObject().name(), "Ordinary(Clone)");
  EXPECT_EQ(hero->UpgradeNodeArray()[1]->transform().parent(), &portrait->transform());
  ASSERT_TRUE(skill->UpgradeNodeArray()[0]);
  EXPECT_EQ(skill->UpgradeNodeArray()[0]->gameObject().name(), "SkillL(Clone)");
  // One node for the hero row and one for the skill row. This must be counted before the accessory
  // is made below.
  EXPECT_EQ(landscape->transform().childCount(), 2);

  // No row of this category exists here, so the node is asked for directly.
  auto accessory = creator->InstantiateNode(UpgradeCategory::ReincarnationAccessory);
  ASSERT_TRUE(accessory[1]);
  EXPECT_EQ(accessory[1]->gameObject().name(), "AccP(Clone)");
  // A category without its list content makes nothing (and says so).
  auto none = creator->InstantiateNode(UpgradeCategory::Companion);
  EXPECT_EQ(none[0], nullptr);
}

TEST_F(UpgradeWidgetsTest, TheCounterPopUpCountsThenClosesAndReopensForAValueThatCameWhileClosing) {
  auto* info = GameObject::Create("Info")->AddComponent<ValueInformation>();
  auto* popup = GameObject::Create("Popup", &info->transform());
  popup->AddComponent<RectTransform>();
  // The animator gets no controller, so no clip can call back: the test itself calls
  // OnBeginChangeValue and OnClosedInformation, in the order opening, counting, closing.
  info->animatorArray = {popup->AddComponent<Animator>()};
  auto* textObject = GameObject::Create("Count", &popup->transform());
  textObject->AddComponent<RectTransform>();
  info->textArray = {textObject->AddComponent<TextWithCountUp>()};
  popup->SetActive(false);

  info->Initialize(3);
  EXPECT_EQ(info->textArray[0]->text(), "3");
  // Opens the pop-up only; the count from 3 towards 8 waits for OnBeginChangeValue.
  info->ChangeValue(8);
  EXPECT_TRUE(popup->activeSelf());
  info->OnBeginChangeValue();
  Frames(60);  // 1 s: past the 0.75 s wait, counting
  EXPECT_FALSE(info->IsClosing());
  // 90 frames make 1.5 s in all, so after the wait the count and its showing must end within 0.75
  // s.
  Frames(30);  // counted and shown
  EXPECT_TRUE(info->IsClosing());
  EXPECT_EQ(info->Value(), 8);
  EXPECT_EQ(info->textArray[0]->text(), "8");

  info->ChangeValue(12);  // while closing: kept for later
  // The 12 must not be lost or disturb the closing; it waits in NextValue until
  // OnClosedInformation picks it up.
  EXPECT_EQ(info->NextValue(), 12);
  info->OnClosedInformation();
  EXPECT_FALSE(info->IsClosing());
  EXPECT_TRUE(popup->activeSelf());  // opened again for the newest value
  info->OnBeginChangeValue();
  // 2 s, more than the 1.5 s that sufficed for the first count.
  Frames(120);
  EXPECT_EQ(info->textArray[0]->text(), "12");

  // A closing with nothing new leaves it shut.
  info->OnClosedInformation();
  // The last value, 12, has been shown and none came after it, so this time the pop-up is hidden.
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
