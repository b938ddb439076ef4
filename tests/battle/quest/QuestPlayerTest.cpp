// The quest hero in a small scene of his own: the throws a quest allows by tap and by button, the empty warning,
// the counter shown only for a limited count, criticals only where the quest allows them, and the companions
// going on after the last throw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hero/HeroClips.h"
#include "battle/hero/QuestPlayer.h"
#include "core/StorageFixture.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/HeadlessScreen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Builds a quest hero from nothing but a stored quest row and drives him frame by frame through
// injected taps or direct button calls. Make stores the row, assembles hero and counter, and
// leaves him waiting, so a test calls BeginBattle before it expects throws. Results are read from
// the hero's own counts and last shot. The row cache and the power-ups are static state shared
// between tests, so TearDown empties both.
class QuestPlayerTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    GameLogic::AllReset();
    HeroClips::RegisterLookTemplates();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->FitWorldWidth();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    GameLogic::AllReset();
    // Make leaves its quest row in this static cache, where it would outlast the test.
    LocalCacheManager::Clear();
    storage.TearDown();
  }

  // The hero of a quest with that throw count, his counter and warning in one layout, after his first frame.
  QuestPlayer* Make(int miboCount, bool critical = true) {
    auto row = std::make_shared<QuestData>();
    row->id = 1;
    row->miboCount = miboCount;
    row->miboPower = "3_3";
    row->critical = critical;
    // The row reaches the hero only through this entry, as nothing below hands it to him, so it is
    // stored before he exists.
    LocalCacheManager::Save(Const::QuestDataTag, std::shared_ptr<const QuestData>(row));
    auto* root = GameObject::Create("Player");
    root->transform().SetLocalPosition({-2.3f, -0.75f, 0});
    auto* sprite = GameObject::Create("Sprite", &root->transform());
    auto* hero = root->AddComponent<QuestPlayer>();
    hero->spriteAnimator = sprite->AddComponent<Animator>(HeroClips::SpriteController());
    hero->mainCamera = camera;
    hero->bulletInitializeInfoNormal.velocity = {10, 0};
    hero->bulletInitializeInfoNormal.instantiatePivot = {0.35f, 0.45f, 0};
    auto* counter = GameObject::Create("Counter");
    counter->AddComponent<RectTransform>();
    auto* text = GameObject::Create("Count", &counter->transform());
    text->AddComponent<RectTransform>();
    hero->bulletCounterTextArray[0] = text->AddComponent<Text>();
    // Overwritten by every Make, so a loop destroys the old counter before it builds the next
    // hero.
    counterParent = counter;
    Frames(2);
    return hero;
  }
  Vector2 ScreenOf(Vector3 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Tap() {
    Input::InjectTap(ScreenOf({2, -0.5f, 0}), 0);
    Frames(6);  // past the cooldown
  }

  // StorageFixture is itself a gtest fixture: the empty TestBody lets it be created as a plain
  // member, and the using lines open its SetUp and TearDown to this class.
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  Camera* camera = nullptr;
  GameObject* counterParent = nullptr;
};

}  // namespace

TEST_F(QuestPlayerTest, TheQuestsThrowCountDecidesTheThrowsTheWarningsAndTheCounter) {
  struct Case {
    int miboCount;
    bool byButton;
    int attempts;
    int throws;
    int warnings;
    bool counterShown;
  };
  // With 3 throws, four attempts give three throws and one warning. With 0, both attempts only
  // warn and the counter stays hidden. With -1 there is no limit: five attempts, five throws, no
  // warning, no counter.
  const std::vector<Case> cases = {
      {3, false, 4, 3, 1, true}, {3, true, 4, 3, 1, true},    {0, false, 2, 0, 2, false},
      {0, true, 2, 0, 2, false}, {-1, false, 5, 5, 0, false}, {-1, true, 5, 5, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.miboCount) + (c.byButton ? " button" : " tap"));
    QuestPlayer* hero = Make(c.miboCount);
    ASSERT_TRUE(hero->IsInitialized());
    EXPECT_FALSE(counterParent->activeSelf());  // hidden until the battle
    hero->BeginBattle();
    for (int i = 0; i < c.attempts; ++i) {
      if (c.byButton) {
        hero->OnDownShot();
        hero->OnUpShot();
        // The same wait as in Tap, so that each attempt meets the throw count and not the
        // cooldown.
        Frames(6);
      } else {
        Tap();
      }
    }
    EXPECT_EQ(hero->ShotCount(), c.throws);
    EXPECT_EQ(hero->EmptyWarnings(), c.warnings);
    EXPECT_EQ(counterParent->activeSelf(), c.counterShown);
    if (c.counterShown) {
      // The counter shows what is left: 3 allowed minus 3 thrown.
      EXPECT_EQ(hero->bulletCounterTextArray[0]->text(), "0");
    }
    // The companions go on after the last throw; the hero alone is done.
    EXPECT_TRUE(hero->IsActionableCompanion());
    // True only for -1, since the attempts use up the 3 and a count of 0 has nothing to throw.
    EXPECT_EQ(hero->IsActionable(), c.miboCount != 3 && c.miboCount != 0);
    Destroy(&hero->gameObject());
    Destroy(counterParent);
    Frames(1);
  }
}

TEST_F(QuestPlayerTest, NoThrowBeforeTheBattleNorAfterDeathOrRetreat) {
  QuestPlayer* hero = Make(-1);
  Tap();
  EXPECT_EQ(hero->ShotCount(), 0);
  hero->BeginBattle();
  // The count of exactly 1 also shows that the tap made before the battle was not kept and thrown
  // late.
  Tap();
  EXPECT_EQ(hero->ShotCount(), 1);
  hero->BeginRetreat();
  Tap();
  hero->OnDownShot();
  EXPECT_EQ(hero->ShotCount(), 1);
  EXPECT_FALSE(hero->IsActionableCompanion());
}

TEST_F(QuestPlayerTest, AQuestWithoutCriticalsNeverThrowsOne) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    QuestPlayer* hero = Make(-1, allowed);
    // Every shot would be critical if it could be.
    GameLogic::PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::Critical, 1.0f);
    // The same seed in both passes leaves the quest's flag as the only difference between them.
    hero->SetRandom(std::make_unique<Xoshiro256>(3));
    hero->BeginBattle();
    int criticals = 0;
    for (int i = 0; i < 10; ++i) {
      hero->OnDownShot();
      hero->OnUpShot();
      Frames(6);
      // LastShot holds a single throw, so it is read after each one; after the loop it would tell
      // of the tenth alone.
      if (hero->LastShot().rolls.isCritical) ++criticals;
    }
    EXPECT_EQ(hero->ShotCount(), 10);
    // The 10 of 10 in the allowed pass proves the power-up makes every throw critical, so the 0
    // comes from the quest's flag and not from luck.
    EXPECT_EQ(criticals, allowed ? 10 : 0);
    Destroy(&hero->gameObject());
    Destroy(counterParent);
    GameLogic::AllReset();
    Frames(1);
  }
}
