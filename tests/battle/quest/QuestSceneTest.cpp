// The quest scene on the launched game over the shipped quest 1: the start of an uncleared quest is saved and a
// replay keeps the old start, the slow motion never stops the physics and leaving in its middle gives the next
// scene full speed, a retreat before the boss has come goes back to the main scene, the quest's hero and
// companions reach their neighbours through the quest scene's own context, and its field lies in either shape
// where the main battle's does, with the enemy's displays clear of every quest's boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/DrawnOnScreen.h"
#include "battle/LaunchedMain.h"
#include "battle/background/BackgroundManager.h"
#include "battle/bullet/BulletManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/companion/QuestCompanionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/hero/QuestPlayer.h"
#include "battle/quest/QuestManager.h"
#include "battle/stage/StageManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "goals/quest/QuestRetreatDialogManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiButton.h"
#include "presentation/widgets/GaugeX.h"

using namespace qv;
using namespace qv::platform;

namespace {

class QuestSceneTest : public qv::testing::LaunchedMain {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(StageManager::NormalFixedDeltaTime);
    LaunchedMain::TearDown();
  }
  static std::shared_ptr<const QuestData> QuestOne() {
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<QuestData>(Const::QuestDataSheet))
      if (row->id == 1) return row;
    return nullptr;
  }
  // The quest scene of quest 1, up to its beginning (the opening scene skipped when one plays).
  QuestManager* Enter(const std::shared_ptr<const QuestData>& quest = QuestOne()) {
    GameDataManager::GameData().lastDailyBonusTime = PackedDateTime::Now();
    LocalCacheManager::Save(Const::QuestDataTag, quest);
    TransitionManager::Instance()->LoadScene(GameScenes::Quest);
    QuestManager* manager = nullptr;
    for (int i = 0; i < 600; ++i) {
      Frames(1);
      manager = QuestManager::ExistsInstance() ? QuestManager::Instance() : nullptr;
      if (manager && manager->IsBegun()) break;
      if (SceneManager::GetSceneByName("CutIn").isLoaded()) SkipStory();
    }
    return manager;
  }
  // Where the battle's things stand in the world: the hero, the landscape, the boss's place, each enemy's place
  // and each companion's slot.
  static std::vector<Vector3> Field(const Transform& hero, const Transform& companionSlots) {
    std::vector<Vector3> at{hero.position(), BackgroundManager::Instance()->transform().position(),
                            EnemyManager::Instance()->bossPosition};
    for (Vector3 place : EnemyManager::Instance()->slotPositions) at.push_back(place);
    for (const Transform* slot : companionSlots.children()) at.push_back(slot->position());
    return at;
  }
  void Turn(int width, int height) {
    Screen::SetResolution(width, height, false);
    Frames(3);
  }
  // A story scene over the quest ends at once, as its skip button does.
  static void SkipStory() {
    for (auto* button : FindObjectsOfType<Button>())
      if (button->gameObject().name() == "SkipButton" && button->gameObject().activeInHierarchy()) button->Press();
  }
};

}  // namespace

TEST_F(QuestSceneTest, TheStartOfAnUnclearedQuestIsSavedAndAReplayKeepsTheOldStart) {
  for (bool cleared : {false, true}) {
    SCOPED_TRACE(cleared);
    GameDataManager::GameData().clearedQuestIdList = cleared ? std::vector<int>{1} : std::vector<int>{};
    GameDataManager::GameData().lastQuestPlayTime = 12345;
    GameDataManager::SaveGameData();
    QuestManager* manager = Enter();
    const GameData& data = GameDataManager::GameData();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsBegun());
    EXPECT_EQ(manager->isCleared, cleared);
    if (cleared) {
      EXPECT_EQ(data.lastQuestPlayTime, 12345);
    } else {
      EXPECT_GT(PackedDateTime::UtcTicks(data.lastQuestPlayTime), PackedDateTime::UtcTicks(12345));
    }
    // What was saved is what the next launch reads.
    const auto stamp = data.lastQuestPlayTime;
    GameDataManager::Reset();
    EXPECT_EQ(GameDataManager::GameData().lastQuestPlayTime, stamp);
  }
}

