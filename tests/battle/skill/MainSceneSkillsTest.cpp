// The skills and points of the scene "Main" on a headless screen: the six buttons of both layouts and their
// bindings, the seams they fill, a point award that survives the scene ending one frame later, and a screenshot
// of each orientation mid-flight (kept in the build folder as skills_screenshots/*.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSceneRegistry.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/points/PointEffectManager.h"
#include "battle/points/StatusManager.h"
#include "battle/skill/Skill.h"
#include "battle/stage/StageManager.h"
#include "core/StorageFixture.h"
#include "core/device/NativeUtils.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "growth/upgrade/Upgrade.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

constexpr std::int64_t kBootMilliseconds = 5'000'000'000;

class MainSceneSkillsTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override { GameLogic::AllReset(); }
  void SetUp() override {
    MainSceneScreen::SetUp();
    NativeUtils::SetBootClock([this] { return bootMilliseconds; });
  }
  void TearDown() override {
    MainSceneScreen::TearDown();
    NativeUtils::SetBootClock({});
  }

  // A stored run (no tutorial), loaded into the main scene.
  void LoadMain() {
    GameData& stored = GameDataManager::GameData();
    stored.point = InfiniteFloat(1000, 0);
    stored.lastDailyBonusTime = PackedDateTime::Now();
    stored.ResetAllSkill();
    GameDataManager::SaveGameData();
    GameDataManager::Reset();
    MainSceneScreen::LoadMain(5);
    for (Skill* skill : FindObjectsOfType<Skill>()) skills[static_cast<std::size_t>(skill->ID() - 1)] = skill;
  }
  // What the hero does for each skill when it starts with every skill unlocked.
  void UnlockAllSkills() {
    const std::array<float, 6> effect{-1,
                                      Const::SkillMachineGunEffectiveTime,
                                      GameLogic::SkillPowerUpEffectiveTime(),
                                      GameLogic::SkillCriticalUpEffectiveTime(),
                                      GameLogic::SkillPointUpEffectiveTime(),
                                      Const::SkillCutterEffectiveTime};
    for (std::size_t i = 0; i < 6; ++i) {
      skills[i]->Initialize(effect[i], {}, {});
      skills[i]->SetInteractable(true, true);
    }
  }
  void Shot(const std::string& name) {
    auto folder = std::filesystem::current_path() / "skills_screenshots";
    std::filesystem::create_directories(folder);
    frame.reset();
    display->SaveScreenshot((folder / name).string());
  }
  static std::vector<Transform*> FlyingSprites() {
    std::vector<Transform*> out;
    for (Image* image : FindObjectsOfType<Image>())
      if (image->gameObject().name().starts_with("PointEffect") && image->gameObject().activeInHierarchy())
        out.push_back(&image->transform());
    return out;
  }

  std::int64_t bootMilliseconds = kBootMilliseconds;
  std::array<Skill*, 6> skills{};
};

