// The boss side of the stage with the real enemies and bomb: the boss's start (timer at the boss speed, the bomb's
// window), its attack, its death (the slow-motion, the ending after stage 800), the companion enemy, the hero's
// defeat with restart and revenge, and the retreat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/background/BackgroundFixture.h"
#include "battle/bomb/BombManager.h"
#include "battle/boss/Boss.h"
#include "battle/boss/EnemyCompanion.h"
#include "battle/companion/CompanionManager.h"
#include "battle/companion/CompanionRow.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/stage/StageManager.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "rules/GameLogic.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

class BossBattleTest : public qv::testing::BackgroundFixture {
 protected:
  void SetUp() override {
    BackgroundFixture::SetUp();
    GameLogic::AllReset();
    enemies = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    enemies->SetRandom(std::make_unique<Xoshiro256>(3));
    auto* holder = GameObject::Create("BombManager");
    holder->SetActive(false);
    bomb = holder->AddComponent<BombManager>();
    bomb->bomb = GameObject::Create("Bomb");  // no blast animation: the tests call its events
    bomb->bomb->SetActive(false);
    holder->SetActive(true);
    // The companions a companion boss joins, on plain rows without nodes; their places on the field.
    auto* slots = GameObject::Create("CompanionPositions");
    for (int i = 0; i < 5; ++i) GameObject::Create("Slot" + std::to_string(i + 1), &slots->transform());
    auto* keeper = GameObject::Create("CompanionManager");
    keeper->SetActive(false);
    companions = keeper->AddComponent<CompanionManager>();
    companions->companionPositionsTransform = &slots->transform();
    companions->createRow = [](CompanionRowSetup setup) {
      return std::make_unique<CompanionLevelRow>(std::move(setup));
    };
    keeper->SetActive(true);
    // The scene's input, which the boss battle switches off and on.
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(StageManager::NormalFixedDeltaTime);
    GameLogic::AllReset();
    BackgroundFixture::TearDown();
  }

  StageManager& Make(int stage, int cleared, int bombs = 0) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = stage;
    data.phaseCount = 100;
    data.isDefeated = false;
    data.clearedStageCount = cleared;
    data.bombItemCount = bombs;
    // Every story scene counts as seen: the boss battle goes on without one.
    data.showedCutInList.emplace();
    for (const auto& row : CutInManager::Sheets().GetBaseDataList<CutInData>(Const::CutInDataSheet))
      data.showedCutInList->push_back(CutInManager::SceneIdentity(*row));
    stageManager = GameObject::Create("StageManager")->AddComponent<StageManager>();
    StageManager& s = *stageManager;
    for (int l = 0; l < 2; ++l) {
      s.revengeButtonArray.emplace_back(GameObject::Create("Revenge")->AddComponent<Button>());
      auto* parent = GameObject::Create("RevengeParent");
      s.revengeGuideArray.emplace_back(GameObject::Create("RevengeGuide", &parent->transform()));
      s.retreatButtonArray.emplace_back(GameObject::Create("Retreat")->AddComponent<Button>());
    }
    s.battle = std::make_shared<MainBattle>();
    s.battle->bomb = bomb;
    s.battle->companions = companions;
    statistics = platform::GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
    s.battle->statistics = statistics;
    bossesBefore = statistics->GetStatisticsInt(StatisticsCategory::DestroyBoss);
    // The enemies hand a won companion over to the stage through the context.
    s.battle->stage = &s;
    s.battle->enemies = enemies;
    enemies->battle = s.battle;
    s.onClearStage.AddListener([this, &s] {
      ++clearPresentations;
      s.OnEndStageClear();
    });
    s.onBeginNewBoss.AddListener([&s](int) { s.OnEndBossAppear(); });
    s.onBeginBossAttack.AddListener([this] { ++attacks; });
    s.onDestroyBoss.AddListener([this] { ++destroyedBosses; });
    Frames(1);  // Start
    return s;
  }
  // Begins the stage and waits until its boss fights.
  Boss* Fight(StageManager& s) {
    s.BeginStage();
    for (int i = 0; i < 300 && !s.IsBossBattle(); ++i) Frames(1);
    return s.CurrentBoss();
  }
  void Kill(Boss* boss) {
    boss->AddDamage(BulletOwner::Player, boss->MaxHp(), {}, false);
    Seconds(5);
  }
  // The normal enemies on the field.
  static std::size_t NormalEnemies() { return FindObjectsOfType<Enemy>().size(); }
  void RealSeconds(float seconds) {  // frames of real time while the game may be slowed
    PlayerLoop::StepFrames(static_cast<int>(seconds * 60 + 0.5f), 1.0 / 60);
  }

  EnemyManager* enemies = nullptr;
  BombManager* bomb = nullptr;
  CompanionManager* companions = nullptr;
  StageManager* stageManager = nullptr;
  EventSystem* events = nullptr;
  // The scene's statistics, which the stage counts into.
  StatisticsManager* statistics = nullptr;
  int bossesBefore = 0;
  int clearPresentations = 0, attacks = 0, destroyedBosses = 0;
};

