// The costume present: the picture and sentence of its own costume, its callback once whether closed by the button
// or by the back key, two queued presents each with their own costume and callback, and a missing row. Pictures
// of both layouts are kept in the build folder ("costume_screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "growth/costume/PresentCostumeDialogManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/EnglishDialogGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class PresentCostumeDialogTest : public qv::testing::EnglishDialogGame {
 protected:
  static bool Shown() { return SceneManager::GetSceneByName(ToString(GameScenes::PresentCostumeDialog)).isLoaded(); }
  // The sentence of the layout on screen.
  static std::string Sentence() {
    for (Text* text : FindObjectsOfType<Text>())
      if (text->gameObject().name() == "Body" && text->gameObject().activeInHierarchy()) return text->text();
    return {};
  }
  static void PressClose() {
    for (Button* button : FindObjectsOfType<Button>())
      if (button->gameObject().name() == "CloseButton" && button->gameObject().activeInHierarchy() &&
          button->gameObject().scene().name() == ToString(GameScenes::PresentCostumeDialog)) {
        button->Press();
        return;
      }
    ADD_FAILURE() << "no close button";
  }
  static std::string ShotPath(const std::string& name) {
    auto folder = std::filesystem::current_path() / "costume_screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }
};

TEST_F(PresentCostumeDialogTest, TwoQueuedPresentsEachShowTheirOwnAndCallBackOnceByButtonOrBackKey) {
  std::vector<int> calls;
  PresentCostumeDialogManager::ShowDialog(1008, [&] { calls.push_back(1008); });
  PresentCostumeDialogManager::ShowDialog(6, [&] { calls.push_back(6); });
  Frames(40);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Sentence(), "Starlight Dress is yours!");
  Redraw();
  display->SaveScreenshot(ShotPath("present-portrait.png"));
  PressClose();
  PressClose();  // a second press while closing changes nothing
  Frames(40);
  EXPECT_EQ(calls, std::vector<int>{1008});
  ASSERT_TRUE(Shown()) << "the second waited in the queue";
  EXPECT_EQ(Sentence(), "Owl Hood is yours!");
  Screen::SetResolution(1136, 640, false);
  Frames(20);
  Redraw();
  display->SaveScreenshot(ShotPath("present-landscape.png"));
  Input::InjectKeyDown(KeyCode::Escape);
  Frames(40);
  EXPECT_EQ(calls, (std::vector<int>{1008, 6}));
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(PresentCostumeDialogTest, APresentOfAnUnknownCostumeStillClosesAndCallsBackOnce) {
  int calls = 0;
  PresentCostumeDialogManager::ShowDialog(4242, [&] { ++calls; });
  Frames(40);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Sentence(), "");
  PressClose();
  Frames(40);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Shown());
}

}  // namespace