TEST_F(QuestSceneTest, TheSlowMotionNeverStopsThePhysicsAndLeavingInItsMiddleRestoresFullSpeed) {
  QuestManager* manager = Enter();
  ASSERT_NE(manager, nullptr);
  manager->DeadHitStop();
  ASSERT_TRUE(manager->IsSlowMotion());
  float lowest = 1;
  for (int i = 0; i < 60; ++i) {
    EXPECT_GT(Time::fixedDeltaTime(), 0);
    lowest = std::min(lowest, Time::timeScale());
    Frames(1);
  }
  EXPECT_LT(lowest, 0.5f);
  EXPECT_LT(Time::timeScale(), 1);  // still ramping
  TransitionManager::Instance()->LoadScene(GameScenes::Title);
  Frames(60);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), StageManager::NormalFixedDeltaTime);
}

TEST_F(QuestSceneTest, ARetreatBeforeTheBossHasComeGoesBackToTheMainScene) {
  QuestManager* manager = Enter();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->CurrentBoss(), nullptr);
  manager->OnRetreat();
  Frames(10);
  auto* dialog = FindObjectOfType<QuestRetreatDialogManager>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Time::timeScale(), 0);
  dialog->OnYesButton();
  for (int i = 0; i < 300 && SceneManager::GetActiveScene().name() != "Main"; ++i) Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(QuestSceneTest, ADefeatGoesBackToTheMainSceneWithTheClearNotRecorded) {
  GameDataManager::GameData().clearedQuestIdList = {};
  GameDataManager::SaveGameData();
  QuestManager* manager = Enter();
  ASSERT_NE(manager, nullptr);
  manager->EndDefeat();
  manager->EndDefeat();  // a second end of the presentation changes nothing
  Frames(60);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Quest");  // the two seconds first
  for (int i = 0; i < 400 && SceneManager::GetActiveScene().name() != "Main"; ++i) Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_TRUE(GameDataManager::GameData().clearedQuestIdList.empty());
}

TEST_F(QuestSceneTest, TheHeroAndTheCompanionsReachTheQuestThroughTheQuestScenesOwnContext) {
  QuestManager* manager = Enter();
  ASSERT_NE(manager, nullptr);
  auto* hero = FindObjectOfType<QuestPlayer>();
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(hero->battle);
  EXPECT_EQ(hero->battle->quest.Get(), manager);
  BulletManager* bullets = hero->battle->bullets.Get();
  ASSERT_NE(bullets, nullptr);

  // Each companion shoots into the quest's own bullet pools.
  ASSERT_NE(manager->companionManager.Get(), nullptr);
  const auto& companions = manager->companionManager->QuestCompanions();
  ASSERT_FALSE(companions.empty());
  auto flying = [&] {
    int active = 0;
    for (Transform* bullet : bullets->bulletParentTransform->children()) active += bullet->gameObject().activeSelf();
    return active;
  };
  for (const auto& companion : companions) {
    ASSERT_NE(companion.Get(), nullptr);
    EXPECT_EQ(companion->battle, hero->battle);
    const int before = flying();
    companion->Shot();
    EXPECT_EQ(flying(), before + 1);
  }

  // The end of the hero's defeat presentation tells the quest's driver, which leaves for the main scene.
  hero->OnEndDefeat();
  EXPECT_TRUE(manager->IsLeaving());
}

