#pragma once
// A headless screen with the game launched on it: the launch scene, every scene's builder, an empty data folder.

#include "app/GameSceneRegistry.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "presentation/scenes/TransitionManager.h"

namespace qv::testing {

class LaunchedGame : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    BeforeLaunch();
    GameSceneRegistry::RegisterAll();
    GameSceneRegistry::LoadLaunchScene();
    Frames(40);  // the launch's change and fade-in are over
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    storage.TearDown();
  }
  // What a test puts in place before the launch (the persistent services, say).
  virtual void BeforeLaunch() {}
  // On to the title: the story keeps the back key for itself, the title leaves it to the dialogs and the quit
  // question.
  void LeaveStory() {
    TransitionManager::Instance()->LoadScene(GameScenes::Title);
    Frames(40);
  }

 private:
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

}  // namespace qv::testing
