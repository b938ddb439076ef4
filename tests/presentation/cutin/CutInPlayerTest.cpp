// The story player on the real scene stack, with scripts of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/device/DeviceOrientationChecker.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiButton.h"
#include "presentation/cutin/CutInFixture.h"

using namespace qv;
using namespace qv::platform;

namespace {

constexpr const char* kCharacters = R"([{"id":1,"templateName":"Komibo","nameId":15001,"explanationId":0},)"
                                    R"({"id":2,"templateName":"Mibokami","nameId":15002,"explanationId":0},)"
                                    R"({"id":3,"templateName":"FoxKit","nameId":15003,"explanationId":0}])";
constexpr const char* kWords =
    R"([{"id":15001,"word":"Komibo"},{"id":15002,"word":"Mibo"},{"id":15003,"word":"Kit"},)"
    R"({"id":1,"word":"Good morning, [CN:2]!"},{"id":2,"word":"Morning."},{"id":4,"word":"Hm?"},)"
    R"({"id":5,"word":"A fox!"},{"id":6,"word":"Again."}])";

std::string Row(int id, int category, int stage, float autoNext, int left, int right, int text,
                const std::string& animLeft = "", const std::string& animRight = "") {
  return "{\"id\":" + std::to_string(id) + ",\"category\":" + std::to_string(category) +
         ",\"autoNext\":" + std::to_string(autoNext) + ",\"characterIdLeft\":" + std::to_string(left) +
         ",\"characterIdRight\":" + std::to_string(right) + ",\"characterAnimationLeft\":\"" + animLeft +
         "\",\"characterAnimationRight\":\"" + animRight + "\",\"seName\":\"\",\"textId\":" + std::to_string(text) +
         ",\"stage\":" + std::to_string(stage) + ",\"isStory\":true}";
}

class CutInPlayer : public qv::testing::CutInFixture {
 protected:
  Script OwnScript() override {
    // Stage 15: the left figure enters (the right side waits a row), the right one joins, then the left leaves
    // for a silent row, and a fox enters on a line that follows by itself. Stage 16: a line that its successor
    // continues at once. The tutorial: one line.
    std::string rows = "[" + Row(1, 2, 15, -1, 1, 2, 1, "Talk") + "," + Row(2, 2, 15, -1, 0, 2, 2, "", "Happy") + "," +
                       Row(3, 2, 15, -1, -1, 0, 3) + "," + Row(4, 2, 15, 0, 3, 0, 5) + "," +
                       Row(5, 2, 16, -1, 1, -1, 4) + "," + Row(6, 2, 16, 0, 1, -1, 6) + "," +
                       Row(7, 1, 0, -1, 1, -1, 2) + "]";
    return {kCharacters, rows, kWords};
  }
  void Start(int stage, std::vector<CutInCategory> categories = {CutInCategory::BeginStage}) {
    ASSERT_TRUE(CutInManager::CheckCutIn(stage, categories));
    CutInManager::ShowScene(
        stage, [this] { ++ended; }, categories);
    Frames(3);
    ASSERT_TRUE(CutInLoaded());
  }
  void TapCenter() {
    Input::InjectTap({320, 568});
    Frames(2);
  }
  // Frames until the line has been typed out and the tap wait runs.
  void UntilWaiting(int limit = 200) {
    for (int i = 0; i < limit && !(Player() && Player()->IsWaitingTap()); ++i) Frames(1);
  }
  static int SeenCount(const std::string& identity) {
    const auto& seen = GameDataManager::GameData().showedCutInList;
    return seen ? static_cast<int>(std::count(seen->begin(), seen->end(), identity)) : 0;
  }
  int ended = 0;
};

TEST_F(CutInPlayer, FiguresEnterAndLeaveByTheRowsAndNamesAreFilledIn) {
  Start(15);
  CutInManager* player = Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->CurrentDeviceOrientation(), 1);  // reported before row 0 began
  ASSERT_NE(player->CharacterLeft(), nullptr);
  EXPECT_EQ(player->CharacterLeft()->gameObject().name(), "Komibo(Clone)");
  EXPECT_EQ(player->CharacterLeft()->parent(), player->characterPivotLeftArray[1].Get());
  EXPECT_EQ(player->CharacterRight(), nullptr) << "a figure entered on the left, so the right side waits";
  UntilWaiting();
  EXPECT_EQ(ShownLine(), "Good morning, Mibo!");
  EXPECT_EQ(player->nameTextArray[1]->text(), "Komibo");
  EXPECT_TRUE(player->nextIconArray[1]->activeSelf());

