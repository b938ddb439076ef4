// The boss battle in the running main scene: a save at a full gauge brings the stage's boss through its approach
// banner, its timer counts down, the bomb panel is offered, and at the time-out the last-chance bomb confirmation
// opens over the slowed game; taking it finishes the boss. Screenshots are kept in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/DrawnOnScreen.h"
#include "battle/bomb/BombManager.h"
#include "battle/boss/Boss.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Mibo.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneBossTest : public qv::testing::LaunchedGame {
 protected:
  void BeforeLaunch() override {
    Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    DontDestroyOnLoad(persistent);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }
  // The main scene on a save at stage 50 with the gauge full: its boss is next.
  void EnterAtTheBoss(int bombs) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = 50;
    data.clearedStageCount = 49;
    data.phaseCount = 100;
    data.bombItemCount = bombs;
    data.lastDailyBonusTime = PackedDateTime::Now();  // no daily bonus dialog in the way
    LocalCacheManager::Remove(Const::FirstPlayTag);   // the story set it: this is not the first play's tutorial
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    for (int i = 0; i < 400 && !Fighting(); ++i) Step(0.05f);
  }
  static bool Fighting() { return StageManager::ExistsInstance() && StageManager::Instance()->IsBossBattle(); }
  static Boss* CurrentBoss() {
    return StageManager::ExistsInstance() ? StageManager::Instance()->CurrentBoss() : nullptr;
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  template <class T>
  static T* Visible(const std::string& name, const std::string& scene) {
    for (T* found : FindObjectsOfType<T>())
      if (found->gameObject().name() == name && found->gameObject().activeInHierarchy() &&
          found->gameObject().scene().name() == scene)
        return found;
    return nullptr;
  }
  // A finger on the boss's middle reaches the field, not a control drawn over it.
  static bool MiddleIsOpen(const Boss& boss) {
    const Camera* camera = MainCameraManager::Instance()->Camera();
    const Vector3 at = camera->WorldToScreenPoint(boss.transform().position());
    return !IsScreenPointOverUi({at.x, at.y});
  }
  static Rect OnScreen(GameObject& object) {
    return qv::testing::DrawnOnScreen(*MainCameraManager::Instance()->Camera(), object);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // One frame of `seconds` (the long waits go in bigger steps).
  static void Step(float seconds) { PlayerLoop::StepFrames(1, seconds); }
};

}  // namespace

TEST_F(MainSceneBossTest, TheBossComesWithItsTimerAndTheBombIsOfferedAtTheEnd) {
  EnterAtTheBoss(2);
  ASSERT_TRUE(Fighting());
  Boss* boss = CurrentBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Id(), 1001);  // the only boss of stage 50's row
  EXPECT_TRUE(BombManager::Instance()->IsUsable());

  Seconds(6);
  Text* timer = Visible<Text>("TimerText", "Main");
  ASSERT_NE(timer, nullptr);  // the timer shows while the boss fights
  const float left = std::stof(timer->text());
  EXPECT_GT(left, 22.0f);
  EXPECT_LT(left, 25.0f);
  EXPECT_NE(Visible<Button>("RetreatButton", "Main"), nullptr);
  EXPECT_TRUE(MiddleIsOpen(*boss));
  display->SaveScreenshot("main-boss-timer.png");
  Screen::SetResolution(1136, 640, false);
  Frames(3);
  EXPECT_TRUE(MiddleIsOpen(*boss));
  display->SaveScreenshot("main-boss-timer-landscape.png");
  Screen::SetResolution(640, 1136, false);
  Frames(3);

  // Worn down to a tenth, the boss would fall to a bomb: its time-out offers one.
  boss->AddDamage(BulletOwner::Companion, boss->MaxHp() * 0.9f, {}, false);
  EXPECT_TRUE(boss->OffersBomb());
  for (int i = 0; i < 600 && !Loaded(GameScenes::DetonatingTagConfirmDialog); ++i) Step(0.1f);
  ASSERT_TRUE(Loaded(GameScenes::DetonatingTagConfirmDialog));
  Frames(20);                                         // the dialog's opening is over (real time)
  EXPECT_FALSE(BombManager::Instance()->IsUsable());  // the panel went 5 s before the end
  EXPECT_NEAR(Time::timeScale(), BombManager::SlowTimeScale, 1e-4f);
  Text* body = Visible<Text>("Body", ToString(GameScenes::DetonatingTagConfirmDialog));
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->text().find('2'), std::string::npos);  // the bombs owned
  display->SaveScreenshot("main-bomb-confirm.png");

  Visible<Button>("YesButton", ToString(GameScenes::DetonatingTagConfirmDialog))->Press();
  for (int i = 0; i < 200 && !boss->IsDead(); ++i) Step(0.05f);
  ASSERT_TRUE(boss->IsDead());  // the bomb went off and the boss fell
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 1);
  EXPECT_LT(Time::timeScale(), 0.5f);  // the slow-motion of its death...
  for (int i = 0; i < 64; ++i) Step(0.05f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);  // ...is over after three real seconds
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), StageManager::NormalFixedDeltaTime);
  for (int i = 0; i < 200 && StageManager::Instance()->StageCount() == 50; ++i) Step(0.05f);
  EXPECT_EQ(StageManager::Instance()->StageCount(), 51);
}

