#pragma once
// The launched game with the persistent services around the scene "Main" (back key, sound, language, English
// texts), the placeholder dialogs closing as the real ones do, and the entry into "Main" after the record has been
// set up for the test.

#include <gtest/gtest.h>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"

namespace qv::testing {

class LaunchedMain : public LaunchedGame {
 protected:
  void BeforeLaunch() override {
    DialogManager::ResetAll();
    platform::Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    platform::DontDestroyOnLoad(persistent);
    PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
  }
  void TearDown() override {
    PlaceholderScreen::SetDialogCloseHandler({});
    DialogManager::ResetAll();
    platform::Screen::SetResolution(640, 1136, false);
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }
  // A player past the opening and today's daily bonus enters "Main" and lets it settle.
  void LoadMain() {
    GameDataManager::GameData().lastDailyBonusTime = PackedDateTime::Now();
    LocalCacheManager::Remove(Const::FirstPlayTag);
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    for (int i = 0; i < 300 && (platform::SceneManager::GetActiveScene().name() != "Main" ||
                                TransitionManager::Instance()->isTransitioning());
         ++i)
      Frames(1);
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "Main");
    Frames(30);
  }
};

}  // namespace qv::testing
