#pragma once
// The launched game turned to one orientation and speaking one language, entering "Main" from a prepared save
// record; a test opens one screen or dialog on it and keeps its screenshot in the build folder
// (build/<preset>/tests/screens/<name>-<orientation>-<language>.png) to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "core/types/StatisticsCategory.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ServicesUpdater.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/purchase/Purchaser.h"

namespace qv::testing {

struct ScreenShape {
  const char* name;
  int width, height;
};
inline constexpr ScreenShape kPortraitShape{"portrait", 640, 1136};
inline constexpr ScreenShape kLandscapeShape{"landscape", 1136, 640};

inline const char* LanguageTag(LanguageDataType language) {
  return language == LanguageDataType::Japan ? "ja" : language == LanguageDataType::ChinaTw ? "zh-Hant" : "en";
}

// Every shape the screens are checked in, in each of the three languages, and a name for each run.
using ShapeAndLanguage = std::tuple<ScreenShape, LanguageDataType>;
inline constexpr ScreenShape kShapes[] = {kPortraitShape, kLandscapeShape};
inline constexpr LanguageDataType kLanguages[] = {LanguageDataType::English, LanguageDataType::Japan,
                                                  LanguageDataType::ChinaTw};
inline std::string RunName(const ScreenShape& shape, LanguageDataType language) {
  std::string tag = LanguageTag(language);
  std::erase(tag, '-');
  return std::string(shape.name) + "_" + tag;
}
inline auto EveryShapeAndLanguage() {
  return ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kLanguages));
}
inline std::string ShapeAndLanguageName(const ::testing::TestParamInfo<ShapeAndLanguage>& info) {
  return RunName(std::get<0>(info.param), std::get<1>(info.param));
}

// A player well into the game: past the opening, every guided tutorial and today's daily bonus, at stage 12 with
// the highest stage recorded as the stage flow records it, its gauge over half full (its text on the fill).
inline void PrepareSeasonedSave(GameData& data) {
  data.stageCount = 12;
  data.clearedStageCount = 11;
  data.phaseCount = 60;
  data.statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage), InfiniteFloat(12.4f, 0));
  data.lastTutorialType = TutorialType::EndReincarnationAccessoryGacha;
}

class ScreenShotGame : public LaunchedGame {
 protected:
  ScreenShotGame(ScreenShape shape, LanguageDataType language) : shape(shape), language(language) {}

  void BeforeLaunch() override {
    DialogManager::ResetAll();
    platform::Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(language);
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    // The store's stand-in and the backend account, as the launch makes them: the shop opens on its prices.
    persistent->AddComponent<platform::ServicesUpdater>();
    persistent->AddComponent<Gs2RequestManager>();
    persistent->AddComponent<Purchaser>();
    platform::DontDestroyOnLoad(persistent);
  }
  void TearDown() override {
    DialogManager::ResetAll();
    platform::Screen::SetResolution(640, 1136, false);
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }

  // Frames of a tenth of a second: screens wait in game time, and each frame drawn costs.
  static void Step(int frames = 1) { platform::PlayerLoop::StepFrames(frames, 0.1); }
  template <class Done>
  static bool Wait(Done done, int limit = 100) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    return done();
  }
  static bool Loaded(GameScenes scene) { return platform::SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }

  // Turns the screen, lets the save record be prepared, and enters "Main" until it has settled.
  void EnterMain(const std::function<void(GameData&)>& prepare = PrepareSeasonedSave) {
    GameData& data = GameDataManager::GameData();
    data.lastDailyBonusTime = PackedDateTime::Now();
    LocalCacheManager::Remove(Const::FirstPlayTag);
    prepare(data);
    platform::Screen::SetResolution(shape.width, shape.height, false);
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    Wait([] {
      return platform::SceneManager::GetActiveScene().name() == "Main" &&
             !TransitionManager::Instance()->isTransitioning();
    });
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "Main");
    Step(30);  // the opening's slide-ins and count-ups are over
  }

  // Where a screen's picture is kept.
  std::filesystem::path ShotPath(const std::string& screen) const {
    auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + "-" + shape.name + "-" + LanguageTag(language) + ".png");
  }
  void Shot(const std::string& screen) { display->SaveScreenshot(ShotPath(screen).string()); }

  const ScreenShape shape;
  const LanguageDataType language;
};

}  // namespace qv::testing
