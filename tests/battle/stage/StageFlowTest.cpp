// The stage flow: the phase gauge, the boss hand-over, clearing a stage and the first-clear milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/background/BackgroundFixture.h"
#include "battle/boss/Boss.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "goals/notices/StageNotices.h"
#include "goals/statistics/StatisticsManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiButton.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/NewAreaManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Counts the normal enemies and bosses that came onto the field, each object once.
class FieldWatch final : public Component {
 public:
  std::set<std::uint64_t> enemies, bosses;
  void LateUpdate() override {
    for (Enemy* e : FindObjectsOfType<Enemy>()) (dynamic_cast<Boss*>(e) ? bosses : enemies).insert(e->GetInstanceID());
  }
};

class StageFlowTest : public qv::testing::BackgroundFixture {
 protected:
  void SetUp() override {
    BackgroundFixture::SetUp();
    enemies = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    enemies->SetRandom(std::make_unique<Xoshiro256>(5));
    watch = GameObject::Create("FieldWatch")->AddComponent<FieldWatch>();
    tickets = GameObject::Create("CostumeTicketManager")->AddComponent<CostumeTicketManager>();
    // The closets' button and the quest's lock, on parts that are never woken: only these are looked at.
    auto* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    costumes = asleep->AddComponent<CostumeManager>();
    closetButton = GameObject::Create("ClosetButton")->AddComponent<Button>();
    closetButton->gameObject().SetActive(false);
    costumes->closetButtonArray.emplace_back(closetButton);
    driver = asleep->AddComponent<GameManager>();
    questLock = GameObject::Create("QuestLock");
    driver->questLockArray.emplace_back(questLock);
  }
  StageManager& Make(int stage, int phase, bool defeated = false, int cleared = -1) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = stage;
    data.phaseCount = phase;
    data.isDefeated = defeated;
    data.clearedStageCount = cleared < 0 ? stage - 1 : cleared;
    auto* manager = GameObject::Create("StageManager")->AddComponent<StageManager>();
    manager->battle = std::make_shared<MainBattle>();
    manager->battle->stage = manager;
    manager->battle->enemies = enemies;
    manager->battle->costumes = costumes;
    manager->battle->costumeTickets = tickets;
    manager->battle->driver = driver;
    enemies->battle = manager->battle;
    manager->onBeginNewBoss.AddListener([this](int) { ++newBosses; });
    manager->onClearStage.AddListener([this] { ++clearPresentations; });
    return *manager;
  }

  // The normal enemies and bosses that came; a kill of the normal enemy on the field, as its death reports it.
  int Spawns() const { return static_cast<int>(watch->enemies.size()); }
  int Bosses() const { return static_cast<int>(watch->bosses.size()); }
  void Kill(StageManager& stage) {
    ASSERT_NE(enemies->CurrentEnemy(), nullptr);
    enemies->DestroyEnemy();
    stage.OnEnemyDestroyed();
  }

  // The dialogs and story scenes have no scenes here: what one would run when it closes is taken from the
  // hand-over cache (none while it has not been shown).
  static std::function<void()> Take(const std::string& tag) {
    auto callback = LocalCacheManager::Load<std::function<void()>>(tag, {});
    LocalCacheManager::Remove(tag);
    return callback;
  }
  static void CloseNewArea() {
    if (auto close = Take(NewAreaManager::CallbackTag)) close();
  }
  // The story scene at the beginning of `stage` counts as seen or not, by the save record.
  static void SeenStory(int stage, bool seen) {
    auto& list = GameDataManager::GameData().showedCutInList;
    list.emplace();
    if (seen) list->push_back("2_" + std::to_string(stage) + "_-1");
  }
  // The story scene ends as its scene would end it: time runs again, the dialog queue moves on, its end runs.
  static void EndStory() {
    auto end = Take(CutInManager::CallbackTag);
    ASSERT_TRUE(end) << "no story scene was shown";
    Time::SetTimeScale(1);
    DialogManager::HideDialog();
    end();
  }

  void TearDown() override {
    Time::SetTimeScale(1);
    BackgroundFixture::TearDown();
  }

  // A new start: the field emptied and its count forgotten.
  void ForgetField() {
    enemies->AllDestroy();
    Frames(1);
    watch->enemies.clear();
    watch->bosses.clear();
  }

  EnemyManager* enemies = nullptr;
  FieldWatch* watch = nullptr;
  CostumeTicketManager* tickets = nullptr;
  CostumeManager* costumes = nullptr;
  Button* closetButton = nullptr;
  GameManager* driver = nullptr;
  GameObject* questLock = nullptr;
  int newBosses = 0, clearPresentations = 0;
};