// Whichever way the screen is turned while the boss fights, the boss stands on the field beside the hero, whole
// on the screen, and the bomb's blast waits where the boss stands.
TEST_F(MainSceneBossTest, TheBossStandsBesideTheHeroInEitherShapeTheFightIsTurnedTo) {
  EnterAtTheBoss(1);
  ASSERT_TRUE(Fighting());
  Boss* boss = CurrentBoss();
  ASSERT_NE(boss, nullptr);
  Seconds(3);  // in from the right
  for (auto [width, height] : {std::pair{640, 1136}, std::pair{1136, 640}, std::pair{640, 1136}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Screen::SetResolution(width, height, false);
    Frames(3);
    const Rect drawn = OnScreen(boss->gameObject());
    const Rect hero = OnScreen(Mibo::Instance()->gameObject());
    EXPECT_GE(drawn.yMin(), 0);
    EXPECT_LE(drawn.yMax(), static_cast<float>(height));
    EXPECT_LE(drawn.xMax(), static_cast<float>(width));
    EXPECT_GT(drawn.xMin(), hero.xMax());
    EXPECT_LT(std::abs(drawn.center().y - hero.center().y), drawn.height);  // on the same ground
    const Vector3 blast = BombManager::Instance()->bomb->transform().position();
    EXPECT_LT((blast - boss->standPosition).SqrMagnitude(), 1e-4f);
  }
}

TEST_F(MainSceneBossTest, ATimeOutWithoutABombDefeatsTheHeroAndOffersTheRevenge) {
  EnterAtTheBoss(0);
  ASSERT_TRUE(Fighting());
  Boss* boss = CurrentBoss();
  ASSERT_NE(boss, nullptr);
  Player* hero = Player::Instance();
  ASSERT_NE(hero, nullptr);
  // Nobody shoots: the time runs out and the attack reaches the hero.
  const float limit = boss->BattleTime() + 5;
  for (float t = 0; t < limit && !hero->IsDead(); t += 0.1f) Step(0.1f);
  ASSERT_TRUE(hero->IsDead());
  EXPECT_FALSE(Fighting());
  EXPECT_TRUE(StageManager::Instance()->IsDefeated());

  // His fall ends in the failed dialog; closed, the stage goes on without the boss and the revenge is offered.
  for (int i = 0; i < 200 && !Loaded(GameScenes::FailedDialog); ++i) Step(0.05f);
  ASSERT_TRUE(Loaded(GameScenes::FailedDialog));
  Frames(30);
  Button* close = Visible<Button>("CloseButton", ToString(GameScenes::FailedDialog));
  ASSERT_NE(close, nullptr);
  close->Press();
  for (int i = 0; i < 200 && !Visible<Button>("RevengeButton", "Main"); ++i) Step(0.05f);
  EXPECT_NE(Visible<Button>("RevengeButton", "Main"), nullptr);
  EXPECT_TRUE(FindObjectsOfType<Boss>().empty());
  EXPECT_FALSE(hero->IsDead());
  EXPECT_EQ(StageManager::Instance()->StageCount(), 50);
  Enemy* enemy = nullptr;
  for (int i = 0; i < 100 && !enemy; ++i, Step(0.05f)) enemy = EnemyManager::Instance()->CurrentEnemy();
  ASSERT_NE(enemy, nullptr);
  EXPECT_FALSE(enemy->IsBoss());

  // The revenge brings the boss back.
  Visible<Button>("RevengeButton", "Main")->Press();
  for (int i = 0; i < 400 && !Fighting(); ++i) Step(0.05f);
  EXPECT_TRUE(Fighting());
}

TEST_F(MainSceneBossTest, EnemiesComeStageAfterStage) {
  GameData& data = GameDataManager::GameData();
  data.stageCount = 3;
  data.clearedStageCount = 20;  // stages played before: no banners, story scenes or area dialogs on the way
  data.phaseCount = 0;
  data.lastDailyBonusTime = PackedDateTime::Now();
  LocalCacheManager::Remove(Const::FirstPlayTag);
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  int kills = 0;
  for (int i = 0; i < 3000 && (!StageManager::ExistsInstance() || StageManager::Instance()->StageCount() < 5); ++i) {
    Step(0.05f);
    if (!EnemyManager::ExistsInstance()) continue;
    Enemy* enemy = EnemyManager::Instance()->CurrentEnemy();
    if (enemy && !enemy->IsDead() && !enemy->IsInvincible() &&
        enemy->AddDamage(BulletOwner::Player, enemy->MaxHp(), {}, false))
      ++kills;
  }
  ASSERT_TRUE(StageManager::ExistsInstance());
  EXPECT_EQ(StageManager::Instance()->StageCount(), 5);
  EXPECT_GE(kills, 2 * (100 / StageManager::PhasePointEnemy) + 2);  // each stage's enemies and its boss
}

TEST_F(MainSceneBossTest, TurningTheScreenDuringTheBossesApproachStillBringsOneBoss) {
  GameData& data = GameDataManager::GameData();
  data.stageCount = 50;
  data.clearedStageCount = 49;
  data.phaseCount = 100;
  data.lastDailyBonusTime = PackedDateTime::Now();
  LocalCacheManager::Remove(Const::FirstPlayTag);
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  auto approaching = [] {
    for (Animator* a : FindObjectsOfType<Animator>())
      if (a->gameObject().name() == "BossAppear") return true;
    return false;
  };
  for (int i = 0; i < 400 && !approaching(); ++i) Step(0.05f);
  ASSERT_TRUE(approaching());
  Seconds(0.5f);
  display->SaveScreenshot("main-boss-approach.png");
  Screen::SetResolution(1136, 640, false);
  for (int i = 0; i < 400 && !Fighting(); ++i) Step(0.05f);
  EXPECT_TRUE(Fighting());
  Seconds(3);
  EXPECT_EQ(FindObjectsOfType<Boss>().size(), 1u);
  Screen::SetResolution(640, 1136, false);
  Frames(3);

  // Beaten: the revenge button with its first-time hint.
  // The hero falls (the stage's defeat), is up again after his restart animation, and the stage restarts.
  Player::Instance()->Dead();
  Seconds(3);
  StageManager::Instance()->Restart();
  Seconds(4);
  EXPECT_NE(Visible<Button>("RevengeButton", "Main"), nullptr);
  EXPECT_EQ(Visible<Button>("RetreatButton", "Main"), nullptr);
  EXPECT_TRUE(StageManager::Instance()->revengeGuideArray[1]->activeInHierarchy());  // the hint, the first time
  display->SaveScreenshot("main-revenge.png");
}
