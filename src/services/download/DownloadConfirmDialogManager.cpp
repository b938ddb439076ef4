/*
 * Asks for consent to a download once its size is known. `Start` locks the yes buttons and fetches
 * the lists; success shows the size and unlocks them, while failure or a missing network leaves
 * them locked under a failure text. The caller's callback waits in the local cache from the
 * opening until `OnClosed`, which removes it and runs it after a yes.
 */
#include "services/download/DownloadConfirmDialogManager.h"

#include "core/save/LocalCacheManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Reachability.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "services/download/AssetBundleWeight.h"
#include "services/download/DownloadServices.h"

namespace qv {

namespace {
constexpr int kTitleId = 60004;
constexpr int kYesId = 60005;
constexpr int kNoId = 60006;
}  // namespace

void DownloadConfirmDialogManager::ShowDialog(std::function<void()> yesCallback) {
  DialogScene::Show(GameScenes::DownloadConfirmDialog,
                    [yesCallback = std::move(yesCallback)] { LocalCacheManager::Save(YesCallbackTag, yesCallback); });
}

// Writes to every window's text, so all of them show the same state whichever is visible.
void DownloadConfirmDialogManager::SetStatus(const std::string& text) {
  for (const auto& status : statusTextArray)
    if (status) status->SetText(text);
}

void DownloadConfirmDialogManager::Start() {
  // Must come before the request: its success handler unlocks these buttons, and a lock applied
  // afterwards could undo that.
  for (const auto& yes : yesButtonArray)
    if (yes) yes->SetInteractable(false);
  if (platform::Reachability::IsReachable()) {
    SetStatus(DialogKit::UiWord(DownloadingTextId));
    // The player may close the dialog while the lists are still being fetched. Both handlers go
    // through this `Ref` and do nothing if the manager is gone by then.
    platform::Ref<DownloadConfirmDialogManager> self(this);
    DownloadServices::Bundles().DownloadListsIfNeeded(
        ListTimeOutSeconds,
        [self] {
          auto* dialog = self.Get();
          if (!dialog) return;
          // Asked for only now, because the total is worked out from the lists. 5242880 bytes, for
          // example, give "5.0 MB", which is then put into the translated sentence.
          const auto size = AssetBundleWeight::FromBytes(DownloadServices::Bundles().TotalWeight());
          dialog->SetStatus(platform::Format(DialogKit::UiWord(SucceededFormatTextId), size.SizeText()));
          for (const auto& yes : dialog->yesButtonArray)
            if (yes) yes->SetInteractable(true);
        },
        [self](const platform::AssetBundleError&) {
          // Leaves the yes buttons locked, so no is the button that remains.
          if (auto* dialog = self.Get()) dialog->SetStatus(DialogKit::UiWord(FailedTextId));
        });
  } else {
    SetStatus(DialogKit::UiWord(FailedTextId));
  }
  // Reached on both paths and without waiting for the lists, so the back action is registered
  // while the request may still be running.
  RegisterBackAction();
}

void DownloadConfirmDialogManager::OnClosed() {
  // The answer is copied because the function below outlives this call and must not depend on the
  // manager.
  const bool yes = isYes;
  FinishClosing(GameScenes::DownloadConfirmDialog, [yes] {
    auto callback = LocalCacheManager::Load<std::function<void()>>(YesCallbackTag, {});
    // Cleared whatever the answer, and before the callback runs, so an entry the callback saves
    // under this tag survives.
    LocalCacheManager::Remove(YesCallbackTag);
    if (yes && callback) callback();
  });
}

void BuildDownloadConfirmDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view =
      Build({.name = "DownloadConfirmDialog",
             .title = UiWord(kTitleId),
             .body = UiWord(DownloadConfirmDialogManager::DownloadingTextId),
             .buttons = {{"NoButton", UiWord(kNoId), ButtonRole::No}, {"YesButton", UiWord(kYesId), ButtonRole::Yes}},
             .landscapeSize = {720, 420},
             .portraitSize = {560, 520}});
  auto* dialog =
      platform::GameObject::Create("DownloadConfirmDialogManager")->AddComponent<DownloadConfirmDialogManager>();
  // Fills the manager's arrays from each window. `Start` needs them complete, since a window left
  // out would keep an unlocked yes button and never show the status.
  for (const auto& w : view.windows) {
    dialog->statusTextArray.emplace_back(w.body);
    dialog->yesButtonArray.emplace_back(w.Find("YesButton"));
    w.Find("YesButton")->onClick().AddListener([dialog] { dialog->OnYes(); });
    w.Find("NoButton")->onClick().AddListener([dialog] { dialog->OnNo(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
