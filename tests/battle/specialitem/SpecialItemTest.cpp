// The five special items: their costs and effects, a paid use when the gems changed since the display or the
// wallet refuses, the auto tap extended and resumed, the doubled points kept over a restart, and the skill
// recovery's cooling check and boss lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/hero/Player.h"
#include "battle/skill/Skill.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "battle/specialitem/SpecialItemTemplates.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Fixture for the item tests: it builds the item list's surroundings once per test, while the list
// itself comes from MakeManager, so a test can first set gems, cooling or saved values that the
// manager is to find when it wakes. Tests then press buttons through ButtonOf and read the outcome
// from the wallet, the save record, the rules' stores, the hero and the skill.
class SpecialItemTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    // A reporter that does nothing takes the wallet's consume reports while a test spends gems.
    GameMoneyWalletManager::SetConsumeReporter([](int, ConsumeType) {});
    GameLogic::AllReset();
    // The tests compare English literals such as "180 Gems" and "Double up", so the language is
    // fixed before the LanguageManager is created.
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    points = GameObject::Create("PointManager")->AddComponent<PointManager>();
    // The expected point grants are computed with SpecialItemImmediatelyEarnPoints(40), so this
    // number and those calls have to change together.
    GameDataManager::GameData().stageCount = 40;
    // The items' neighbours in the scene's context: the point counter, a hero (asleep, never set up) and one skill
    // button.
    battle = std::make_shared<MainBattle>();
    battle->points = points;
    auto* heroObject = GameObject::Create("Hero");
    heroObject->SetActive(false);
    hero = heroObject->AddComponent<Player>();
    skill = GameObject::Create("Skill")->AddComponent<Skill>();
    skill->id = kSkillId;
    // An effect time of -1 means no effect phase, so a recovery ends the cooldown at once instead
    // of waiting for a phase to finish.
    skill->Initialize(-1, {}, {});
    battle->hero = hero;
    // Skill ids count from 1 and the array from 0: id 2 sits in slot 1.
    battle->skills[kSkillId - 1] = skill;
  }
  // The skill button is cooling down (just used).
  void StartCooling() { GameDataManager::GameData().SetSkillNow(kSkillId, 0); }
  // The registry, the run language and the consume reporter are set through static calls and
  // outlive the fixture object, so they are put back here or the next test in the process would
  // inherit them. The storage closes last, after everything else has been reset.
  void TearDown() override {
    HeadlessScreen::TearDown();
    GameLogic::AllReset();
    LanguageManager::SetRunLanguage(std::nullopt);
    GameMoneyWalletManager::SetConsumeReporter({});
    storage.TearDown();
  }

  // Item is named by the caller and Node is deduced from the template pointer, so an item type is
  // paired with its own node type at compile time. Both layouts share one template. The
  // explanation id is the name id plus 10: 18101 gives 18111, clear of the five name ids 18101 to
  // 18105.
  template <class Item, class Node>
  static Item* MakeItem(Transform& parent, Node* nodeTemplate, int nameTextId) {
    auto* item = GameObject::Create("Item", &parent)->AddComponent<Item>();
    item->nodeTemplateLandscape = nodeTemplate;
    item->nodeTemplatePortrait = nodeTemplate;
    item->nameTextId = nameTextId;
    item->explanationTextId = nameTextId + 10;
    return item;
  }
  // A scene's item list: both contents, the five items, and the manager woken once its fields are set.
  SpecialItemManager* MakeManager() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* landscape = GameObject::Create("Landscape", &canvas->transform())->AddComponent<RectTransform>();
    auto* portrait = GameObject::Create("Portrait", &canvas->transform())->AddComponent<RectTransform>();
    auto* object = GameObject::Create("SpecialItemManager");
    // The object stays inactive until the fields below are filled, and the items hang under it.
    // Waking the manager already acts on them: saved auto tap time starts the hero and a saved
    // double points flag registers its factor, so a field set after the activation would come too
    // late.
    object->SetActive(false);
    auto* manager = object->AddComponent<SpecialItemManager>();
    auto* items = GameObject::Create("Items", &object->transform());
    manager->itemsParent = items;
    manager->contentLandscape = landscape;
    manager->contentPortrait = portrait;
    manager->specialItemEarnPointNow =
        MakeItem<SpecialItemEarnPointNow>(items->transform(), SpecialItemTemplates::Node(), 18101);
    manager->specialItemSkillRecovery = MakeItem<SpecialItem>(items->transform(), SpecialItemTemplates::Node(), 18102);
    manager->specialItemAutoTap =
        MakeItem<SpecialItemAutoTap>(items->transform(), SpecialItemTemplates::AutoTapNode(), 18103);
    manager->specialItemDoublePoint =
        MakeItem<SpecialItemDoublePoint>(items->transform(), SpecialItemTemplates::DoublePointNode(), 18104);
    manager->specialItemBomb = MakeItem<SpecialItem>(items->transform(), SpecialItemTemplates::Node(), 18105);
    manager->battle = battle;
    object->SetActive(true);
    return manager;
  }
  // Takes the button of the item's second node; the nodes exist only once MakeManager has
  // activated the manager. Press on it also reaches the item when the button is not interactable,
  // which the cancel sound test relies on.
  template <class Item>
  static Button& ButtonOf(Item& item) {
    return *item.Nodes().at(1)->Button();
  }
  // True only if the buttons of both layouts can be pressed, so EXPECT_TRUE checks both, while
  // EXPECT_FALSE is already met when one of them is off.
  template <class Item>
  static bool Buyable(Item& item) {
    bool all = true;
    for (auto* node : item.Nodes()) all = all && node->Button()->interactable();
    return all;
  }
  static int Gems() { return GameMoneyWalletManager::OwnGameMoney(); }
  // The factor on all earned points as the rules hold it: One after a reset, 2 while double points
  // are active.
  static InfiniteFloat PointFactor() { return GameLogic::Stores().pointAllMagnification; }
  static bool Same(const InfiniteFloat& a, const InfiniteFloat& b) { return (a <=> b) == 0; }

  // StorageFixture is itself a gtest fixture, so it needs a TestBody before it can be a plain
  // member. The using lines make its SetUp and TearDown callable from the outer fixture, which
  // already has HeadlessScreen as its base.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  PointManager* points = nullptr;
  static constexpr int kSkillId = 2;
  std::shared_ptr<MainBattle> battle;
  Player* hero = nullptr;
  Skill* skill = nullptr;
};

