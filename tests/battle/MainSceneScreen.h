#pragma once
// A headless screen with what the scene "Main" needs around it: fresh stores, the persistent sound, language and
// UI-event services, English texts and every scene's builder. `LoadMain` loads the scene; a test that needs more
// cleared between runs overrides `ResetServices` (called before each test and after it).

#include "app/GameSceneRegistry.h"
#include "core/StorageFixture.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"

namespace qv::testing {

class MainSceneScreen : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    ResetServices();
    platform::Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    persistent->AddComponent<platform::EventSystem>();
    platform::DontDestroyOnLoad(persistent);
    GameSceneRegistry::RegisterAll();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
    ResetServices();
    storage.TearDown();
  }
  virtual void ResetServices() {}
  void LoadMain(int frames) {
    platform::SceneManager::LoadSceneAsync(ToString(GameScenes::Main));
    Frames(frames);
  }

 private:
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

}  // namespace qv::testing
