#pragma once
// The game's launch on a headless screen with an empty data folder, the shipped word sheets and the scene
// registry, for the tests of the full screens (story, title, ending).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameSceneRegistry.h"
#include "core/StorageFixture.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/input/Input.h"
#include "platform/io/AssetBundles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/title/TitleManager.h"

namespace qv::testing {

class ScreenFlowFixture : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<LanguageManager>();
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<platform::AssetBundleUpdater>();
    platform::DontDestroyOnLoad(persistent);
    GameSceneRegistry::RegisterAll();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    TitleManager::hooks() = {};
    LanguageManager::SetRunLanguage(std::nullopt);
    storage.TearDown();
  }
  // Launches (no save record: the story comes first) and waits until the fade-in is over.
  void Launch() {
    GameSceneRegistry::LoadLaunchScene();
    Frames(40);
  }
  void GoTo(GameScenes scene) {
    TransitionManager::Instance()->LoadScene(scene);
    Frames(40);
  }
  // Frames of 1/60 s for the given seconds.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
  static std::string Active() { return platform::SceneManager::GetActiveScene().name(); }
  // A tap at a point of the screen (pixels from the bottom-left), carried out over the next frames.
  void Tap(platform::Vector2 screen) {
    platform::Input::InjectTap(screen);
    Frames(3);
  }
  // The screen point at the centre of a UI object of the active scenes.
  static platform::Vector2 CentreOf(const std::string& objectName);
  template <class T>
  static T* Find() {
    return platform::FindObjectOfType<T>();
  }
  void Screenshot(const std::string& file) {
    frame.reset();
    display->SaveScreenshot(file);
  }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

inline platform::Vector2 ScreenFlowFixture::CentreOf(const std::string& objectName) {
  for (auto* rect : platform::FindObjectsOfType<platform::RectTransform>()) {
    if (rect->gameObject().name() != objectName) continue;
    platform::Vector2 corners[4];
    if (!rect->GetScreenCorners(corners)) continue;
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  ADD_FAILURE() << "no object " << objectName;
  return {};
}

}  // namespace qv::testing
