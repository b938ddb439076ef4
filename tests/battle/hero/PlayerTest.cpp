// The main-stage hero in a small scene of his own: which touches are shots, the hold across a retreat, sleep and
// its registry entries, the looks at each threshold of the hero's level, a boss's attack during the bomb offer,
// and the critical roll of a shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/hero/HeroClips.h"
#include "battle/hero/Player.h"
#include "battle/skill/Skill.h"
#include "battle/stage/StageManager.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "currency/PointManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/HeadlessScreen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "rules/PlayerFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
// Lets EXPECT_EQ compare two InfiniteFloat values. It has to live in the type's own namespace,
// because the comparison is made inside gtest's templates, which find it only by
// argument-dependent lookup.
static bool operator==(InfiniteFloat a, InfiniteFloat b) { return a.Equals(b); }
}  // namespace qv

using namespace qv;
using namespace qv::platform;

namespace {

// Gives each test a fresh storage, a camera and a point manager, but no hero. He is made by
// MakePlayer, so a test can first write his level into the save or register power-ups.
class PlayerTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    // The power-up stores are reached through static calls and would outlast a test, so they are
    // reset both here and in TearDown.
    GameLogic::AllReset();
    HeroClips::RegisterLookTemplates();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->FitWorldWidth();
    points = GameObject::Create("PointManager")->AddComponent<PointManager>();
  }
  void TearDown() override {
    // The scene goes first, while the storage still stands; the storage is the last to be closed.
    HeadlessScreen::TearDown();
    GameLogic::AllReset();
    storage.TearDown();
  }

  // The hero at his place, with his rows when asked, after his first frame.
  Player* MakePlayer(bool withRows = false) {
    auto* root = GameObject::Create("Player");
    root->transform().SetLocalPosition({-2.3f, -0.75f, 0});
    auto* sprite = GameObject::Create("Sprite", &root->transform());
    auto* mibo = GameObject::Create("Mibo", &sprite->transform())->AddComponent<Mibo>();
    // Stands in for the evolution screen: it notes the two looks and reports itself closed at
    // once, so nothing waits for a player to dismiss it.
    mibo->showEvolution = [this](const std::string& from, const std::string& to, std::function<void()> closed) {
      evolutions.emplace_back(from, to);
      closed();
    };
    auto* player = root->AddComponent<Player>();
    player->spriteAnimator = sprite->AddComponent<Animator>(HeroClips::SpriteController());
    player->mibo = mibo;
    player->mainCamera = camera;
    player->bulletInitializeInfoNormal.velocity = {10, 0};
    player->bulletInitializeInfoNormal.instantiatePivot = {0.35f, 0.45f, 0};
    if (withRows) {
      // A generic lambda, because the hero's row and the skill rows are different types and each
      // must come back as its own pointer type. Every row gets one node for each of the two
      // layouts.
      auto row = [&](auto* component) {
        component->SetUpgradeNode({Clone(0), Clone(1)});
        return component;
      };
      player->upgradeMibo = row(GameObject::Create("Hero")->AddComponent<UpgradeMibo>());
      // The list holds the addresses of the hero's fields, so the assignment below fills the
      // fields themselves and not copies.
      for (auto* field : {&player->upgradeLaser, &player->upgradeMachineGun, &player->upgradePowerUp,
                          &player->upgradeCritical, &player->upgradePointUp, &player->upgradeCutter})
        *field = row(GameObject::Create("Skill")->AddComponent<UpgradeSkill>());
    }
    // The battle context is attached before the first frame runs, so the hero already has his
    // points and statistics when he starts.
    player->battle = std::make_shared<MainBattle>();
    player->battle->points = points;
    statistics = GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
    player->battle->statistics = statistics;
    Frames(2);
    return player;
  }
  UpgradeNode* Clone(int layout) {
    return Instantiate(UpgradeNodeView::Template(UpgradeNodeView::Kind::Skill, layout));
  }
  Vector2 ScreenOf(Vector3 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Tap(Vector2 screen, int finger = 0) {
    // The frames let the touch both arrive and end, so the caller can count shots and find no
    // finger left down.
    Input::InjectTap(screen, finger);
    Frames(3);
  }

  // The test class already derives from the screen fixture, so the storage fixture is held as a
  // member. The empty TestBody makes it a concrete type, and the using lines make its SetUp and
  // TearDown callable from outside.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  Camera* camera = nullptr;
  PointManager* points = nullptr;
  // The looks before and after each evolution shown, in order.
  std::vector<std::pair<std::string, std::string>> evolutions;
  // The scene's statistics, which the hero counts into.
  StatisticsManager* statistics = nullptr;
};

