// The main screen beyond its upgrade tabs, on the launched game: the buttons of the other screens in both shapes
// (each reachable, opening its screen, clear of the battle's controls), the news marks of the missions and
// achievements, and the back key with the menu open (the open panel closes before anything is asked).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "core/device/BackButtonManager.h"
#include "core/masterdata/BonusRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "goals/missions/MissionDialogManager.h"
#include "goals/missions/MissionManager.h"
#include "goals/missions/MissionNode.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr std::array<Shape, 2> kShapes{{{"landscape", 1136, 640}, {"portrait", 640, 1136}}};

class MainScreenMenuButtons : public qv::testing::LaunchedGame {
 protected:
  void BeforeLaunch() override {
    Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = GameObject::Create("DontDestroyObject");
    back = persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    DontDestroyOnLoad(persistent);
    back->SetGenericAction([this] { ++quitAsked; });
    PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
  }
  void SetUp() override {
    LaunchedGame::SetUp();
    // A player past the first play, with today's bonus taken: nothing opens by itself.
    GameData& data = GameDataManager::GameData();
    data.lastDailyBonusTime = PackedDateTime::Now();
    LocalCacheManager::Remove(Const::FirstPlayTag);
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    Wait([] { return Active() == "Main" && !TransitionManager::Instance()->isTransitioning(); }, 300);
    ASSERT_EQ(Active(), "Main");
    Frames(30);
  }
  void TearDown() override {
    PlaceholderScreen::SetDialogCloseHandler({});
    Screen::SetResolution(640, 1136, false);
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }

  static std::string Active() { return SceneManager::GetActiveScene().name(); }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  template <class Done>
  void Wait(Done done, int limit = 120) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
  }
  void Turn(const Shape& shape) {
    Screen::SetResolution(shape.width, shape.height, false);
    Frames(3);
  }
  void PressBack() {
    Input::InjectKeyDown(KeyCode::Escape);
    Frames(1);
  }
  // The object of that name on the canvas that shows now.
  static GameObject* Shown(const std::string& name) {
    for (RectTransform* rect : FindObjectsOfType<RectTransform>())
      if (rect->gameObject().name() == name && rect->gameObject().activeInHierarchy()) return &rect->gameObject();
    return nullptr;
  }
  static Rect ScreenRect(const GameObject& object) {
    Vector2 corners[4];
    EXPECT_TRUE(object.GetComponent<RectTransform>()->GetScreenCorners(corners)) << object.name();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  // Every object under `root`, shown or not.
  static void Walk(Transform& root, const std::function<void(GameObject&)>& each) {
    each(root.gameObject());
    for (int i = 0; i < root.childCount(); ++i) Walk(*root.GetChild(i), each);
  }

  BackButtonManager* back = nullptr;
  int quitAsked = 0;
};

// Each button opens its screen (or its placeholder) in each shape, and the back key closes it again.
TEST_F(MainScreenMenuButtons, EachButtonOpensItsScreenInBothShapes) {
  struct Case {
    const char* button;
    GameScenes opens;
  };
  const std::array<Case, MainMenuButtonCount> cases{{
      {"SettingsButton", GameScenes::SettingsDialog},
      {"ShopButton", GameScenes::Shop},
      {"MissionButton", GameScenes::MissionDialog},
      {"AchievementButton", GameScenes::AchievementDialog},
      {"PlayerDetailsButton", GameScenes::PlayerDetailsDialog},
      {"CostumeGachaButton", GameScenes::CostumeGachaDialog},
      {"ReincarnationAccessoryDescriptionButton", GameScenes::ReincarnationAccessoryDescriptionDialog},
      {"ShareButton", GameScenes::ShareDialog},
  }};
  for (const Shape& shape : kShapes) {
    Turn(shape);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(shape.name) + " " + c.button);
      GameObject* object = Shown(c.button);
      ASSERT_NE(object, nullptr);
      // Nothing covers it: a tap on its middle reaches it.
      const Rect rect = ScreenRect(*object);
      const auto hits = RaycastUi(rect.center());
      ASSERT_FALSE(hits.empty());
      const Transform* hit = &hits.front().gameObject->transform();
      while (hit && &hit->gameObject() != object) hit = hit->parent();
      EXPECT_NE(hit, nullptr) << "covered by " << hits.front().gameObject->name();

      Input::InjectTap(rect.center());
      Wait([&] { return Loaded(c.opens); });
      ASSERT_TRUE(Loaded(c.opens));
      Frames(20);
      PressBack();
      Wait([&] { return !Loaded(c.opens) && !DialogManager::isShowing(); });
      EXPECT_FALSE(Loaded(c.opens)) << "the back key closes it";
      EXPECT_EQ(quitAsked, 0);
    }
  }
}

