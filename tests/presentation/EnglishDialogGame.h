#pragma once
// A launched game on the title, in English (or the language a test gives), with the persistent back key and language
// under a dialog, and the dialog queue cleared around each test.

#include "core/device/BackButtonManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"

namespace qv::testing {

class EnglishDialogGame : public LaunchedGame {
 protected:
  void SetUp() override {
    LaunchedGame::SetUp();
    LeaveStory();
  }
  void BeforeLaunch() override {
    DialogManager::ResetAll();
    LanguageManager::SetRunLanguage(RunLanguage());
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<LanguageManager>();
    platform::DontDestroyOnLoad(persistent);
  }
  // The language the game runs in; English unless a test asks for another.
  virtual LanguageDataType RunLanguage() const { return LanguageDataType::English; }
  void TearDown() override {
    DialogManager::ResetAll();
    LaunchedGame::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
  }
};

}  // namespace qv::testing