// Runs one wallet through the five purchases, so each balance depends on the one before: 1000 - 70
// = 930, - 50 = 880, - 50 = 830, - 120 = 710, - 180 = 530. A changed price shifts the later
// numbers too.
TEST_F(SpecialItemTest, EachItemShowsItsCostAndATapSpendsExactlyThatForItsEffect) {
  GameMoneyWalletManager::Charge(1000);
  // Must come before the recovery is pressed: without a cooling skill that item is not on sale,
  // however many gems there are.
  StartCooling();
  SpecialItemManager* manager = MakeManager();
  EXPECT_EQ(manager->specialItemBomb->Nodes().size(), 2u);
  EXPECT_EQ(manager->specialItemBomb->Nodes()[0]->CostText()->text(), "180 Gems");
  EXPECT_EQ(manager->specialItemEarnPointNow->Nodes()[1]->CostText()->text(), "70 Gems");
  EXPECT_EQ(manager->specialItemBomb->Nodes()[1]->NameText()->text(), "Bombs");

  ButtonOf(*manager->specialItemEarnPointNow).Press();
  EXPECT_EQ(Gems(), 930);
  EXPECT_TRUE(Same(points->OwnPoint(), GameLogic::SpecialItemImmediatelyEarnPoints(40)));

  ButtonOf(*manager->specialItemSkillRecovery).Press();
  EXPECT_EQ(Gems(), 880);
  EXPECT_FALSE(skill->IsCooldowning());
  // The purchase removed its own reason: 880 gems would pay for another, but no skill is cooling
  // any more.
  EXPECT_FALSE(Buyable(*manager->specialItemSkillRecovery));

  ButtonOf(*manager->specialItemAutoTap).Press();
  EXPECT_EQ(Gems(), 830);
  EXPECT_TRUE(hero->IsAutoTapping());
  EXPECT_FLOAT_EQ(manager->specialItemAutoTap->RemainingTime(), Const::SpecialItemAutoTapTime);
  // The time left is kept both in the item and in the save record, and a purchase has to set the
  // two alike, since a later start resumes from the record.
  EXPECT_FLOAT_EQ(GameDataManager::GameData().remainingTimeSpecialItemAutoTap, Const::SpecialItemAutoTapTime);
  EXPECT_FALSE(Buyable(*manager->specialItemAutoTap));
  ButtonOf(*manager->specialItemAutoTap).Press();  // cannot be bought while it runs
  EXPECT_EQ(Gems(), 830);

  ButtonOf(*manager->specialItemDoublePoint).Press();
  EXPECT_EQ(Gems(), 710);
  EXPECT_TRUE(Same(PointFactor(), InfiniteFloat(2, 0)));
  EXPECT_TRUE(GameDataManager::GameData().isEnableSpecialItemDoublePoint);
  EXPECT_EQ(manager->specialItemDoublePoint->Nodes()[1]->buttonText->text(), "Spirit Stones ×2 active");
  EXPECT_FALSE(Buyable(*manager->specialItemDoublePoint));

  const int bombs = GameDataManager::GameData().bombItemCount;
  ButtonOf(*manager->specialItemBomb).Press();
  EXPECT_EQ(Gems(), 530);
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, bombs + 2);
}

