/*
 * Builds two one-button notice windows and closes them through the back-key stack. BuildNotice
 * creates the view for both layouts, puts the dialog component on an object of its own and links
 * each layout's close button to OnCloseButton. The button itself closes nothing: it pops the back
 * action registered in Awake, and OnClosed later finishes the scene through FinishClosing. The
 * present notice also carries a callback, parked in the local cache under CallbackTag until the
 * notice has closed.
 */
#include "goals/notices/StageNotices.h"

#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr int kOkId = 71004;  // the kit's "OK"

// Clicks and pops the back-key stack: the notice's Hide runs from there.
void CloseFromButton(const DialogManagerParent& dialog) {
  // A second click while the notice is closing must not pop again, or it would take an action that
  // belongs to something beneath.
  if (dialog.isClosing) return;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::ButtonTouchCancel));
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction();
}

// Both layouts of a notice with its close button, and its component hooked up.
template <class T>
void BuildNotice(const char* name, int titleId, int bodyId) {
  using namespace DialogKit;
  DialogView view = Build({.name = name,
                           .title = UiWord(titleId),
                           .body = UiWord(bodyId),
                           .buttons = {{"CloseButton", UiWord(kOkId), ButtonRole::Close}},
                           .landscapeSize = {720, 420},
                           .portraitSize = {560, 560}});
  auto* dialog = GameObject::Create(std::string(name) + "Manager")->AddComponent<T>();
  Attach(view, *dialog);
  for (const auto& window : view.windows)
    if (Button* button = window.Find("CloseButton"))
      button->onClick().AddListener([dialog = Ref<T>(dialog)] {
        if (dialog) dialog->OnCloseButton();
      });
}

}  // namespace

void StageLimitDialogManager::ShowDialog() { DialogScene::Show(GameScenes::StageLimitDialog); }
void StageLimitDialogManager::OnCloseButton() { CloseFromButton(*this); }
void StageLimitDialogManager::OnClosed() { FinishClosing(GameScenes::StageLimitDialog); }

void PresentDialogManager::ShowDialog(std::function<void()> callback) {
  DialogScene::Show(GameScenes::PresentDialog, [callback = std::move(callback)] {
    // An empty callback is stored as a function that does nothing, so what is loaded after closing
    // can be called.
    LocalCacheManager::Save(CallbackTag, callback ? callback : std::function<void()>([] {}));
  });
}

void PresentDialogManager::OnCloseButton() { CloseFromButton(*this); }

void PresentDialogManager::OnClosed() {
  // FinishClosing runs once, whichever layout's hide clip ends first.
  FinishClosing(GameScenes::PresentDialog, [] {
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
    // The tag is cleared before the call, so a callback that stores a new one under the same tag
    // does not lose it.
    LocalCacheManager::Remove(CallbackTag);
    if (callback) callback();
  });
}

void BuildStageLimitDialog(Scene) {
  BuildNotice<StageLimitDialogManager>("StageLimitDialog", StageLimitDialogManager::TitleTextId,
                                       StageLimitDialogManager::BodyTextId);
}

void BuildPresentDialog(Scene) {
  BuildNotice<PresentDialogManager>("PresentDialog", PresentDialogManager::TitleTextId,
                                    PresentDialogManager::BodyTextId);
}

}  // namespace qv