TEST_F(PlayerTest, TapsOverTheUiOrOnTheStickThrowNothingAndAreNotHeld) {
  Player* player = MakePlayer();
  ASSERT_TRUE(player->IsInitialized());
  // A panel over the top half of the screen.
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>();
  auto* panel = GameObject::Create("Panel", &canvasObject->transform())->AddComponent<RectTransform>();
  panel->Place({0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
  panel->gameObject().AddComponent<Image>();
  // The hero's stick on the field.
  auto* stick = GameObject::Create("miboBou");
  stick->transform().SetLocalPosition({1, -1.5f, 0});
  stick->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
  Frames(1);

  Tap({320, 1000});  // over the panel
  EXPECT_EQ(player->ShotCount(), 0);
  Tap(ScreenOf({1, -1.5f, 0}));  // on the stick
  EXPECT_EQ(player->ShotCount(), 0);
  // A refused touch must not be recorded either: a recorded finger that stays down grows into a
  // hold, which fires shots by itself.
  EXPECT_TRUE(player->taps.tapFingerIdList.empty());
  // The same kind of tap on free ground does throw, which shows that the two before it were
  // refused for their place alone.
  Tap(ScreenOf({2, -1.5f, 0}));  // open field
  EXPECT_EQ(player->ShotCount(), 1);
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::TapAttack), 1);
}

TEST_F(PlayerTest, AThrowFliesTowardsTheTapAndATapOnTheHerosSideAimsAhead) {
  Player* player = MakePlayer();
  Vector3 aim{2, 0.5f, 0};
  Vector3 screen = camera->WorldToScreenPoint(aim);
  auto solved = player->FreeShotVelocity({screen.x, screen.y, 0});
  ASSERT_TRUE(solved);
  // The second value is the spread in degrees: 2 for a tap ahead of the hero, 10 for one on his
  // own side.
  EXPECT_FLOAT_EQ(solved->second, 2);
  // Where the throw crosses the aim's x, it is at the aim's height.
  Vector2 launch = player->LaunchPoint(), v = solved->first;
  // The sideways speed is constant, so the time to the aim is the distance in x divided by v.x.
  // The height there is the start plus v.y * t plus half of gravity times t squared, gravity being
  // negative.
  float t = (aim.x - launch.x) / v.x;
  EXPECT_NEAR(launch.y + v.y * t + Physics2D::gravity().y * t * t / 2, aim.y, 0.05f);
  // No enemy: a tap on the hero's side aims at x 5.68 at the tapped height, spread ±10 degrees.
  Vector3 own = camera->WorldToScreenPoint({-1, 0.5f, 0});
  auto ahead = player->FreeShotVelocity({own.x, own.y, 0});
  ASSERT_TRUE(ahead);
  EXPECT_FLOAT_EQ(ahead->second, 10);
  t = (5.68f - launch.x) / ahead->first.x;
  EXPECT_NEAR(launch.y + ahead->first.y * t + Physics2D::gravity().y * t * t / 2, 0.5f, 0.05f);
}

