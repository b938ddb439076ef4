/*
 * Builds the update dialog and links its button to the store page. ShowDialog asks for the scene,
 * BuildVersionUpDialog fills it, and a press then reaches OnVersionUp, which leaves the dialog
 * open.
 */
#include "services/remote/VersionUpDialogManager.h"

#include "core/types/Const.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "services/review/StorePage.h"

namespace qv {

namespace {
constexpr int kTitleId = 72005;
constexpr int kBodyId = 72006;
constexpr int kUpdateId = 72007;
}  // namespace

void VersionUpDialogManager::ShowDialog() { DialogScene::Show(GameScenes::VersionUpDialog); }

void VersionUpDialogManager::OnVersionUp() { StorePage::Open(Const::VersionUpURL); }

void BuildVersionUpDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "VersionUpDialog",
                           .title = UiWord(kTitleId),
                           .body = UiWord(kBodyId),
                           .buttons = {{"UpdateButton", UiWord(kUpdateId), ButtonRole::Yes}},
                           .landscapeSize = {720, 420},
                           .portraitSize = {560, 520}});
  // The component must exist before Attach and the button listeners, since both use it.
  auto* dialog = platform::GameObject::Create("VersionUpDialogManager")->AddComponent<VersionUpDialogManager>();
  Attach(view, *dialog);
  // The view can hold several windows, each with its own UpdateButton, so every one is wired to
  // the same dialog.
  for (const auto& w : view.windows) w.Find("UpdateButton")->onClick().AddListener([dialog] { dialog->OnVersionUp(); });
}

}  // namespace qv