TEST_F(StageFlowTest, NinetySevenPlusSevenStartsTheBossOnceEvenWithASubEnemyInTheSameFrame) {
  StageManager& stage = Make(5, 97);
  stage.BeginStage();
  Frames(1);
  ASSERT_EQ(Spawns(), 1);
  Kill(stage);
  stage.OnSubEnemyDestroyed(false);
  EXPECT_EQ(stage.PhaseCounter(), 100);
  EXPECT_TRUE(stage.IsBoss());
  EXPECT_TRUE(stage.IsBossMode());
  EXPECT_TRUE(enemies->Slots().empty());  // the field is cleared for the boss
  EXPECT_EQ(newBosses, 0);
  Seconds(1.05f);
  EXPECT_EQ(newBosses, 1);  // a second later the new stage's boss comes through its appearance presentation
  Seconds(1);
  EXPECT_EQ(Spawns(), 1);                               // no more normal enemies
  EXPECT_TRUE(GameDataManager::GameData().isDefeated);  // marked for the length of the boss battle
}

TEST_F(StageFlowTest, TheBossOfAClearedStageComesAQuarterSecondAfterTheGaugeFills) {
  StageManager& stage = Make(5, 95, false, 9);
  stage.BeginStage();
  Frames(1);
  Kill(stage);
  Frames(1);
  EXPECT_EQ(Bosses(), 0);
  Seconds(0.2f);
  EXPECT_EQ(Bosses(), 0);
  Seconds(0.1f);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_EQ(newBosses, 0);
}

TEST_F(StageFlowTest, AtTheLastStageTheGaugeFillsButEnemiesKeepComing) {
  StageManager& stage = Make(1601, 97, false, 1600);
  stage.BeginStage();
  Frames(1);
  Kill(stage);
  EXPECT_EQ(stage.PhaseCounter(), 100);
  EXPECT_FALSE(stage.IsBoss());
  for (int i = 0; i < 3; ++i) {
    Seconds(6);  // past the longest enemy interval
    Kill(stage);
  }
  Seconds(6);
  EXPECT_EQ(Spawns(), 5);
  EXPECT_EQ(Bosses(), 0);
  EXPECT_NE(enemies->CurrentEnemy(), nullptr);  // the field is not cleared
}

TEST_F(StageFlowTest, ASaveMarkedDefeatedLoadsWithAFullGaugeAndNoBoss) {
  StageManager& stage = Make(30, 40, true);
  EXPECT_EQ(stage.PhaseCounter(), 100);
  EXPECT_TRUE(stage.IsDefeated());
  EXPECT_FALSE(stage.IsBoss());
  stage.BeginStage();
  Frames(1);
  Kill(stage);
  Seconds(6);
  EXPECT_EQ(Spawns(), 2);
  EXPECT_EQ(Bosses(), 0);
}

TEST_F(StageFlowTest, ClearingStageTenForTheFirstTimeAddsOneSilentTicketAndThePresentComes) {
  StageManager& stage = Make(10, 100);
  stage.ClearStage();
  EXPECT_EQ(stage.StageCount(), 11);
  EXPECT_EQ(GameDataManager::GameData().costumeTicketCount, 1);
  EXPECT_EQ(clearPresentations, 1);
  stage.OnEndStageClear();
  CloseNewArea();
  EXPECT_EQ(GameDataManager::GameData().clearedStageCount, 10);
  EXPECT_TRUE(Take(PresentDialogManager::CallbackTag));  // the present notice was shown
  // After a reincarnation the ticket is not given again.
  StageManager& again = Make(10, 100, false, 10);
  GameDataManager::GameData().reincarnationCount = 1;
  again.ClearStage();
  EXPECT_EQ(GameDataManager::GameData().costumeTicketCount, 1);
}