TEST_F(PlayerTest, TwoFingersThrowOnceAndAFingerHeldThroughARetreatFiresNothingAfterIt) {
  Player* player = MakePlayer();
  Vector2 field = ScreenOf({2, -1, 0});
  Input::InjectTouch(0, TouchPhase::Began, field);
  // Both fingers land in the same frame. The second falls within the tap cooldown and throws
  // nothing, and two fingers down switch the hold off.
  Input::InjectTouch(1, TouchPhase::Began, field + Vector2{30, 0});
  Frames(2);
  EXPECT_EQ(player->ShotCount(), 1);
  EXPECT_FALSE(player->taps.isLongTappable);
  Frames(120);
  EXPECT_EQ(player->ShotCount(), 1);  // no hold with two fingers
  // Both fingers have to be lifted before a hold is possible again, which the second half of the
  // test needs.
  Input::InjectTouch(1, TouchPhase::Ended, field);
  Input::InjectTouch(0, TouchPhase::Ended, field);
  Frames(2);

  // One finger held: the hold begins, the retreat comes, the finger is lifted during it.
  Input::InjectTouch(0, TouchPhase::Began, field);
  // Sixty frames are one second: one shot comes with the touch itself, and at least one held shot
  // follows after the delay of 0.7 seconds and one interval.
  Frames(60);
  int held = player->ShotCount();
  EXPECT_GE(held, 2);
  player->BeginRetreat();
  Frames(10);
  // The lift happens while the hero cannot act. If it went unnoticed, the finger would stay in the
  // list and the hold would go on firing after the retreat; the two seconds below are long enough
  // to show that.
  Input::InjectTouch(0, TouchPhase::Ended, field);
  Frames(10);
  player->EndRetreat();
  Frames(120);
  EXPECT_EQ(player->ShotCount(), held);
  EXPECT_TRUE(player->taps.tapFingerIdList.empty());
}

TEST_F(PlayerTest, LeftAloneForThirtySecondsTheHeroSleepsOnceAndTheNextShotWakesHim) {
  GameLogic::PowerUp(PowerUpExecutor::SpecialItem, 9, PowerUpState::Overwrite,
                     PowerUpCategory::SleepingDuringCompanionsPowerUp, 0.5f);
  GameLogic::PowerUp(PowerUpExecutor::SpecialItem, 9, PowerUpState::Overwrite, PowerUpCategory::SleepingPointUp, 0.25f);
  Player* player = MakePlayer();
  player->SetIsSleepable(true);
  // The hero's own entries are looked up under this key. The two power-ups above are registered by
  // another executor, so they cannot be mistaken for his.
  const std::string key = GameLogic::ExecutorToKey(PowerUpExecutor::Player, 1);
  // 60 * 29 = 1740 frames are 29 seconds, just short of the limit. The 70 frames further down
  // bring it to 1810, a little over 30 seconds.
  Frames(60 * 29);
  EXPECT_FALSE(player->IsSleeping());
  EXPECT_FALSE(GameLogic::Stores().allCompanionsAttackMagnificationDictionary.Find(key));
  Frames(70);
  EXPECT_TRUE(player->IsSleeping());
  EXPECT_TRUE(GameLogic::Stores().allCompanionsAttackMagnificationDictionary.Find(key));
  EXPECT_TRUE(GameLogic::Stores().pointAllMagnificationDictionary.Find(key));
  // Another 40 seconds, longer than the time it took to fall asleep, must neither wake him nor
  // start the sleep anew.
  Frames(60 * 40);
  EXPECT_TRUE(player->IsSleeping());
  // No frame runs after the shot, so waking and removing both entries have to happen within the
  // call itself.
  player->RandomShot(InfiniteFloat(1.0f, 0));
  EXPECT_FALSE(player->IsSleeping());
  EXPECT_FALSE(GameLogic::Stores().allCompanionsAttackMagnificationDictionary.Find(key));
  EXPECT_FALSE(GameLogic::Stores().pointAllMagnificationDictionary.Find(key));
}

TEST_F(PlayerTest, EachThresholdOpensItsSkillAndTheHighestLookOfAPurchaseWins) {
  struct Step {
    int from, to;
    MiboState look;
  };
  // Each step goes from the last level below a threshold to the threshold itself, so a comparison
  // that is off by one would show.
  const Step steps[] = {{49, 50, MiboState::Laser},     {99, 100, MiboState::MachineGun},
                        {169, 170, MiboState::PowerUp}, {249, 250, MiboState::Critical},
                        {289, 290, MiboState::PointUp}, {349, 350, MiboState::Cutter}};
  Player* player = MakePlayer(true);
  Frames(2);
  EXPECT_EQ(player->mibo->State(), MiboState::Default);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.to);
    // No frame passes between these purchases. The state changes with each call, while the model
    // is put on later, so six looks are asked for but one model is expected.
    player->OnUpgradeMibo(false, step.from, step.to);
    EXPECT_EQ(player->mibo->State(), step.look);
  }
  Frames(2);
  // Only the last look asked for in the frame was put on.
  ASSERT_EQ(player->mibo->transform().childCount(), 1);
  EXPECT_EQ(player->mibo->transform().GetChild(0)->gameObject().name(), "MiboCutter(Clone)");
}