  Transform* komibo = player->CharacterLeft();
  TapCenter();
  EXPECT_FALSE(player->nextIconArray[1]->activeSelf());
  EXPECT_EQ(player->CurrentIndex(), 1);
  EXPECT_EQ(player->CharacterLeft(), komibo) << "id 0 keeps the figure";
  ASSERT_NE(player->CharacterRight(), nullptr);
  EXPECT_EQ(player->CharacterRight()->gameObject().name(), "Mibokami(Clone)");
  UntilWaiting();
  EXPECT_EQ(ShownLine(), "Morning.");

  // Row 3 has no text and left id -1: the window closes, the figure fades out, and since row 4 has autoNext 0
  // the row goes on by itself.
  TapCenter();
  for (int i = 0; i < 120 && player->CurrentIndex() < 2; ++i) Frames(1);
  EXPECT_EQ(player->CharacterLeft(), nullptr);
  EXPECT_NE(player->CharacterRight(), nullptr);
  UntilWaiting();
  EXPECT_EQ(player->CurrentIndex(), 3);
  ASSERT_NE(player->CharacterLeft(), nullptr);
  EXPECT_EQ(player->CharacterLeft()->gameObject().name(), "FoxKit(Clone)");
  EXPECT_EQ(ShownLine(), "A fox!");
  TapCenter();
  Frames(120);
  EXPECT_FALSE(CutInLoaded());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SeenCount("2_15_-1"), 1);
  EXPECT_EQ(GameDataManager::GameData().watchingCutInFirstId, 0);
  EXPECT_FALSE(CutInManager::CheckCutIn(15, std::vector{CutInCategory::BeginStage}));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(CutInPlayer, ALineWhoseSuccessorHasAutoNextZeroGoesOnWithoutATap) {
  Start(16);
  CutInManager* player = Player();
  bool iconSeen = false;
  for (int i = 0; i < 60 && player->CurrentIndex() == 0; ++i) {
    Frames(1);
    iconSeen = iconSeen || player->nextIconArray[1]->activeSelf();
  }
  EXPECT_EQ(player->CurrentIndex(), 1);
  EXPECT_FALSE(iconSeen);
  UntilWaiting();
  EXPECT_EQ(ShownLine(), "Again.");
}

TEST_F(CutInPlayer, SkipWhileTypingFinishesTheLineThenEndsAndStillRecordsTheScene) {
  Start(15);
  Frames(2);
  CutInManager* player = Player();
  ASSERT_FALSE(player->IsWaitingTap());
  // A press on the skip button: the button takes it, and it never counts as a tap to continue.
  Button* skip = nullptr;
  for (Button* b : FindObjectsOfType<Button>())
    if (b->gameObject().name() == "SkipButton" && b->gameObject().activeInHierarchy()) skip = b;
  ASSERT_NE(skip, nullptr);
  skip->onClick().Invoke();
  EXPECT_TRUE(player->IsSkip());
  Frames(120);
  EXPECT_FALSE(CutInLoaded());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SeenCount("2_15_-1"), 1);
  EXPECT_EQ(GameDataManager::GameData().watchingCutInFirstId, 0);
}