// The quest's field is the main battle's, placed for the shape the screen has and placed again at every turn: in
// portrait the hero stands on the ground low in the play area, not in a band at the screen's top, and the boss
// moves with its place.
TEST_F(QuestSceneTest, TheQuestsFieldLiesWhereTheMainBattlesDoesInEitherShape) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{640, 1136}, {1136, 640}};
  Turn(640, 1136);
  LoadMain();
  std::vector<std::vector<Vector3>> main;
  for (const Shape& shape : shapes) {
    Turn(shape.width, shape.height);
    main.push_back(
        Field(FindObjectOfType<Player>()->transform(), *CompanionManager::Instance()->companionPositionsTransform));
  }

  QuestManager* manager = Enter();  // in landscape
  ASSERT_NE(manager, nullptr);
  for (int i = 0; i < 600 && !manager->CurrentBoss(); ++i) Frames(1);
  Boss* boss = manager->CurrentBoss();
  ASSERT_NE(boss, nullptr);
  Frames(180);  // in from the right
  for (std::size_t s : {1, 0, 1, 0}) {
    const Shape& shape = shapes[s];
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Turn(shape.width, shape.height);
    const std::vector<Vector3> quest =
        Field(manager->player->transform(), *manager->companionManager->companionPositionsTransform);
    ASSERT_EQ(quest.size(), main[s].size());
    for (std::size_t i = 0; i < quest.size(); ++i) {
      EXPECT_NEAR(quest[i].x, main[s][i].x, 1e-4f) << i;
      EXPECT_NEAR(quest[i].y, main[s][i].y, 1e-4f) << i;
    }
    EXPECT_LT((boss->standPosition - EnemyManager::Instance()->bossPosition).SqrMagnitude(), 1e-6f);
    const Vector3 hero = Camera::main()->WorldToScreenPoint(manager->player->transform().position());
    const float down = 1 - hero.y / static_cast<float>(shape.height);
    EXPECT_GT(down, 0.5f);
    EXPECT_LT(down, 0.9f);
  }
}

// Every quest's boss, once it stands, keeps its body (where the throws hit it) clear of the enemy's name plate,
// life gauge and timer in either shape: the displays never cover the one enemy a quest has. Each quest's screenshots
// are kept in the build folder.
TEST_F(QuestSceneTest, TheEnemysDisplaysLeaveEveryQuestsBossInView) {
  const auto quests = SpreadsheetDataManager::Instance().GetBaseDataList<QuestData>(Const::QuestDataSheet);
  ASSERT_FALSE(quests.empty());
  for (const auto& quest : quests) GameDataManager::GameData().clearedQuestIdList.push_back(quest->id);  // no stories
  for (const auto& quest : quests) {
    SCOPED_TRACE(quest->id);
    Turn(1136, 640);
    QuestManager* manager = Enter(quest);
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 600 && !manager->CurrentBoss(); ++i) Frames(1);
    Boss* boss = manager->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    Frames(180);  // in from the right
    const EnemyManager& enemies = *EnemyManager::Instance();
    for (auto [width, height, layout] : {std::tuple{640, 1136, 1}, std::tuple{1136, 640, 0}}) {
      SCOPED_TRACE(width);
      Turn(width, height);
      const auto l = static_cast<std::size_t>(layout);
      display->SaveScreenshot("quest" + std::to_string(quest->id) + (layout ? "-portrait.png" : "-landscape.png"));
      const Transform* body = boss->transform().Find("BodyZone");
      ASSERT_NE(body, nullptr);
      const Rect drawn =
          qv::testing::BoxOnScreen(*Camera::main(), *body, body->gameObject().GetComponent<BoxCollider2D>()->size());
      for (const Transform* display :
           {enemies.enemyNameTextArray[l]->transform().parent(), &enemies.hpGaugeArray[l]->transform(),
            &enemies.bossTimerGaugeArray[l]->transform()}) {
        const auto* rect = display->gameObject().GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        ASSERT_TRUE(display->gameObject().activeInHierarchy()) << display->gameObject().name();
        const Rect over = qv::testing::DrawnOnScreen(*rect);
        EXPECT_FALSE(qv::testing::Overlap(drawn, over))
            << display->gameObject().name() << " at " << over.yMin() << "-" << over.yMax() << ", the boss "
            << drawn.xMin() << "-" << drawn.xMax() << " x " << drawn.yMin() << "-" << drawn.yMax();
      }
    }
  }
}