TEST_F(PlayerTest, ABuyFromFortyToOneHundredFortyOpensTwoSkillsWithOneEvolution) {
  // The level goes into the save before the hero is made, because he takes his starting look and
  // open skills from it.
  GameDataManager::GameData().miboLevel = 40;
  Player* player = MakePlayer(true);
  Frames(2);
  EXPECT_TRUE(evolutions.empty());
  EXPECT_FALSE(player->upgradeLaser->IsUnlocked());
  // 40 + 100 = 140 passes the thresholds at 50 and 100 but not the one at 170, so two skills open
  // and the third stays shut.
  player->upgradeMibo->SetUpCount(100);
  points->ChangePoint(InfiniteFloat(1, 30));
  player->upgradeMibo->Buy();
  EXPECT_EQ(player->GetMiboLevel(), 140);
  EXPECT_TRUE(player->upgradeLaser->IsUnlocked());
  EXPECT_TRUE(player->upgradeMachineGun->IsUnlocked());
  EXPECT_FALSE(player->upgradePowerUp->IsUnlocked());
  Frames(2);
  // The evolution goes straight from the first look to the highest one reached; the laser look in
  // between is not shown.
  ASSERT_EQ(evolutions.size(), 1u);
  EXPECT_EQ(evolutions[0].first, "MiboSprites/MiboDefault");
  EXPECT_EQ(evolutions[0].second, "MiboSprites/MiboMachineGun");
  EXPECT_EQ(player->mibo->State(), MiboState::MachineGun);
}

TEST_F(PlayerTest, ASaveAtLevelThreeHundredWearsThePointUpLookWithoutAnEvolution) {
  // Level 300 lies between the thresholds 290 and 350: five skills are open, the cutter is not.
  // The look comes from the save and not from a purchase, so no evolution is played.
  GameDataManager::GameData().miboLevel = 300;
  Player* player = MakePlayer(true);
  Frames(2);
  EXPECT_EQ(player->mibo->State(), MiboState::PointUp);
  EXPECT_TRUE(evolutions.empty());
  for (auto* row : {player->upgradeLaser.Get(), player->upgradeMachineGun.Get(), player->upgradePowerUp.Get(),
                    player->upgradeCritical.Get(), player->upgradePointUp.Get()})
    EXPECT_TRUE(row->IsUnlocked());
  EXPECT_FALSE(player->upgradeCutter->IsUnlocked());
  EXPECT_EQ(player->upgradeCritical->LevelLimit(), 20);
}

TEST_F(PlayerTest, ABossAttackDuringTheBombOfferLeavesTheAnswerToThePlayer) {
  Player* player = MakePlayer();
  // A stage in its boss battle (stage 50, the gauge full), which the hero's death defeats.
  GameData& data = GameDataManager::GameData();
  // The stage and phase are written before the stage manager is created, so that it starts out in
  // the boss battle.
  data.stageCount = 50;
  data.phaseCount = StageManager::PhaseCount;
  auto* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
  player->battle->stage = stage;
  ASSERT_TRUE(stage->IsBoss());
  auto* attacker = GameObject::Create("Boss");
  attacker->AddComponent<Enemy>();
  // The collider sits on a child of the object that carries the Enemy, so the hero is touched by a
  // zone and not by the enemy's own object.
  auto* zone = GameObject::Create("AttackZone", &attacker->transform());
  auto* collider = zone->AddComponent<BoxCollider2D>();

  // From here until ResetBeforeDead the bomb offer is open and a blow must not kill him. The same
  // collider then kills him as soon as the offer is over.
  player->DeadPrev();
  player->OnTriggerEnter2D(*collider);
  EXPECT_FALSE(player->IsDead());
  player->ResetBeforeDead();
  player->OnTriggerEnter2D(*collider);
  EXPECT_TRUE(player->IsDead());
  EXPECT_TRUE(stage->IsDefeated());
  player->OnTriggerEnter2D(*collider);  // already down
  EXPECT_TRUE(player->IsDead());
  // Outside a boss battle (the defeat ended it) nothing kills him.
  player->OnEndRestart();
  EXPECT_FALSE(stage->IsBoss());
  player->OnTriggerEnter2D(*collider);
  EXPECT_FALSE(player->IsDead());
}

