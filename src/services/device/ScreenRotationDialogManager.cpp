/*
 * Opens, builds and closes one dialog scene. BuildScreenRotationDialog makes the view and a
 * manager object and attaches them to each other, while ShowDialog and OnClosed must name the same
 * GameScenes value.
 */
#include "services/device/ScreenRotationDialogManager.h"

#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"

namespace qv {

namespace {
constexpr int kTitleId = 71101;
constexpr int kBodyId = 71102;
constexpr int kCloseId = 71001;
}  // namespace

void ScreenRotationDialogManager::ShowDialog() { DialogScene::Show(GameScenes::ScreenRotationDialog); }

void ScreenRotationDialogManager::Start() { RegisterBackAction(); }

void ScreenRotationDialogManager::OnClosed() { FinishClosing(GameScenes::ScreenRotationDialog); }

void BuildScreenRotationDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "ScreenRotationDialog",
                           .title = UiWord(kTitleId),
                           .body = UiWord(kBodyId),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {720, 420},
                           .portraitSize = {560, 520}});
  auto* dialog =
      platform::GameObject::Create("ScreenRotationDialogManager")->AddComponent<ScreenRotationDialogManager>();
  Attach(view, *dialog);
  // Every window in the view has its own close button, so each gets a listener. Find uses the name
  // given in the buttons list above; the two spellings must match.
  for (const auto& w : view.windows) w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
}

}  // namespace qv