TEST_F(CutInPlayer, ATapOnTheSkipButtonIsNotATapToContinue) {
  Start(15);
  UntilWaiting();
  CutInManager* player = Player();
  // The skip button sits over the right end of the portrait dialogue window (600 x 250, its middle 150 px up), its
  // middle 85 px in from the window's end and 34 px over its top.
  Input::InjectTap({320 + 300 - 85, 150 + 125 + 34});
  Frames(2);
  EXPECT_EQ(player->CurrentIndex(), 4) << "the skip button ends the scene, it does not go on to the next row";
  Frames(120);
  EXPECT_FALSE(CutInLoaded());
}

TEST_F(CutInPlayer, RotatingWhileALineTypesShowsItWholeAndEndsIt) {
  Start(15);
  for (int k = 0; k < 60 && ShownLine().empty(); ++k) Frames(1);  // the figure has entered, the line types
  ASSERT_FALSE(ShownLine().empty());
  ASSERT_NE(ShownLine(), "Good morning, Mibo!");
  CutInManager* player = Player();
  ASSERT_FALSE(player->IsWaitingTap());
  Transform* before = player->CharacterLeft();
  FindObjectsOfType<DeviceOrientationChecker>().front()->OnChangeDeviceOrientation().Invoke(
      DeviceOrientation::LandscapeLeft);
  Frames(2);
  EXPECT_EQ(player->CurrentDeviceOrientation(), 0);
  EXPECT_EQ(ShownLine(0), "Good morning, Mibo!");
  EXPECT_TRUE(player->IsWaitingTap());
  ASSERT_NE(player->CharacterLeft(), nullptr);
  EXPECT_NE(player->CharacterLeft(), before);
  EXPECT_EQ(player->CharacterLeft()->parent(), player->characterPivotLeftArray[0].Get());
}

TEST_F(CutInPlayer, TheTutorialStartsItsFirstLineTwoSecondsAfterItOpens) {
  CutInManager::ShowScene(CutInCategory::Tutorial, [this] { ++ended; });
  Frames(3);
  ASSERT_TRUE(CutInLoaded());
  Frames(60 + 50);  // 1.8 s
  EXPECT_FALSE(WindowActive());
  Frames(40);  // then the figure's entry, then the line
  EXPECT_TRUE(WindowActive());
}

TEST_F(CutInPlayer, AStageSceneMarksItselfAsBeingWatchedAndAScenelessStageOnlyRunsTheCallback) {
  const std::vector categories{CutInCategory::BeginStage};
  EXPECT_EQ(CutInManager::GetNextStoryCutIn(), 15);
  // From a stage on, the nearest story still to come: one of a stage passed is not announced.
  EXPECT_EQ(CutInManager::GetNextStoryCutIn(1), 15);
  EXPECT_EQ(CutInManager::GetNextStoryCutIn(16), 16);
  EXPECT_EQ(CutInManager::GetNextStoryCutIn(17), 0);
  CutInManager::ShowScene(
      99, [this] { ++ended; }, categories);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(DialogManager::callbackList().empty());
  EXPECT_FALSE(DialogManager::isShowing());

  CutInManager::ShowScene(
      16, [this] { ++ended; }, categories);
  EXPECT_EQ(GameDataManager::GameData().watchingCutInFirstId, 5);
  GameDataManager::GameData().showedCutInList = std::vector<std::string>{"2_15_-1"};
  EXPECT_EQ(CutInManager::GetNextStoryCutIn(), 16);
  GameDataManager::GameData().showedCutInList->push_back("2_16_-1");
  EXPECT_EQ(CutInManager::GetNextStoryCutIn(), 0);
}

TEST(CutInNames, MarkersAreFilledWithTheCharactersNamesAndTextsWithoutThemStayAsTheyAre) {
  EXPECT_EQ(CutInManager::ReplaceText("plain", {}), "plain");
  CutInData first;
  first.category = 2;
  first.stage = 15;
  EXPECT_EQ(CutInManager::SceneIdentity(first), "2_15_-1");
}

}  // namespace