TEST_F(StageFlowTest, TheFirstClearMilestones) {
  // The closets' button shows locked after stage 100 and opens after stage 200; the quest opens after stage 80.
  struct Case {
    int stage;
    bool closetShown, closetUsable, questOpen;
  };
  for (Case c : {Case{79, false, false, false}, Case{80, false, false, true}, Case{100, true, false, true},
                 Case{200, true, true, true}}) {
    SCOPED_TRACE(c.stage);
    StageManager& stage = Make(c.stage, 100);
    stage.ClearStage();
    stage.OnEndStageClear();
    CloseNewArea();
    EXPECT_EQ(GameDataManager::GameData().clearedStageCount, c.stage);
    EXPECT_EQ(closetButton->gameObject().activeSelf(), c.closetShown);
    if (c.closetShown) {
      EXPECT_EQ(closetButton->interactable(), c.closetUsable);
    }
    EXPECT_EQ(questLock->activeSelf(), !c.questOpen);
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

TEST_F(StageFlowTest, AStageWithoutItsNeighboursInTheContextGoesOnAndGivesNothing) {
  for (int number : {10, 80, 100, 200}) {
    SCOPED_TRACE(number);
    StageManager& stage = Make(number, 100);
    stage.battle = std::make_shared<MainBattle>();  // no enemies, tickets, costumes or driver
    stage.BeginStage();                             // the boss is due, but no one brings it
    Seconds(1.05f);
    stage.ClearStage();
    stage.OnEndStageClear();
    CloseNewArea();
    Frames(1);
    EXPECT_EQ(GameDataManager::GameData().clearedStageCount, number);
    EXPECT_EQ(Spawns() + Bosses(), 0);
    EXPECT_EQ(GameDataManager::GameData().costumeTicketCount, 0);
    EXPECT_FALSE(closetButton->gameObject().activeSelf());
    EXPECT_TRUE(questLock->activeSelf());
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

// The statistics' highest stage is the stage flow's record: a save at stage 12 holds 12 (stored as 12.4); clearing
// its boss the first time makes it 13; a stage passed again after a reincarnation leaves it.
TEST_F(StageFlowTest, ReachingANewStageRaisesTheHighestStageStatistic) {
  auto* statistics = GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
  auto highest = [statistics] { return statistics->GetStatisticsInt(StatisticsCategory::ClearedStage); };
  GameDataManager::GameData().statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage),
                                                       InfiniteFloat(12.4f, 0));
  StageManager& stage = Make(12, 100);
  stage.battle->statistics = statistics;
  stage.ClearStage();
  stage.OnEndStageClear();
  CloseNewArea();
  EXPECT_EQ(stage.StageCount(), 13);
  EXPECT_EQ(highest(), 13);
  Destroy(&stage.gameObject());
  Frames(1);
  StageManager& again = Make(5, 100, false, 20);
  again.battle->statistics = statistics;
  again.ClearStage();
  EXPECT_EQ(again.StageCount(), 6);
  EXPECT_EQ(highest(), 13);
}

TEST_F(StageFlowTest, ANewAreaOpensItsDialogAfterAnUnwatchedStorySceneAndBeginsOnClose) {
  for (bool cutIn : {false, true}) {
    SCOPED_TRACE(cutIn);
    ForgetField();
    SeenStory(51, !cutIn);
    StageManager& stage = Make(50, 100);  // area 1's last stage; 51 begins area 2 with a story scene
    stage.ClearStage();
    stage.OnEndStageClear();
    if (cutIn) {
      EXPECT_FALSE(Take(NewAreaManager::CallbackTag));
      Seconds(1.05f);
      EXPECT_FALSE(Take(NewAreaManager::CallbackTag)) << "the dialog comes after the story";
      EndStory();
    }
    auto close = Take(NewAreaManager::CallbackTag);
    ASSERT_TRUE(close);
    Frames(1);
    EXPECT_EQ(Spawns(), 0);  // the stage begins when the dialog closes
    close();
    Frames(1);
    EXPECT_EQ(Spawns(), 1);
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

TEST_F(StageFlowTest, WithoutTheNewAreaDialogTheNextStageBeginsAtOnceOrAfterItsStoryScene) {
  for (bool cutIn : {false, true}) {
    SCOPED_TRACE(cutIn);
    ForgetField();
    SeenStory(101, !cutIn);
    StageManager& stage = Make(100, 100, false, 200);  // cleared before: no presentation, no dialog
    stage.ClearStage();
    Frames(1);
    EXPECT_EQ(Spawns(), cutIn ? 0 : 1);
    Seconds(1.05f);
    if (cutIn) EndStory();
    Frames(1);
    EXPECT_EQ(Spawns(), 1);
    EXPECT_FALSE(Take(NewAreaManager::CallbackTag));
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

TEST_F(StageFlowTest, TheStageStopsAtSixteenHundredOneAndOpensTheLimitDialog) {
  DialogManager::ShowDialog([] {});  // a dialog on screen: the next ones wait in the queue
  StageManager& stage = Make(1600, 100, false, 1600);
  stage.ClearStage();
  CloseNewArea();
  EXPECT_EQ(stage.StageCount(), 1601);
  EXPECT_EQ(DialogManager::callbackList().size(), 1u);  // the limit notice
  stage.ClearStage();
  EXPECT_EQ(stage.StageCount(), 1601);
}

}  // namespace