TEST_F(BossBattleTest, TheTimerRunsAtTheBossSpeedAndTheBombIsUsableUntilFiveSecondsBeforeTheEnd) {
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite, PowerUpCategory::BossSpeed,
                     InfiniteFloat(0.5f, 0));
  StageManager& s = Make(50, 50, 1);  // cleared before: the boss comes a quarter second after the start
  Boss* boss = Fight(s);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Id(), 1001);
  EXPECT_FLOAT_EQ(boss->GetAnimator()->speed, GameLogic::BossSpeed());
  EXPECT_FLOAT_EQ(boss->BattleTime(), GameLogic::BossBattleTime());
  EXPECT_TRUE(bomb->IsUsable());
  EXPECT_TRUE(s.retreatButtonArray[0]->gameObject().activeSelf());
  Seconds(24.8f);
  EXPECT_TRUE(bomb->IsUsable());
  Seconds(0.4f);
  EXPECT_FALSE(bomb->IsUsable());  // 25 s of 30
  EXPECT_TRUE(boss->IsTimerRunning());
  EXPECT_EQ(attacks, 0);
  Seconds(5);
  EXPECT_FALSE(boss->IsTimerRunning());
  EXPECT_EQ(attacks, 1);  // the attack began and was reported
  EXPECT_TRUE(s.IsBossAttacking());
  s.Defeat();  // the attack reached the hero
  EXPECT_FALSE(s.IsBossAttacking());
  EXPECT_TRUE(s.IsDefeated());
  EXPECT_FALSE(s.retreatButtonArray[0]->gameObject().activeSelf());
}

TEST_F(BossBattleTest, TheBossesDeathSlowsTheGameAndItRecoversOverThreeRealSeconds) {
  StageManager& s = Make(50, 49);
  Boss* boss = Fight(s);
  ASSERT_NE(boss, nullptr);
  boss->AddDamage(BulletOwner::Player, boss->MaxHp(), {}, false);
  EXPECT_FALSE(s.IsBossBattle());
  RealSeconds(1.5f);
  EXPECT_NEAR(Time::timeScale(), 0.5f, 0.03f);
  EXPECT_NEAR(Time::fixedDeltaTime(), 0.5f * StageManager::NormalFixedDeltaTime, 0.001f);
  RealSeconds(1.6f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), StageManager::NormalFixedDeltaTime);
  Seconds(3);
  EXPECT_EQ(s.StageCount(), 51);
  EXPECT_EQ(destroyedBosses, 1);
  EXPECT_EQ(clearPresentations, 1);

  // A story scene that starts during the slow-motion takes the time over; the physics step is normal again.
  s.DeadHitStop();
  RealSeconds(0.5f);
  s.BeginCutIn();
  const float scale = Time::timeScale();
  RealSeconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), scale);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), StageManager::NormalFixedDeltaTime);
}

TEST_F(BossBattleTest, TheFirstFallOfStageEightHundredsBossLeadsToTheEndingAndALaterOneIsAClear) {
  for (int cleared : {799, 800}) {
    SCOPED_TRACE(cleared);
    clearPresentations = destroyedBosses = 0;
    DialogManager::ResetAll();
    StageManager& s = Make(800, cleared);
    Boss* boss = Fight(s);
    ASSERT_NE(boss, nullptr);
    boss->AddDamage(BulletOwner::Player, boss->MaxHp(), {}, false);
    for (int i = 0; i < 600 && s.StageCount() == 800; ++i) Frames(1);
    GameData& data = GameDataManager::GameData();
    EXPECT_EQ(s.StageCount(), 801);
    EXPECT_EQ(data.clearedStageCount, 800);
    EXPECT_FALSE(data.isDefeated);
    if (cleared == 799) {
      EXPECT_EQ(s.PhaseCounter(), 0);
      EXPECT_EQ(destroyedBosses, 0);  // no stage clear
      Seconds(3.5f);                  // (the slow-motion of the boss's death is still ending)
      EXPECT_TRUE(events->enabled());
      Seconds(1);  // four game seconds on, the ending's turn in the dialog queue: input off, the fade begins
      EXPECT_FALSE(events->enabled());
      events->SetEnabled(true);
    } else {
      EXPECT_EQ(destroyedBosses, 1);
      EXPECT_EQ(clearPresentations, 0);  // an old boss: straight on
    }
    Destroy(&s.gameObject());
    Frames(1);
  }
}

