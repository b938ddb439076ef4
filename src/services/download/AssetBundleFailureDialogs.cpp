/*
 * Shows, builds and closes two notices that differ only in their texts and their scene.
 * `ShowDialog` asks for the scene, the matching build function fills it through the shared
 * `BuildNotice`, and `OnClosed` ends that same scene. The scene named in `ShowDialog` and in
 * `OnClosed` must therefore stay the same within each class.
 */
#include "services/download/AssetBundleFailureDialogs.h"

#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"

namespace qv {

namespace {
constexpr int kDownloadFailedTitleId = 60019;
constexpr int kDownloadFailedBodyId = 60020;
constexpr int kLoadFailedTitleId = 60021;
constexpr int kLoadFailedBodyId = 60022;
constexpr int kCloseId = 71001;

// `Dialog` is the manager type put into the scene. It must be a component with a reachable
// `OnClose` and be accepted by `Attach`.
template <class Dialog>
void BuildNotice(const char* name, int titleId, int bodyId) {
  using namespace DialogKit;
  DialogView view = Build({.name = name,
                           .title = UiWord(titleId),
                           .body = UiWord(bodyId),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {760, 420},
                           .portraitSize = {580, 560}});
  // The manager's object is named after the dialog, for example
  // "AssetBundleLoadFailedDialogManager".
  auto* dialog = platform::GameObject::Create(std::string(name) + "Manager")->AddComponent<Dialog>();
  // Each window has a close button of its own and all of them lead to the one manager. The name
  // looked up must match the one given in `buttons` above, as the result is used unchecked.
  for (const auto& w : view.windows) w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  Attach(view, *dialog);
}
}  // namespace

void AssetBundleDownloadFailedDialogManager::ShowDialog() {
  DialogScene::Show(GameScenes::AssetBundleDownloadFailedDialog);
}
void AssetBundleDownloadFailedDialogManager::Start() { RegisterBackAction(); }
void AssetBundleDownloadFailedDialogManager::OnClosed() { FinishClosing(GameScenes::AssetBundleDownloadFailedDialog); }

void AssetBundleLoadFailedDialogManager::ShowDialog() { DialogScene::Show(GameScenes::AssetBundleLoadFailedDialog); }
void AssetBundleLoadFailedDialogManager::Start() { RegisterBackAction(); }
void AssetBundleLoadFailedDialogManager::OnClosed() { FinishClosing(GameScenes::AssetBundleLoadFailedDialog); }

void BuildAssetBundleDownloadFailedDialog(platform::Scene) {
  BuildNotice<AssetBundleDownloadFailedDialogManager>("AssetBundleDownloadFailedDialog", kDownloadFailedTitleId,
                                                      kDownloadFailedBodyId);
}

void BuildAssetBundleLoadFailedDialog(platform::Scene) {
  BuildNotice<AssetBundleLoadFailedDialogManager>("AssetBundleLoadFailedDialog", kLoadFailedTitleId, kLoadFailedBodyId);
}

}  // namespace qv