TEST_F(MainSceneSkillsTest, SixButtonsPerLayoutWithTheirIdsAndTheSeamsAreFilled) {
  LoadMain();
  for (std::size_t i = 0; i < 6; ++i) {
    ASSERT_NE(skills[i], nullptr) << i;
    EXPECT_EQ(skills[i]->buttonArray.size(), 2u);
    EXPECT_EQ(skills[i]->cooldownGaugeArray.size(), 2u);
    // Locked until the hero unlocks it: no icon, the sweep full, the buttons off.
    EXPECT_FALSE(skills[i]->iconArray[1]->gameObject().activeSelf());
    EXPECT_FALSE(skills[i]->buttonArray[0]->interactable());
    EXPECT_FLOAT_EQ(skills[i]->cooldownGaugeArray[1]->fillAmount(), 1);
  }
  ASSERT_TRUE(EnemyManager::ExistsInstance());
  // The enemies' damage points fly through the scene's point effects.
  EXPECT_EQ(EnemyManager::Instance()->battle->pointEffects.Get(), FindObjectOfType<PointEffectManager>());
  EXPECT_EQ(FindObjectOfType<StageManager>()->battle->pointEffects.Get(), FindObjectOfType<PointEffectManager>());
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetMaxSkillCooldownTime(), 0);
  // The hero holds each skill's row of the skills tab under its own name, and shoots the bullets' templates.
  const Player* hero = GameManager::Instance()->battle->hero.Get();
  ASSERT_NE(hero, nullptr);
  const std::pair<const Ref<UpgradeSkill>*, const char*> heroRows[] = {
      {&hero->upgradeLaser, "UpgradeLaser"},     {&hero->upgradeMachineGun, "UpgradeMachineGun"},
      {&hero->upgradePowerUp, "UpgradePowerUp"}, {&hero->upgradeCritical, "UpgradeCritical"},
      {&hero->upgradePointUp, "UpgradePointUp"}, {&hero->upgradeCutter, "UpgradeCutter"}};
  for (const auto& [row, name] : heroRows) {
    ASSERT_TRUE(*row) << name;
    EXPECT_EQ((*row)->gameObject().name(), name);
  }
  EXPECT_TRUE(hero->bulletTemplate && hero->laserTemplate && hero->machineGunBulletTemplate &&
              hero->cutterBulletTemplate);

  // A tap uses the skill and gives the others their short lock; the driver learns the longest cooldown.
  UnlockAllSkills();
  skills[0]->buttonArray[1]->Press();
  EXPECT_TRUE(skills[0]->IsCooldowning());
  EXPECT_FALSE(skills[1]->buttonArray[1]->interactable());
  // The laser has no effect phase: its cooldown is stamped with the effective time of -1 s.
  EXPECT_NEAR(GameManager::Instance()->GetMaxSkillCooldownTime(), GameLogic::SkillCooldownTime(1) - 1, 0.5f);
  Frames(40);
  EXPECT_TRUE(skills[1]->buttonArray[1]->interactable());
  EXPECT_FALSE(skills[0]->buttonArray[1]->interactable());

  // A finger on the cutter's button reaches it through everything drawn over the field.
  Vector2 corners[4];
  ASSERT_TRUE(skills[5]->buttonArray[1]->GetComponent<RectTransform>()->GetScreenCorners(corners));
  Input::InjectTap((corners[0] + corners[2]) * 0.5f);
  Frames(3);
  EXPECT_TRUE(skills[5]->IsUsingBuff());
}

TEST_F(MainSceneSkillsTest, PointsWonAreCreditedAtOnceSoAStopOrTheEffectsEndingInFlightLoseNone) {
  LoadMain();
  const InfiniteFloat won(500, 0);
  const float before = PointManager::Instance()->OwnPoint().ToFloat();
  EnemyManager::Instance()->battle->pointEffects->AddPoint({1.6f, 0.2f, 0}, won, Const::MaxNormalPointEffectCount,
                                                           true);
  EXPECT_FALSE(FlyingSprites().empty());
  EXPECT_FLOAT_EQ(PointManager::Instance()->OwnPoint().ToFloat(), before + 500);
  // The game stops one frame later, the sprites still in the air: the pause's save has the points.
  Frames(1);
  PlayerLoop::SendApplicationPause(true);
  GameDataManager::Reset();
  EXPECT_FLOAT_EQ(GameDataManager::GameData().point.ToFloat(), before + 500);
  PlayerLoop::SendApplicationPause(false);

  // The effects go away one frame after a kill: the points stay, nothing else is credited later.
  FindObjectOfType<StageManager>()->FlyPoints(won, Const::MaxNormalPointEffectCount);
  Frames(1);
  Destroy(&PointEffectManager::Instance()->gameObject());
  Frames(90);
  EXPECT_FLOAT_EQ(PointManager::Instance()->OwnPoint().ToFloat(), before + 1000);
}

TEST_F(MainSceneSkillsTest, TheBestDamagePerSecondIsKeptInTheStatistics) {
  LoadMain();
  auto* statistics = StatisticsManager::Instance();
  ASSERT_NE(statistics, nullptr);

  auto* status = StatusManager::Instance();
  for (int s = 0; s < 6; ++s) {
    status->AddPlayerDamage(InfiniteFloat(100, 0));
    status->AddCompanionDamage(InfiniteFloat(50, 0));
    Frames(60);
  }
  // The best damage per second is a maximum: kept in the save record at once, never in the pending sums.
  EXPECT_FLOAT_EQ(GameDataManager::GameData().statisticsDictionary[static_cast<int>(StatisticsCategory::DPS)].ToFloat(),
                  150.0f);
  EXPECT_FALSE(statistics->Pending().contains(static_cast<int>(StatisticsCategory::DPS)));
  EXPECT_EQ(status->playerDPSTextArray[1]->text(), "Mibo's DPS 100");
  EXPECT_EQ(status->companionDPSTextArray[0]->text(), "Friends' DPS 50");
}

