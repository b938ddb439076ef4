/*
 * Wraps the loading of a dialog scene in an action for the dialog queue, so nothing is stored or
 * loaded until the dialog's turn comes. Closed is the other end: it gives the turn back and
 * unloads the scene.
 */
#include "presentation/dialogs/DialogScene.h"

#include <stdexcept>

#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"

namespace qv {

namespace {

std::function<void()> ShowAction(GameScenes scene, std::function<void()> storeArguments, SceneType sceneType) {
  return [scene, storeArguments = std::move(storeArguments), sceneType] {
    if (storeArguments) storeArguments();
    auto* transition = TransitionManager::Instance();
    // Thrown rather than ignored: DialogManager::Run catches it, logs it and moves on, whereas a
    // quiet return would leave the queue showing a dialog that never loaded.
    if (!transition) throw std::runtime_error("no transition service to load " + ToString(scene));
    transition->LoadSceneAdditive(scene, sceneType);
  };
}

}  // namespace

void DialogScene::Show(GameScenes scene, std::function<void()> storeArguments, DialogCategory category,
                       SceneType sceneType) {
  DialogManager::ShowDialog(ShowAction(scene, std::move(storeArguments), sceneType), category);
}

void DialogScene::ShowFastest(GameScenes scene, std::function<void()> storeArguments, DialogCategory category,
                              SceneType sceneType) {
  DialogManager::ShowDialogFastest(ShowAction(scene, std::move(storeArguments), sceneType), category);
}

bool DialogScene::IsOutsideQueue(GameScenes scene) {
  return scene == GameScenes::NewArea || scene == GameScenes::PurchaseInformationDialog;
}

void DialogScene::Closed(GameScenes scene) {
  // An overlay outside the queue holds no turn, so HideDialog here would end the turn of another
  // dialog.
  if (!IsOutsideQueue(scene)) DialogManager::HideDialog();
  if (auto* transition = TransitionManager::Instance()) transition->UnloadScene(scene);
}

}  // namespace qv