// Checks that the bonus is formatted into the localized word on both nodes, whatever the labels
// held before.
TEST_F(SpecialItemTest, ThePointsNowExplanationNamesTheBonusAndRewritesALabelChangedElsewhere) {
  SpecialItemManager* manager = MakeManager();
  SpecialItemEarnPointNow& item = *manager->specialItemEarnPointNow;
  const std::string word = LanguageManager::Instance()->GetWordUI(item.explanationTextId);
  struct Step {
    const char* bonus;
    bool changeFirstLabel;  // something else wrote the first label before the update
  };
  // The second step repeats the bonus. The third repeats it after the first label was overwritten
  // with the raw word, so an update that skipped an unchanged bonus without looking at the label
  // would fail there. The last step brings a new value.
  const Step steps[] = {{"1.2K", false}, {"1.2K", false}, {"1.2K", true}, {"3.4M", false}};
  for (const Step& step : steps) {
    if (step.changeFirstLabel) item.Nodes()[0]->ExplanationText()->SetText(word);
    item.UpdateExplanation(step.bonus);
    for (SpecialItemNode* node : item.Nodes())
      EXPECT_EQ(node->ExplanationText()->text(), Format(word, std::string(step.bonus))) << step.bonus;
  }
}

// Covers a stale display: 100 gems cover the price of 70, then 60 go elsewhere and 40 remain while
// the button is still on. The tap has to look at the wallet again before it grants anything.
TEST_F(SpecialItemTest, AButtonLeftEnabledAfterTheGemsWentElsewhereGrantsNothing) {
  GameMoneyWalletManager::Charge(100);
  SpecialItemManager* manager = MakeManager();
  ASSERT_TRUE(Buyable(*manager->specialItemEarnPointNow));
  // A dialog spends gems without the item list hearing of it.
  ASSERT_TRUE(GameMoneyWalletManager::Consume(60, ConsumeType::CostumeGacha));
  ASSERT_TRUE(Buyable(*manager->specialItemEarnPointNow));
  int pointChanges = 0;
  // The listener catches a grant that is taken back again, which the final point total alone would
  // not show.
  points->OnUpdatePoint().AddListener([&](InfiniteFloat) { ++pointChanges; });

  ButtonOf(*manager->specialItemEarnPointNow).Press();
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(pointChanges, 0);  // not even for a moment
  EXPECT_TRUE(Same(points->OwnPoint(), InfiniteFloat::Zero()));
  EXPECT_FALSE(Buyable(*manager->specialItemEarnPointNow));  // the tap brought the buttons up to date
}

// The cheapest items cost 50, so with 5 gems all five buttons are off. The skill is set cooling so
// that the recovery, too, is refused for want of gems and not because nothing cools.
TEST_F(SpecialItemTest, ATapOnABoostThePlayerCannotPayPlaysTheCancelSoundAndChangesNothing) {
  GameMoneyWalletManager::Charge(5);  // less than any item costs
  StartCooling();
  auto* sound = GameObject::Create("Sounds")->AddComponent<SoundManager>();
  SpecialItemManager* manager = MakeManager();
  const int bombs = GameDataManager::GameData().bombItemCount;
  // Counts the listed sound sources that carry the cancel sound's file name. The path is cut down
  // to its file name because that is what the sources are compared by.
  auto cancels = [sound] {
    const std::string cancel = std::filesystem::path(SoundPaths::ButtonTouchCancel).filename().string();
    int count = 0;
    for (const auto& playing : sound->SeSourceList()) count += playing.Name() == cancel ? 1 : 0;
    return count;
  };
  const std::vector<std::pair<const char*, Button*>> buttons{
      {"earn points", &ButtonOf(*manager->specialItemEarnPointNow)},
      {"skill recovery", &ButtonOf(*manager->specialItemSkillRecovery)},
      {"auto tap", &ButtonOf(*manager->specialItemAutoTap)},
      {"double points", &ButtonOf(*manager->specialItemDoublePoint)},
      {"bombs", &ButtonOf(*manager->specialItemBomb)},
  };
  // The sounds add up in the list, so the expected count rises by one per tap, from 1 to 5.
  int expected = 0;
  for (const auto& [label, button] : buttons) {
    ASSERT_FALSE(button->interactable()) << label << ": shows its disabled face";
    button->Press();
    EXPECT_EQ(cancels(), ++expected) << label;
  }
  EXPECT_EQ(Gems(), 5);
  EXPECT_TRUE(Same(points->OwnPoint(), InfiniteFloat::Zero()));
  EXPECT_TRUE(skill->IsCooldowning());
  EXPECT_FALSE(hero->IsAutoTapping());
  EXPECT_TRUE(Same(PointFactor(), InfiniteFloat::One()));
  EXPECT_FALSE(GameDataManager::GameData().isEnableSpecialItemDoublePoint);
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, bombs);
  // A tap that buys plays no cancel sound.
  GameMoneyWalletManager::Charge(100);
  // Hands the list the new sum of 105 so that the item is on sale before the tap; 105 - 70 leaves
  // 35.
  manager->CheckInteractable(Gems());
  ButtonOf(*manager->specialItemEarnPointNow).Press();
  EXPECT_EQ(Gems(), 35);
  EXPECT_EQ(cancels(), expected);
}

