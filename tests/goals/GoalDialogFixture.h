#pragma once
// A launched game with the persistent back key and language under a dialog of the goals, the dialog queue and
// the rules' registrations cleared around each test.

#include "core/device/BackButtonManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/GameLogic.h"

namespace qv::testing {

class GoalDialogFixture : public LaunchedGame {
 public:
  void BeforeLaunch() override {
    DialogManager::ResetAll();
    GameLogic::AllReset();
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    back = persistent->AddComponent<BackButtonManager>();
    language = persistent->AddComponent<LanguageManager>();
    platform::DontDestroyOnLoad(persistent);
  }
  void TearDown() override {
    DialogManager::ResetAll();
    GameLogic::AllReset();
    LaunchedGame::TearDown();
  }

  BackButtonManager* back = nullptr;
  LanguageManager* language = nullptr;
};

}  // namespace qv::testing
