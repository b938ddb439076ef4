/*
 * Builds the dialog about an unconfirmed time and lets the player close it. ShowDialog asks for
 * the scene, BuildTimeValidateDialog creates the view and its component, and Start registers the
 * back action. The close button calls OnClose, and OnClosed then passes the scene's name to
 * FinishClosing.
 */
#include "services/time/TimeValidateDialogManager.h"

#include <string>

#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

namespace {
constexpr int kTitleId = 57101;
constexpr int kBodyId = 57102;
constexpr int kCloseId = 71001;
}  // namespace

void TimeValidateDialogManager::ShowDialog() { DialogScene::Show(GameScenes::TimeValidateDialog); }

void TimeValidateDialogManager::Start() {
  platform::Log::Info("The time-validation dialog opened");
  RegisterBackAction();
}

void TimeValidateDialogManager::OnClosed() { FinishClosing(GameScenes::TimeValidateDialog); }

void BuildTimeValidateDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "TimeValidateDialog",
                           .title = UiWord(kTitleId),
                           .body = UiWord(kBodyId),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {720, 420},
                           .portraitSize = {560, 480}});
  auto* dialog = platform::GameObject::Create("TimeValidateDialogManager")->AddComponent<TimeValidateDialogManager>();
  // The view is attached to the component before any button can call OnClose on it.
  Attach(view, *dialog);
  // Each window has its own CloseButton, so the listener is added to all of them.
  for (const auto& w : view.windows)
    w.Find("CloseButton")->onClick().AddListener([dialog] {
      // The sound is optional: without a SoundManager instance the dialog still closes.
      if (auto* sound = SoundManager::Instance()) sound->PlaySE(std::string(SoundPaths::ButtonTouch));
      dialog->OnClose();
    });
}

}  // namespace qv
