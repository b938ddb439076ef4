// The bomb: the panel offered while a boss fights, the throw and its blast's events, the stock, and the
// last-chance confirmation on the real scene stack (its answers, its time limit, its place in the queue, and the
// game's time scale back at 1 after each answer).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/MainSceneScreen.h"
#include "battle/background/BackgroundFixture.h"
#include "battle/bomb/BombManager.h"
#include "battle/bomb/DetonatingTagConfirmDialogManager.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "services/device/ScreenRotationDialogManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// A bomb manager with its two panels, count texts, use buttons and lock marks.
BombManager* MakeBomb(int stock) {
  GameDataManager::GameData().bombItemCount = stock;
  auto* holder = GameObject::Create("BombManager");
  holder->SetActive(false);
  auto* bomb = holder->AddComponent<BombManager>();
  bomb->bombCountTextFormat = "x{0}";
  for (int l = 0; l < 2; ++l) {
    auto* panel = GameObject::Create("Panel");
    bomb->bombPanelAnimatorArray.emplace_back(panel->AddComponent<Animator>());
    bomb->bombCountTextArray.emplace_back(GameObject::Create("Count", &panel->transform())->AddComponent<Text>());
    auto* button = GameObject::Create("Use", &panel->transform())->AddComponent<ButtonWithText>();
    button->textObject = GameObject::Create("Text", &button->transform())->AddComponent<Text>();
    bomb->useButtonArray.emplace_back(button);
    bomb->lastBossLockObjectArray.emplace_back(GameObject::Create("Lock", &panel->transform()));
  }
  bomb->bomb = GameObject::Create("Bomb");
  bomb->bomb->SetActive(false);
  holder->SetActive(true);
  return bomb;
}

class BombManagerTest : public qv::testing::BackgroundFixture {};

TEST_F(BombManagerTest, ThePanelIsOfferedWithAStockAndLockedOnARestrictedBoss) {
  BombManager* bomb = MakeBomb(3);
  EXPECT_FALSE(bomb->bombPanelAnimatorArray[0]->gameObject().activeSelf());
  EXPECT_EQ(bomb->bombCountTextArray[1]->text(), "x3");
  bomb->SetUsable(true, false);
  EXPECT_TRUE(bomb->IsUsable());
  EXPECT_TRUE(bomb->bombPanelAnimatorArray[1]->gameObject().activeSelf());
  EXPECT_TRUE(bomb->useButtonArray[0]->interactable());
  EXPECT_EQ(bomb->useButtonArray[0]->text(), bomb->unUsingText);
  EXPECT_FALSE(bomb->lastBossLockObjectArray[0]->activeSelf());

  bomb->SetUsable(true, true);  // a boss the bomb may not be used on
  EXPECT_TRUE(bomb->IsUsable());
  EXPECT_FALSE(bomb->useButtonArray[1]->interactable());
  EXPECT_TRUE(bomb->lastBossLockObjectArray[1]->activeSelf());
  bomb->useButtonArray[1]->Press();  // a locked button throws nothing
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 3);

  bomb->SetUsable(false, false);
  EXPECT_FALSE(bomb->IsUsable());
  EXPECT_FALSE(bomb->useButtonArray[0]->interactable());
  EXPECT_FALSE(bomb->lastBossLockObjectArray[1]->activeSelf());

  GameDataManager::GameData().bombItemCount = 0;
  bomb->SetUsable(true, false);  // nothing to offer without a bomb
  EXPECT_FALSE(bomb->IsUsable());
}

TEST_F(BombManagerTest, AThrowUsesOneBombAndItsBlastReportsOnceThenThePanelFollowsTheStock) {
  BombManager* bomb = MakeBomb(3);
  int used = 0;
  bomb->SetUsable(true, false);
  bomb->useButtonArray[0]->Press();
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 2);
  EXPECT_EQ(bomb->bombCountTextArray[0]->text(), "x2");
  EXPECT_EQ(bomb->useButtonArray[1]->text(), bomb->usingText);
  EXPECT_FALSE(bomb->useButtonArray[1]->interactable());
  EXPECT_TRUE(bomb->bomb->activeSelf());
  bomb->OnUsedBomb();            // nothing waits for a plain throw
  bomb->bomb->SetActive(false);  // the blast is over
  EXPECT_TRUE(bomb->useButtonArray[0]->interactable());
  EXPECT_EQ(bomb->useButtonArray[0]->text(), bomb->unUsingText);
  EXPECT_TRUE(bomb->IsUsable());

  bomb->AddBomb(-1);  // no lower bound is applied by adding
  EXPECT_EQ(bomb->bombCountTextArray[1]->text(), "x1");
  bomb->useButtonArray[0]->Press();
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 0);
  bomb->bomb->SetActive(false);
  EXPECT_FALSE(bomb->IsUsable());  // the last one withdraws the panel when its blast ends
  bomb->UseBomb();                 // and a stale tap throws nothing
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 0);
  EXPECT_EQ(used, 0);
}

class BombConfirmTest : public qv::testing::LaunchedGame {
 protected:
  void BeforeLaunch() override {
    Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<LanguageManager>();
    DontDestroyOnLoad(persistent);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }
  // The boss's final attack holds the dialog queue, then asks.
  void Ask(BombManager& bomb) {
    DialogManager::ShowDialog([] {});
    bomb.ConfirmUseBomb([this] { ++uses; }, [this] { ++afterUses; }, [this] { ++refusals; });
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  static Button* Visible(const std::string& name) {
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().name() == name && b->gameObject().activeInHierarchy() &&
          b->gameObject().scene().name() == ToString(GameScenes::DetonatingTagConfirmDialog))
        return b;
    return nullptr;
  }
  void RealSeconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  int uses = 0, afterUses = 0, refusals = 0;
};

