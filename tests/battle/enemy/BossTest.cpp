// The boss's time limit, its attack with the bomb offer, retreat and death.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "battle/bomb/DetonatingTagConfirmDialogManager.h"
#include "battle/boss/Boss.h"
#include "battle/boss/EnemyCompanion.h"
#include "battle/hero/HeroClips.h"
#include "battle/stage/StageManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/io/Format.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/widgets/AnimationEventReceiver.h"
#include "rules/GameLogic.h"

namespace qv {
namespace {

using testing::F;

class BossTest : public testing::EnemyTest {
 protected:
  void TearDown() override {
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
    platform::Time::SetTimeScale(1);
    EnemyTest::TearDown();
  }
  // The last-chance offer's confirmation is asked through the dialog queue; its scene is not built here, so the
  // player's answer is the one the dialog would run (none while it has not been asked).
  std::function<void()> Answer(const std::string& tag) {
    return LocalCacheManager::Load<std::function<void()>>(tag, {});
  }
  void ForgetTheQuestion() {
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
    platform::Time::SetTimeScale(1);
  }
  Boss* SpawnBoss(int id = 1001, const char* name = "MeadowGuardian", bool isQuest = false, float battleTime = 30) {
    auto row = std::make_shared<BossData>();
    row->id = id;
    row->templateName = name;
    auto* textObject = platform::GameObject::Create("Timer");
    timerText = textObject->AddComponent<platform::Text>();
    manager->bossTimerTextArray = {platform::Ref<platform::Text>(timerText), {}};
    return manager->InstantiateBossObject(
        row, F(100), battleTime, false, isQuest, [this] { ++appeared; }, {}, [this](Boss&) { ++destroyed; });
  }
  std::string AnimatorState(Boss* boss) {
    return std::string(boss->GetAnimator()->GetCurrentAnimatorStateInfo(0).name);
  }
  platform::Text* timerText = nullptr;
  int appeared = 0, destroyed = 0;
};

TEST_F(BossTest, TheTimerRunsOnlyAfterBeginTimerAndEndsInTheAttack) {
  Boss* boss = SpawnBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(timerText->text(), "30.0");
  EXPECT_TRUE(boss->IsInvincible());
  EXPECT_FALSE(boss->AddDamage(BulletOwner::Player, F(1), {}, false));
  Frames(120);
  EXPECT_EQ(appeared, 1);
  EXPECT_FALSE(boss->IsTimerRunning());
  EXPECT_EQ(timerText->text(), "30.0");

  boss->BeginTimer(2);  // twice as fast an animation, the same limit
  EXPECT_FALSE(boss->IsInvincible());
  EXPECT_FLOAT_EQ(boss->GetAnimator()->speed, 2);
  platform::PlayerLoop::StepFrames(125, 0.1);  // 12.5 s
  EXPECT_EQ(timerText->text(), "17.5");
  EXPECT_TRUE(boss->AddDamage(BulletOwner::Player, F(1), {}, false));
  platform::PlayerLoop::StepFrames(176, 0.1);
  EXPECT_FALSE(boss->IsTimerRunning());
  EXPECT_EQ(timerText->text(), "0.0");
  EXPECT_TRUE(boss->IsInvincible());
  EXPECT_EQ(AnimatorState(boss), "Attack");
}

// The text is written only when the tenths change, so it must never lag behind: frame by frame it shows the time
// left, also across a restart of the timer.
TEST_F(BossTest, TheTimerTextFollowsTheTimeLeftInEveryFrame) {
  Boss* boss = SpawnBoss(1001, "MeadowGuardian", false, 3);
  boss->BeginTimer(1);
  auto shownRight = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (!boss->IsTimerRunning()) return true;
      if (timerText->text() != platform::Format("{0:F1}", boss->RemainingTime())) {
        ADD_FAILURE() << "shown " << timerText->text() << " with " << boss->RemainingTime() << " s left";
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(shownRight(90));
  boss->BeginTimer(1);  // the limit starts again
  EXPECT_EQ(timerText->text(), "3.0");
  EXPECT_TRUE(shownRight(60));
  EXPECT_TRUE(shownRight(200));  // to the end: the attack
  EXPECT_FALSE(boss->IsTimerRunning());
  EXPECT_EQ(timerText->text(), "0.0");
}

// The timer's text is written in place from its tenths of a second: at every size and on the halves it reads as
// the one-decimal format does.
TEST_F(BossTest, TheTimerTextReadsAsTheOneDecimalFormatAtEverySize) {
  Boss* boss = SpawnBoss();
  for (float limit : {30.0f, 3.0f, 0.0f, 0.04f, 0.05f, 0.25f, 0.35f, 9.95f, 99.99f, 1234.56f, 99999.95f, 1.0e7f}) {
    boss->SetBossTimer(limit, {}, {platform::Ref<platform::Text>(timerText), {}});
    EXPECT_EQ(timerText->text(), platform::Format("{0:F1}", limit)) << limit;
  }
}

TEST_F(BossTest, TheBombIsOfferedOnlyUnderItsConditions) {
  struct Case {
    const char* name;
    int id;
    bool isQuest, hasBomb;
    float hpShare;  // of the bomb's attack
    bool offered;
  };
  const Case cases[] = {
      {"offered", 1001, false, true, 0.5f, true},          {"quest boss", 1001, true, true, 0.5f, false},
      {"restricted 1014", 1014, false, true, 0.5f, false}, {"restricted 1017", 1017, false, true, 0.5f, false},
      {"no bomb", 1001, false, false, 0.5f, false},        {"bomb would not defeat it", 1001, false, true, 1.0f, false},
  };
  platform::GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
  Player* hero = Hero();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BombManager* bomb = Bomb(c.hasBomb ? 1 : 0);
    hero->ResetBeforeDead();
    Boss* boss = SpawnBoss(c.id, "MeadowGuardian", c.isQuest, 1);
    const InfiniteFloat bombAttack = GameLogic::BombAttack(boss->MaxHp());
    boss->ChangeHP(((bombAttack * c.hpShare) / boss->MaxHp()).ToFloat());
    boss->BeginTimer(1);
    platform::PlayerLoop::StepFrames(12, 0.1);
    EXPECT_EQ(AnimatorState(boss), "Attack");
    EXPECT_EQ(DialogManager::isShowing(), c.offered);  // the offer holds the dialog queue
    EXPECT_EQ(hero->IsBeforeDead(), c.offered);        // out of the attack's reach until the answer
    EXPECT_FALSE(Answer(DetonatingTagConfirmDialogManager::YesCallbackTag));  // a second later, once slowed
    platform::PlayerLoop::StepFrames(16, 0.1);
    const auto use = Answer(DetonatingTagConfirmDialogManager::YesCallbackTag);
    EXPECT_EQ(static_cast<bool>(use), c.offered);
    if (c.offered) {
      use();
      EXPECT_FLOAT_EQ(boss->GetAnimator()->speed, 0);  // the attack freezes
      platform::PlayerLoop::StepFrames(10, 0.1);       // the game speeds up again and throws
      EXPECT_EQ(GameDataManager::GameData().bombItemCount, 0);
      bomb->OnUsedBomb();  // the blast
      EXPECT_TRUE(boss->IsDead());
    }
    manager->DestroyEnemy();
    Frames(1);
    ForgetTheQuestion();
  }
}

// The attack goes on until it reaches the hero: a refused bomb opens him to it again, and lunge follows lunge
// while he stands; once he is down the boss goes back to its place.
TEST_F(BossTest, TheAttackGoesOnUntilTheHeroIsDownAndARefusedBombLeavesHimOpenToIt) {
  platform::GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
  Player* hero = Hero();
  Bomb(1);
  Boss* boss = SpawnBoss(1001, "MeadowGuardian", false, 1);
  platform::GameObject* zone = nullptr;
  for (platform::Transform* child : boss->transform().children())
    if (child->gameObject().name() == "AttackZone") zone = &child->gameObject();
  ASSERT_NE(zone, nullptr);
  const float home = zone->transform().localPosition().x;
  boss->ChangeHP(0.01f);  // a bomb would finish it
  ASSERT_TRUE(boss->OffersBomb());
  boss->BeginTimer(1);
  platform::PlayerLoop::StepFrames(28, 0.1);
  const auto refuse = Answer(DetonatingTagConfirmDialogManager::NoCallbackTag);
  ASSERT_TRUE(refuse);
  ASSERT_TRUE(hero->IsBeforeDead());
  refuse();
  platform::PlayerLoop::StepFrames(6, 0.1);  // the game speeds up again
  EXPECT_FALSE(hero->IsBeforeDead());

  int lunges = 0;
  bool wasAttacking = true, struckAhead = false;
  for (int i = 0; i < 120; ++i) {  // 12 s
    platform::PlayerLoop::StepFrames(1, 0.1);
    const bool attacking = AnimatorState(boss) == "Attack";
    if (attacking && !wasAttacking) ++lunges;
    wasAttacking = attacking;
    // Where it strikes is where the lunge is drawn: far ahead of the body, towards the hero.
    if (zone->activeSelf()) struckAhead = struckAhead || zone->transform().localPosition().x < home - 2;
  }
  EXPECT_GE(lunges, 3);
  EXPECT_TRUE(struckAhead);

  hero->Dead();
  platform::PlayerLoop::StepFrames(30, 0.1);
  EXPECT_EQ(AnimatorState(boss), "Idle");
  EXPECT_FALSE(zone->activeSelf());
}

TEST_F(BossTest, RetreatAndDeathStopTheTimer) {
  Boss* boss = SpawnBoss();
  boss->BeginTimer(1);
  platform::PlayerLoop::StepFrames(10, 0.1);
  boss->Retreat();
  EXPECT_FALSE(boss->IsTimerRunning());
  EXPECT_TRUE(boss->IsInvincible());
  const std::string shown = timerText->text();
  platform::PlayerLoop::StepFrames(400, 0.1);
  EXPECT_EQ(timerText->text(), shown);
  EXPECT_NE(AnimatorState(boss), "Attack");

  manager->DestroyEnemy();
  Frames(1);
  Boss* second = SpawnBoss();
  second->BeginTimer(1);
  second->AddDamage(BulletOwner::Player, F(1000), {}, false);
  EXPECT_TRUE(second->IsDead());
  EXPECT_FALSE(second->IsTimerRunning());
  second->Dead();  // a second death is ignored
  platform::Ref<Boss> ref(second);
  Frames(150);  // the death animation begins the effect and removes the boss
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(BossTest, ABossKilledWhileAppearingDoesNotEndItsAppearance) {
  Boss* boss = SpawnBoss();
  boss->Dead();
  Frames(60);
  EXPECT_EQ(appeared, 0);
}

TEST_F(BossTest, ACompanionEnemyIsHandedOverByItsDeathEvents) {
  Boss* boss = SpawnBoss(1201, "FoxKitWild");
  ASSERT_NE(dynamic_cast<EnemyCompanion*>(boss), nullptr);
  EXPECT_EQ(boss->GetEnemyType(), EnemyType::Companion);
  // The hero cheers when the companion is won (the stage's side of the hand-over is BossBattleTest's).
  Player* hero = Hero();
  hero->spriteAnimator = platform::GameObject::Create("Sprite", &hero->transform())
                             ->AddComponent<platform::Animator>(HeroClips::SpriteController());
  boss->BeginTimer(1);
  platform::Ref<Boss> ref(boss);
  boss->AddDamage(BulletOwner::Player, F(1000), {}, false);
  boss->Dead();
  bool glad = false;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    glad = glad || hero->spriteAnimator->GetCurrentAnimatorStateInfo(0).name == std::string_view("Glad");
  }
  EXPECT_TRUE(glad);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
}  // namespace qv