// The block stays clear of the skill row, the shot button, the boss's controls, the bomb and the comeback button.
TEST_F(MainScreenMenuButtons, TheButtonsKeepClearOfTheBattlesControls) {
  const std::vector<std::string> controls{"SkillButtons", "DPS",           "ShotButton",         "RevengeButton",
                                          "RevengeGuide", "RetreatButton", "BombPanel",          "ComebackBonus",
                                          "MenuButton",   "TopBand",       "ReincarnationButton"};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Turn(shape);
    GameObject* block = Shown("MenuButtons");
    ASSERT_NE(block, nullptr);
    const Rect buttons = ScreenRect(*block);
    EXPECT_GE(buttons.xMin(), 0);
    EXPECT_LE(buttons.xMax(), static_cast<float>(shape.width));
    Canvas* canvas = block->GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    int looked = 0;
    Walk(canvas->transform(), [&](GameObject& control) {
      if (std::find(controls.begin(), controls.end(), control.name()) == controls.end()) return;
      // The controls that come and go are looked at where they stand when they show.
      std::vector<GameObject*> hidden;
      for (Transform* t = &control.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) hidden.push_back(&t->gameObject());
      for (GameObject* h : hidden) h->SetActive(true);
      EXPECT_FALSE(Overlap(ScreenRect(control), buttons)) << control.name();
      for (GameObject* h : hidden) h->SetActive(false);
      ++looked;
    });
    EXPECT_GE(looked, 8) << "the controls are found by their names";
  }
}

// A news mark shows the driver's flag in the shape that shows, and takes it when the other shape comes.
// Each caption stays inside its button's cell, clear of its neighbour's in the next column: a long one ("About
// relics") is set smaller, no smaller than reads.
TEST_F(MainScreenMenuButtons, EachCaptionFitsItsCellInBothShapes) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Turn(shape);
    GameObject* block = Shown("MenuButtons");
    ASSERT_NE(block, nullptr);
    int captions = 0;
    Walk(block->transform(), [&](GameObject& node) {
      if (node.name() != "Caption") return;
      const auto* text = node.GetComponent<Text>();
      const auto* cell = node.transform().parent()->gameObject().GetComponent<RectTransform>();
      ASSERT_NE(text, nullptr);
      ASSERT_NE(cell, nullptr);
      EXPECT_LE(text->preferredWidth(), cell->rect().width) << text->text();
      EXPECT_GE(text->fontSize(), 10) << text->text();
      ++captions;
    });
    EXPECT_GE(captions, 8);
  }
}

TEST_F(MainScreenMenuButtons, TheMissionAndAchievementMarksFollowTheDriverInBothShapes) {
  GameManager& driver = *GameManager::Instance();
  struct Case {
    const char* button;
    void (GameManager::*set)();
    void (GameManager::*reset)();
  };
  for (const Case& c :
       {Case{"MissionButton", &GameManager::SetMissionNotification, &GameManager::ResetMissionNotification},
        Case{"AchievementButton", &GameManager::SetAchievementNotification,
             &GameManager::ResetAchievementNotification}}) {
    SCOPED_TRACE(c.button);
    auto mark = [&] {
      GameObject* button = Shown(c.button);
      EXPECT_NE(button, nullptr);
      Animator* animator = button ? button->GetComponentInChildren<Animator>() : nullptr;
      EXPECT_NE(animator, nullptr);
      return animator && animator->GetBool(MainScreenClips::HasNotificationParameter);
    };
    Turn(kShapes[1]);
    EXPECT_FALSE(mark());
    (driver.*c.set)();
    EXPECT_TRUE(mark());
    Turn(kShapes[0]);
    EXPECT_TRUE(mark()) << "raised while the portrait showed";
    (driver.*c.reset)();
    EXPECT_FALSE(mark());
    Turn(kShapes[1]);
    EXPECT_FALSE(mark()) << "cleared while the landscape showed";
  }
}

// The back key with the menu open closes the open panel first; only then it asks whether to quit. A dialog opened
// over the open menu closes before the menu.
TEST_F(MainScreenMenuButtons, TheBackKeyClosesTheOpenMenuBeforeAskingToQuit) {
  MenuManager& menu = *MenuManager::Instance();
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Turn(shape);
    const bool portrait = shape.height > shape.width;
    auto open = [&] {
      if (portrait)
        menu.portraitTabButtonArray[1]->Press();
      else
        menu.landscapeMenuButton->Press();
      Frames(20);
      ASSERT_TRUE(menu.IsOpen());
    };
    quitAsked = 0;
    open();
    PressBack();
    Frames(30);
    EXPECT_FALSE(menu.IsOpen());
    if (portrait)
      EXPECT_FALSE(menu.portraitUpgradePanelAnimatorArray[1]->gameObject().activeInHierarchy()) << "slid away";
    else
      EXPECT_FALSE(menu.landscapeUpgradePanelAnimator->gameObject().activeInHierarchy()) << "slid away";
    EXPECT_EQ(quitAsked, 0);
    PressBack();
    EXPECT_EQ(quitAsked, 1) << "nothing open: the quit question";

    // Closed by its own control, the menu leaves nothing on the stack.
    open();
    if (portrait)
      menu.portraitTabButtonArray[1]->Press();
    else
      menu.OnCloseMenu();
    Frames(30);
    EXPECT_EQ(back->stackCount(), 0u);

    // A dialog over the open menu: the dialog first, then the menu.
    open();
    GameManager::Instance()->OnOpenMission();
    Wait([] { return Loaded(GameScenes::MissionDialog); });
    Frames(20);
    PressBack();
    Wait([] { return !Loaded(GameScenes::MissionDialog); });
    EXPECT_TRUE(menu.IsOpen()) << "the dialog was on top";
    PressBack();
    Frames(30);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(quitAsked, 1);
  }
}