TEST_F(BossBattleTest, ACompanionBossJoinsOnceAndAnOwnedCompanionsStageBringsItsOtherBoss) {
  StageManager& s = Make(10, 9);  // the fox kit of stage 10 can be won
  Boss* boss = Fight(s);
  ASSERT_NE(boss, nullptr);
  EXPECT_NE(dynamic_cast<EnemyCompanion*>(boss), nullptr);
  Kill(boss);
  Frames(2);
  EXPECT_TRUE(companions->ExistsCompanion(1));  // it joined, once
  EXPECT_EQ(companions->UpgradeList().size(), 1u);
  EXPECT_EQ(s.StageCount(), 11);
  EXPECT_EQ(destroyedBosses, 1);
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::DestroyBoss) - bossesBefore, 1);
  Destroy(&s.gameObject());
  Frames(1);

  ASSERT_TRUE(companions->ExistsCompanion(1));
  StageManager& again = Make(10, 10);
  Boss* other = Fight(again);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(dynamic_cast<EnemyCompanion*>(other), nullptr);
  EXPECT_EQ(other->Id(), 1101);  // the row's boss for a cleared stage
}

TEST_F(BossBattleTest, DefeatRestartAndRevengeWithTheHintShownOnceInALife) {
  StageManager& s = Make(50, 49, 2);
  Boss* boss = Fight(s);
  ASSERT_NE(boss, nullptr);
  s.Defeat();
  EXPECT_FALSE(bomb->IsUsable());
  EXPECT_FALSE(s.IsBoss());  // the gauge stays full, but no boss comes
  s.Restart();               // without a hero the restart is over at once
  Frames(2);
  EXPECT_EQ(s.CurrentBoss(), nullptr);
  EXPECT_EQ(NormalEnemies(), 1u);
  EXPECT_TRUE(s.revengeButtonArray[1]->gameObject().activeSelf());
  EXPECT_TRUE(s.revengeGuideArray[0]->activeSelf());
  EXPECT_TRUE(GameDataManager::GameData().IsShowedOnlyOnceTutorial(OnlyOnceTutorialCategory::RevengeGuid));

  s.revengeButtonArray[0]->Press();
  EXPECT_FALSE(s.IsDefeated());
  EXPECT_FALSE(s.revengeButtonArray[0]->gameObject().activeSelf());
  EXPECT_FALSE(s.revengeGuideArray[0]->activeSelf());
  for (int i = 0; i < 300 && !s.IsBossBattle(); ++i) Frames(1);
  ASSERT_TRUE(s.IsBossBattle());  // the boss again
  s.Defeat();
  s.Restart();
  Frames(2);
  EXPECT_TRUE(s.revengeButtonArray[0]->gameObject().activeSelf());
  EXPECT_FALSE(s.revengeGuideArray[0]->activeSelf());  // the hint only the first time
  s.Revenge();
  s.Revenge();  // a second press once no longer defeated does nothing
  for (int i = 0; i < 300 && !s.IsBossBattle(); ++i) Frames(1);
  EXPECT_TRUE(s.IsBossBattle());
}

TEST_F(BossBattleTest, TheRetreatWorksOnlyWhileABossFightsAndEndsInNormalEnemies) {
  StageManager& s = Make(50, 49);
  s.OnBeginRetreat();  // no boss yet
  EXPECT_FALSE(s.IsRetreating());
  EXPECT_FALSE(s.IsDefeated());
  Boss* boss = Fight(s);
  ASSERT_NE(boss, nullptr);
  s.OnBeginRetreat();
  EXPECT_TRUE(s.IsRetreating());
  EXPECT_TRUE(s.IsDefeated());
  EXPECT_FALSE(boss->IsTimerRunning());
  EXPECT_TRUE(boss->IsInvincible());
  EXPECT_FALSE(events->enabled());  // no touch reaches the field while the hero leaves
  s.OnBeginRetreat();               // once
  Seconds(2.1f);
  EXPECT_FALSE(s.IsRetreating());
  EXPECT_EQ(s.CurrentBoss(), nullptr);
  EXPECT_EQ(NormalEnemies(), 1u);
  EXPECT_TRUE(s.revengeButtonArray[0]->gameObject().activeSelf());
  EXPECT_TRUE(events->enabled());
}

}  // namespace