TEST_F(BombConfirmTest, YesAtTheLastMomentThrowsTheBombAndTheGameSpeedsUpAgain) {
  BombManager* bomb = MakeBomb(2);
  Ask(*bomb);
  RealSeconds(0.25f);
  EXPECT_LT(Time::timeScale(), 0.6f);  // slowing down over half a real second
  RealSeconds(0.3f);
  ASSERT_TRUE(Loaded(GameScenes::DetonatingTagConfirmDialog));
  EXPECT_NEAR(Time::timeScale(), BombManager::SlowTimeScale, 1e-5f);
  RealSeconds(4.3f);  // 4.9 s of its 5
  ASSERT_NE(Visible("YesButton"), nullptr);
  Visible("YesButton")->Press();
  RealSeconds(0.5f);  // closed; the time-out that comes now is no answer
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(refusals, 0);
  RealSeconds(0.6f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(GameDataManager::GameData().bombItemCount, 1);
  EXPECT_TRUE(bomb->bomb->activeSelf());
  EXPECT_EQ(afterUses, 0);
  bomb->OnUsedBomb();
  bomb->OnUsedBomb();
  EXPECT_EQ(afterUses, 1);  // once the bomb has done its work, once
  EXPECT_FALSE(Loaded(GameScenes::DetonatingTagConfirmDialog));
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(BombConfirmTest, NoOrTheTimeOutLetsTheAttackGoOnAtFullSpeedWithTheStockKept) {
  for (bool timeOut : {false, true}) {
    SCOPED_TRACE(timeOut);
    uses = afterUses = refusals = 0;
    BombManager* bomb = MakeBomb(1);
    Ask(*bomb);
    RealSeconds(0.6f);
    ASSERT_TRUE(Loaded(GameScenes::DetonatingTagConfirmDialog));
    if (timeOut)
      RealSeconds(5.1f);
    else
      Visible("NoButton")->Press();
    RealSeconds(0.5f);
    EXPECT_EQ(refusals, 0);  // only once the game is back at full speed
    RealSeconds(0.6f);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(uses, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameDataManager::GameData().bombItemCount, 1);
    EXPECT_FALSE(Loaded(GameScenes::DetonatingTagConfirmDialog));
    Destroy(&bomb->gameObject());
    Frames(1);
  }
}

TEST_F(BombConfirmTest, TheConfirmationGoesBeforeADialogAlreadyWaiting) {
  BombManager* bomb = MakeBomb(1);
  DialogManager::ShowDialog([] {});           // the attack's slot
  ScreenRotationDialogManager::ShowDialog();  // waiting behind it
  bomb->ConfirmUseBomb({}, {}, {});
  RealSeconds(0.6f);
  EXPECT_TRUE(Loaded(GameScenes::DetonatingTagConfirmDialog));
  EXPECT_FALSE(Loaded(GameScenes::ScreenRotationDialog));
  Visible("NoButton")->Press();
  RealSeconds(0.6f);
  EXPECT_TRUE(Loaded(GameScenes::ScreenRotationDialog));  // its turn after the answer
}

// The stock's pop-up in the real main scene: set without opening on the first frame, opened and counted to the
// new stock on an add and on a throw, in both layouts.
class BombStockPopUpTest : public qv::testing::MainSceneScreen {};

TEST_F(BombStockPopUpTest, TheFirstFrameSetsTheStockQuietlyAndEachAddOrThrowCountsToTheNewStock) {
  GameDataManager::GameData().bombItemCount = 4;
  LoadMain(3);
  ASSERT_TRUE(BombManager::ExistsInstance());
  BombManager& bomb = *BombManager::Instance();
  ASSERT_TRUE(bomb.valueInformation);
  ValueInformation& stock = *bomb.valueInformation;
  ASSERT_EQ(stock.animatorArray.size(), 2u);
  ASSERT_EQ(stock.textArray.size(), 2u);
  const auto shown = [&](std::size_t layout) { return stock.textArray[layout]->text(); };
  const auto open = [&] {
    for (auto& animator : stock.animatorArray)
      if (!animator->gameObject().activeSelf()) return false;
    return true;
  };
  EXPECT_EQ(stock.Value(), 4);
  EXPECT_EQ(shown(0), "4");
  EXPECT_EQ(shown(1), "4");
  EXPECT_FALSE(stock.animatorArray[0]->gameObject().activeSelf());
  EXPECT_FALSE(stock.animatorArray[1]->gameObject().activeSelf());

  struct Change {
    const char* what;
    std::function<void()> act;
    int expected;
  };
  const std::vector<Change> changes{
      {"two bought", [&] { bomb.AddBomb(2); }, 6},
      {"one thrown", [&] { bomb.UseBomb(); }, 5},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.act();
    EXPECT_EQ(stock.NextValue(), change.expected);
    EXPECT_TRUE(open());
    Frames(4 * 60);  // opened, counted, shown and closed
    EXPECT_EQ(stock.Value(), change.expected);
    EXPECT_EQ(shown(0), std::to_string(change.expected));
    EXPECT_FALSE(stock.animatorArray[1]->gameObject().activeSelf());
    if (bomb.bomb) bomb.bomb->SetActive(false);  // the throw's blast is over
  }
}

}  // namespace