// Here the gems do suffice, so the tap gets past the check of the balance and fails only at the
// payment. The effect granted by then has to be undone in each place it touched: the bomb count,
// the points, the factor and its saved flag, the hero and the timer.
TEST_F(SpecialItemTest, APaymentTheWalletRefusesTakesTheEffectBack) {
  GameMoneyWalletManager::Charge(1000);
  SpecialItemManager* manager = MakeManager();
  // Replaces the manager's payment step with one that refuses whatever the amount, while the
  // wallet keeps its 1000 gems.
  manager->spendGems = [](int) { return false; };
  const int bombs = GameDataManager::GameData().bombItemCount;

  ButtonOf(*manager->specialItemBomb).Press();
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, bombs);
  ButtonOf(*manager->specialItemEarnPointNow).Press();
  EXPECT_TRUE(Same(points->OwnPoint(), InfiniteFloat::Zero()));
  ButtonOf(*manager->specialItemDoublePoint).Press();
  EXPECT_TRUE(Same(PointFactor(), InfiniteFloat::One()));
  EXPECT_FALSE(GameDataManager::GameData().isEnableSpecialItemDoublePoint);
  EXPECT_TRUE(Buyable(*manager->specialItemDoublePoint));
  ButtonOf(*manager->specialItemAutoTap).Press();
  EXPECT_FALSE(hero->IsAutoTapping());  // begun with the effect, ended with it
  // -1 stands for no running timer, in the item as in the save record. It differs from 0, which is
  // a time that has run out.
  EXPECT_FLOAT_EQ(manager->specialItemAutoTap->RemainingTime(), -1);
  EXPECT_FLOAT_EQ(GameDataManager::GameData().remainingTimeSpecialItemAutoTap, -1);
  EXPECT_TRUE(Buyable(*manager->specialItemAutoTap));
  EXPECT_EQ(Gems(), 1000);
}

// The pack adds an hour to what is left: 600 + 3600 = 4200 seconds. A restart would give 3600 and
// lose the ten minutes. The pack also grants the points of the earn points item, and no gems are
// charged for this test.
TEST_F(SpecialItemTest, TheSpecialPackExtendsARunningAutoTapInsteadOfRestartingIt) {
  SpecialItemManager* manager = MakeManager();
  manager->BeginAutoTap(600);  // ten minutes
  EXPECT_TRUE(hero->IsAutoTapping());
  manager->PurchasedSpecialPack();
  EXPECT_FLOAT_EQ(manager->specialItemAutoTap->RemainingTime(), 4200);  // seventy minutes
  EXPECT_FLOAT_EQ(GameDataManager::GameData().remainingTimeSpecialItemAutoTap, 4200);
  EXPECT_TRUE(hero->IsAutoTapping());
  EXPECT_TRUE(Same(points->OwnPoint(), GameLogic::SpecialItemImmediatelyEarnPoints(40)));

  // Sixty frames make one second of game time, so 4200 falls to about 4199. After the interruption
  // the save record has to hold this value and not the 4200 stored at the extension.
  Frames(60);
  EXPECT_NEAR(manager->specialItemAutoTap->RemainingTime(), 4199, 0.05f);
  manager->Interruption();
  EXPECT_NEAR(GameDataManager::GameData().remainingTimeSpecialItemAutoTap, 4199, 0.05f);
  EXPECT_NE(manager->specialItemAutoTap->Nodes()[1]->buttonText->text().find("left"), std::string::npos);

  // With nothing left, a zero extension ends at once.
  manager->specialItemAutoTap->StopTimer();
  // StopTimer left nothing to extend, so this call takes the begin path with zero seconds and must
  // leave the hero idle and the button offering a start again.
  manager->BeginOrAddAutoTap(0);
  EXPECT_FALSE(hero->IsAutoTapping());
  EXPECT_EQ(manager->specialItemAutoTap->Nodes()[1]->buttonText->text(), "Start Auto-Tap");
}

