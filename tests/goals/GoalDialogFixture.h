#pragma once
// A launched game with the persistent back key and language under a dialog of the goals, the dialog queue and
// the rules' registrations cleared around each test; where a dialog's scene and its parts on screen are found.

#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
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

  static bool Open(const std::string& scene) { return platform::SceneManager::GetSceneByName(scene).isLoaded(); }
  // The objects of type T named `name` in the scene and on screen.
  template <class T>
  static std::vector<T*> Visible(const std::string& scene, const std::string& name) {
    std::vector<T*> found;
    for (T* each : platform::FindObjectsOfType<T>())
      if (each->gameObject().scene().name() == scene && each->gameObject().name() == name &&
          each->gameObject().activeInHierarchy())
        found.push_back(each);
    return found;
  }

  BackButtonManager* back = nullptr;
  LanguageManager* language = nullptr;
};

}  // namespace qv::testing