TEST_F(MainSceneSkillsTest, ScreenshotsMidFlightWithSkillsCoolingInBothOrientations) {
  LoadMain();
  UnlockAllSkills();
  auto* effects = PointEffectManager::Instance();
  ASSERT_NE(effects, nullptr);
  effects->SetRandom(std::make_unique<Xoshiro256>(3));
  // The laser cools down; the machine gun is in its effect phase.
  ASSERT_TRUE(skills[0]->OnUseSkill());
  Frames(40);
  ASSERT_TRUE(skills[1]->OnUseSkill());
  effects->AddPoint({1.6f, 0.2f, 0}, InfiniteFloat(3, 6), Const::MaxPointEffectCount, false);
  Frames(8);
  effects->AddPoint({0.6f, 2.2f, 0}, InfiniteFloat(40, 0), Const::MaxNormalPointEffectCount, true);
  Frames(18);
  Redraw();
  Shot("skills-portrait.png");
  const auto sprites = FlyingSprites();
  EXPECT_EQ(sprites.size(), static_cast<std::size_t>(Const::MaxPointEffectCount + 4));
  EXPECT_GT(skills[0]->cooldownGaugeArray[1]->fillAmount(), 0.9f);
  EXPECT_GT(skills[1]->buffGaugeArray[1]->fillAmount(), 0.5f);
  EXPECT_LT(skills[1]->buffGaugeArray[1]->fillAmount(), 1.0f);

  Frames(60);
  Screen::SetResolution(1136, 640, false);
  Frames(4);
  effects->AddPoint({1.6f, 0.2f, 0}, InfiniteFloat(3, 6), Const::MaxPointEffectCount, false);
  Frames(30);
  Redraw();
  Shot("skills-landscape.png");
  // The sprites close in on the landscape counter, whose middle lies well inside the top band (its burst is not cut
  // by the screen's edge).
  const Vector3 counter = effects->pointManagerPositionWorld;
  const Vector3 onScreen = Camera::main()->WorldToScreenPoint(counter);
  EXPECT_LE(onScreen.y, 640 - 30);
  EXPECT_GT(onScreen.y, 640 - 96);
  for (Transform* sprite : FlyingSprites())
    EXPECT_LT((sprite->position() - Vector3(counter.x, counter.y, sprite->position().z)).Magnitude(), 6.0f);

  // Landed: the label under the counter shows what came in, and the counter's burst plays.
  Frames(32);
  Redraw();
  Shot("skills-landscape-arrival.png");
  ASSERT_TRUE(effects->getPointTextArray[0]);
  EXPECT_TRUE(effects->getPointTextArray[0]->gameObject().activeInHierarchy());
  EXPECT_EQ(effects->getPointTextArray[0]->text(), "+3.0M");
}

TEST_F(MainSceneSkillsTest, TheSkillsTabHoldsTheSixSkillRowsForTheHeroToSetUp) {
  LoadMain();
  std::vector<UpgradeSkill*> rows = FindObjectsOfType<UpgradeSkill>();
  ASSERT_EQ(rows.size(), 6u);
  // The hero sets them up: the laser and the machine gun open at their levels, the others locked.
  std::array<UpgradeSkill*, 6> byId{};
  for (std::size_t i = 0; i < 6; ++i) {
    UpgradeSkill*& row = byId[i];
    for (UpgradeSkill* r : rows)
      if (r->gameObject().name() ==
          std::string("Upgrade") + std::array{"Laser", "MachineGun", "PowerUp", "Critical", "PointUp", "Cutter"}[i])
        row = r;
    ASSERT_NE(row, nullptr) << i;
    ASSERT_TRUE(row->UpgradeNodeArray()[0] && row->UpgradeNodeArray()[1]);
  }
  EXPECT_EQ(byId[0]->UpgradeNodeArray()[1]->NameText()->text(), "Laser");
  EXPECT_EQ(byId[4]->UpgradeNodeArray()[0]->LockText()->text(), "Unlocks at Mibo Lv290");
  auto* menu = FindObjectOfType<MenuManager>();
  ASSERT_NE(menu, nullptr);
  menu->portraitTabButtonArray[static_cast<std::size_t>(MainMenuTab::Skills)]->Press();
  Frames(40);
  Redraw();
  Shot("skills-tab-portrait.png");
  Screen::SetResolution(1136, 640, false);
  Frames(40);
  Redraw();
  Shot("skills-tab-landscape.png");
}

}  // namespace