// No purchase is made: the manager finds the time in the save record when it wakes. The 100 gems
// would pay for the item, so a button that is off can only be due to the running timer.
TEST_F(SpecialItemTest, SavedAutoTapTimeResumesAtTheNextStartAndEndsOnGameTime) {
  GameMoneyWalletManager::Charge(100);
  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = 1200;
  SpecialItemManager* first = MakeManager();
  EXPECT_TRUE(hero->IsAutoTapping());
  EXPECT_FLOAT_EQ(first->specialItemAutoTap->RemainingTime(), 1200);
  EXPECT_FALSE(Buyable(*first->specialItemAutoTap));
  platform::Destroy(&first->gameObject());
  // The frame lets the destruction take effect before the second manager is built on the same hero
  // and save record.
  Frames(1);

  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = 1.5f;
  SpecialItemManager* second = MakeManager();
  // 1.5 seconds are 90 frames, so 100 frames run past the end with a small margin.
  Frames(100);
  EXPECT_FALSE(hero->IsAutoTapping());
  EXPECT_FLOAT_EQ(GameDataManager::GameData().remainingTimeSpecialItemAutoTap, -1);
  EXPECT_TRUE(Buyable(*second->specialItemAutoTap));
}

// The save record holds only a flag, not the factor: the waking manager registers the doubling
// again from it. With 500 gems the price of 120 is covered, so the button is off because of the
// flag.
TEST_F(SpecialItemTest, DoublePointsStayOverARestartAndAreBuyableAgainAfterAReincarnation) {
  GameMoneyWalletManager::Charge(500);
  GameDataManager::GameData().isEnableSpecialItemDoublePoint = true;
  SpecialItemManager* first = MakeManager();
  EXPECT_TRUE(Same(PointFactor(), InfiniteFloat(2, 0)));
  EXPECT_FALSE(Buyable(*first->specialItemDoublePoint));
  EXPECT_EQ(first->specialItemDoublePoint->Nodes()[0]->buttonText->text(), "Spirit Stones ×2 active");
  platform::Destroy(&first->gameObject());
  Frames(1);

  // The reincarnation clears the flag; the main scene starts again on a fresh registry.
  GameDataManager::GameData().isEnableSpecialItemDoublePoint = false;
  // Clearing the flag alone would not do, because the factor registered by the first manager is
  // held in the rules' static stores and would still count.
  GameLogic::AllReset();
  SpecialItemManager* second = MakeManager();
  EXPECT_TRUE(Same(PointFactor(), InfiniteFloat::One()));
  EXPECT_TRUE(Buyable(*second->specialItemDoublePoint));
  EXPECT_EQ(second->specialItemDoublePoint->Nodes()[0]->buttonText->text(), "Double up");
}

// Three conditions meet in this button: enough gems, a cooling skill and no boss lock. The gems
// stay at 500 throughout, so each change comes from one of the other two.
TEST_F(SpecialItemTest, SkillRecoveryIsOnSaleOnlyWhileASkillCoolsAndNotDuringARestrictedBoss) {
  GameMoneyWalletManager::Charge(500);
  SpecialItemManager* manager = MakeManager();
  SpecialItem& item = *manager->specialItemSkillRecovery;
  EXPECT_FALSE(Buyable(item));  // gems enough, but nothing cools

  StartCooling();
  // StartCooling only writes to the save record, so the manager has to be told to look at the
  // skills again.
  manager->OnCheckSkill();
  EXPECT_TRUE(Buyable(item));

  manager->DisableSkillRecovery();
  EXPECT_FALSE(Buyable(item));
  for (auto* node : item.Nodes()) EXPECT_TRUE(node->LastBossLockObject()->activeSelf());
  // The skill is still cooling, so this check would put the item back on sale if the lock did not
  // take precedence.
  manager->OnCheckSkill();
  EXPECT_FALSE(Buyable(item));

  // Lifting the lock has to work out the button again by itself; no further OnCheckSkill follows.
  manager->EnableSkillRecovery();
  EXPECT_TRUE(Buyable(item));
  for (auto* node : item.Nodes()) EXPECT_FALSE(node->LastBossLockObject()->activeSelf());
}

}  // namespace