// A new player's three missions, counted by the battle's events and claimed from the mission button: the reward
// arrives once, the next mission is due an interval after the claim, and the dialog shows the missions left in
// their order with the waiting row's countdown. The dialog is kept in the build folder in both shapes.
TEST_F(MainScreenMenuButtons, ANewPlayersMissionsAreCountedAndClaimedFromTheButton) {
  MissionManager* missions = MissionManager::Instance();
  ASSERT_NE(missions, nullptr);
  GameData& data = GameDataManager::GameData();
  ASSERT_EQ(data.MissionCount(), 3) << "a new record gets every slot at the first start";
  const int id = std::next(data.missionDictionary.begin())->first;
  const auto row = missions->FindRow(id);
  ASSERT_NE(row, nullptr);
  if (row->Category() == MissionCategory::ActivePlayTime)
    missions->AddPlayTime(static_cast<float>(row->normaCount));
  else
    for (int i = 0; i < row->normaCount; ++i) missions->AddMissionCount(row->Category());
  EXPECT_TRUE(GameManager::Instance()->HasMissionNotification());

  GameObject* button = Shown("MissionButton");
  ASSERT_NE(button, nullptr);
  button->GetComponent<Button>()->Press();
  Wait([] { return Loaded(GameScenes::MissionDialog) && FindObjectOfType<MissionDialogManager>(); });
  Frames(30);
  for (const Shape& shape : kShapes) {
    Turn(shape);
    Frames(20);
    display->SaveScreenshot(std::string(QV_TEST_WORK_DIR) + "/missions-" + shape.name + ".png");
  }
  Turn(kShapes[1]);
  Frames(20);

  MissionNode* node = nullptr;
  for (MissionNode* each : FindObjectsOfType<MissionNode>())
    if (each->MissionId() == id && each->gameObject().activeInHierarchy()) node = each;
  ASSERT_NE(node, nullptr);
  const int gems = GameMoneyWalletManager::OwnGameMoney();
  const std::int64_t before = PackedDateTime::Now();
  node->button->Press();
  node->button->Press();
  const std::int64_t after = PackedDateTime::Now();
  Frames(40);
  EXPECT_EQ(data.MissionCount(), 2);
  EXPECT_FALSE(data.missionDictionary.Contains(id));
  EXPECT_EQ(data.missionDictionary.begin()->first, -1) << "the placeholder stays first";
  const double interval = GameLogic::MissionIntervalTime();
  EXPECT_GE(data.nextMissionAddTime, MissionRules::AddSeconds(before, interval));
  EXPECT_LE(data.nextMissionAddTime, MissionRules::AddSeconds(after, interval));
  const auto bonuses = GameDataManager::Sheets().GetBaseDataList<BonusData>(Const::BonusDataSheet);
  const bool gemReward = std::any_of(bonuses.begin(), bonuses.end(), [&](const auto& b) {
    return b->id == row->bonusDataId && b->GetBonusPresentCategory() == BonusPresentCategory::GameMoney;
  });
  if (gemReward) {
    EXPECT_GT(GameMoneyWalletManager::OwnGameMoney(), gems);
  }

  // The rows left in the map's order, then the waiting row counting down.
  std::vector<int> shown, kept;
  for (const auto& entry : data.missionDictionary)
    if (entry.first != -1) kept.push_back(entry.first);
  auto* dialog = FindObjectOfType<MissionDialogManager>();
  ASSERT_NE(dialog, nullptr);
  for (const auto& each : dialog->Rows(1))
    if (auto* mission = each ? each->GetComponent<MissionNode>() : nullptr) shown.push_back(mission->MissionId());
  EXPECT_EQ(shown, kept);
  ASSERT_TRUE(dialog->remainingTimerTextArray[1]);
  EXPECT_FALSE(dialog->remainingTimerTextArray[1]->text().empty());
  display->SaveScreenshot(std::string(QV_TEST_WORK_DIR) + "/missions-claimed.png");

  PressBack();
  Wait([] { return !Loaded(GameScenes::MissionDialog); });
  EXPECT_FALSE(GameManager::Instance()->HasMissionNotification()) << "hiding the dialog clears the badge";
}

}  // namespace