TEST_F(PlayerTest, ACriticalShotCarriesItsPowerOnlyWhileCriticalsAreAllowed) {
  Player* player = MakePlayer();
  Random::InitState(1234);
  // A chance of 1 makes the critical certain, so the expectation does not hang on the seed.
  GameLogic::PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::Critical, 1.0f);
  InfiniteFloat power(100.0f, 0);
  player->Shot(power, {9, 0}, 0);
  EXPECT_TRUE(player->LastShot().rolls.isCritical);
  EXPECT_EQ(player->LastShot().power, GameLogic::CriticalMagnification(power));
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::Critical), 1);
  // The chance is still 1 here, so the plain power shows that the switch alone rules out the
  // critical.
  player->SetIsCriticalable(false);
  player->Shot(power, {9, 0}, 0);
  EXPECT_FALSE(player->LastShot().rolls.isCritical);
  EXPECT_EQ(player->LastShot().power, power);
}

TEST_F(PlayerTest, ARetreatEndsARunningMachineGunButNotTheBuffs) {
  Player* player = MakePlayer();
  // Six skill buttons in the hero's context, each in its effect phase, telling when the phase ends.
  std::vector<int> ended;
  for (int id = 1; id <= 6; ++id) {
    auto* skill = GameObject::Create("Skill")->AddComponent<Skill>();
    skill->id = id;
    // The callback takes the id by value, because the loop variable is gone by the time the phase
    // ends.
    skill->Initialize(600, {}, [&ended, id] { ended.push_back(id); });
    ASSERT_TRUE(skill->OnUseSkill());
    // Skills are numbered from 1 but stored from 0, so skill 1 goes into slot 0.
    player->battle->skills[static_cast<std::size_t>(id - 1)] = skill;
  }
  player->BeginBuffSkillPowerUp();
  player->BeginSkillMachineGun();
  player->BeginRetreat();
  // Only the machine gun has reported its end; the power-up buff and the other four skills run on
  // through the retreat.
  EXPECT_EQ(ended, std::vector<int>{Player::MachineGun});
  EXPECT_FALSE(player->IsActionable());
  player->EndRetreat();
  EXPECT_TRUE(player->IsActionable());
  // Before a boss's blow lands every skill ends at once.
  ended.clear();
  // The retreat ended the machine gun, so it is used again to have all six running; DeadPrev must
  // then bring six reports.
  ASSERT_TRUE(player->battle->skills[Player::MachineGun - 1]->OnUseSkill());
  player->DeadPrev();
  EXPECT_EQ(ended.size(), 6u);
}

TEST_F(PlayerTest, ACostumeThrowsItsOwnBulletOnlyWhileBodyAndHeadgearAgree) {
  CostumeData star, starHat, plainHat;
  star.bulletName = "StarBullet";
  starHat.bulletName = "StarBullet";
  starHat.isHeadgear = plainHat.isHeadgear = true;
  EXPECT_EQ(Player::CostumeBulletName(&star, &starHat), "StarBullet");
  // Both pieces have to name the same bullet. One that names it alone, or a body without headgear,
  // gives no name.
  EXPECT_EQ(Player::CostumeBulletName(&star, &plainHat), "");
  EXPECT_EQ(Player::CostumeBulletName(&star, nullptr), "");
  EXPECT_EQ(Player::CostumeBulletName(&plainHat, &plainHat), "");
}

TEST_F(PlayerTest, AFingerLiftedWhileInputIsBlockedIsForgotten) {
  Player* player = MakePlayer();
  Vector2 field = ScreenOf({2, -1, 0});
  // The id 3 is not the finger's place in the list, so the check below shows that ids are kept and
  // not positions.
  Input::InjectTouch(3, TouchPhase::Began, field);
  Frames(2);
  EXPECT_EQ(player->taps.tapFingerIdList, std::vector<int>{3});
  player->Reincarnation();
  // The lift arrives while input is blocked. It still has to be noticed, or finger 3 would count
  // as held once input is allowed again.
  Input::InjectTouch(3, TouchPhase::Ended, field);
  Frames(2);
  EXPECT_TRUE(player->taps.tapFingerIdList.empty());
}

}  // namespace
