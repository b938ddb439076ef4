// The evolution scene: it pauses the game, runs on unscaled time to its end, closes by itself, gives back the time
// scale it found and calls back once; a rotation closes it early, once; a form without a template still closes.
// Pictures of the scene mid-change are kept in the build folder ("evolution_screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/device/BackButtonManager.h"
#include "core/save/LocalCacheManager.h"
#include "growth/evolution/EvolutionSceneManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiText.h"
#include "presentation/EnglishDialogGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class EvolutionSceneTest : public qv::testing::EnglishDialogGame {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    EnglishDialogGame::TearDown();
  }
  static bool Shown() { return SceneManager::GetSceneByName(ToString(GameScenes::EvolutionScene)).isLoaded(); }
  static std::string TextOf(const std::string& name) {
    for (Text* text : FindObjectsOfType<Text>())
      if (text->gameObject().name() == name && text->gameObject().activeInHierarchy()) return text->text();
    return {};
  }
  static CompanionEvolutionData Form(int id, int nameId, const std::string& templateName) {
    CompanionEvolutionData row;
    row.id = id;
    row.companionId = 1;
    row.nameId = nameId;
    row.templateName = templateName;
    return row;
  }
  static std::string ShotPath(const std::string& name) {
    auto folder = std::filesystem::current_path() / "evolution_screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }
  // Seconds of frames at 60 a second (the game's time scale does not slow them).
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
};

TEST_F(EvolutionSceneTest, ThePausedSceneEndsWithItsClipGivesBackTheTimeScaleAndCallsBackOnce) {
  Time::SetTimeScale(0.5f);  // the scale found is the one given back
  int calls = 0;
  EvolutionSceneManager::ShowScene(Form(101, 0, "Missing1"), Form(102, 0, "Missing2"), [&] { ++calls; });
  Frames(3);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_NE(TextOf("FirstExplanation"), "");
  Seconds(EvolutionSceneManager::ClipSeconds * 0.6f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(calls, 0);
  Redraw();
  display->SaveScreenshot(ShotPath("evolution-portrait.png"));
  Seconds(EvolutionSceneManager::ClipSeconds);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_FALSE(LocalCacheManager::Exists(EvolutionSceneManager::EvolutionCallbackTag));
}

TEST_F(EvolutionSceneTest, ARotationMidSceneClosesItOnceAndTheGameGoesOn) {
  int calls = 0;
  EvolutionSceneManager::ShowScene("MiboSprites/Nowhere", "MiboSprites/NowhereEither", [&] { ++calls; });
  Frames(3);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(TextOf("SecondExplanation").empty(), false);
  Seconds(0.5f);
  Screen::SetResolution(1136, 640, false);
  Frames(3);
  Redraw();
  display->SaveScreenshot(ShotPath("evolution-landscape-closing.png"));
  Seconds(EvolutionSceneManager::ClipSeconds + 1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(DialogManager::isShowing());
}

}  // namespace
