/*
 * Builds the review dialog and handles its two answers. Each answer reports to analytics and then
 * calls OnClose, while OnClosed finishes by handing the scene's name to FinishClosing. Both
 * answers share the isClosing flag, so only a press made before closing starts has an effect.
 */
#include "services/review/ReviewRequestDialogManager.h"

#include "core/types/Const.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/review/StorePage.h"

namespace qv {

namespace {
constexpr int kTitleId = 72001;
constexpr int kBodyId = 72002;
constexpr int kYesId = 72003;
constexpr int kNoId = 72004;
}  // namespace

void ReviewRequestDialogManager::ShowDialog() { DialogScene::Show(GameScenes::ReviewRequestDialog); }

// Registered in Start so that the back key can close this dialog too.
void ReviewRequestDialogManager::Start() { RegisterBackAction(); }

void ReviewRequestDialogManager::OnReviewYes() {
  // A second press while the dialog is closing would otherwise open the store and report the
  // answer again.
  if (isClosing) return;
  StorePage::Open(Const::ReviewURL);
  // Reported whether or not the page opened, because the result of Open is not looked at.
  AnalyticsManager::ReviewTransition(true);
  OnClose();
}

void ReviewRequestDialogManager::OnReviewNo() {
  if (isClosing) return;
  AnalyticsManager::ReviewTransition(false);
  OnClose();
}

void ReviewRequestDialogManager::OnClosed() { FinishClosing(GameScenes::ReviewRequestDialog); }

void BuildReviewRequestDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view =
      Build({.name = "ReviewRequestDialog",
             .title = UiWord(kTitleId),
             .body = UiWord(kBodyId),
             .buttons = {{"NoButton", UiWord(kNoId), ButtonRole::No}, {"YesButton", UiWord(kYesId), ButtonRole::Yes}},
             .landscapeSize = {760, 440},
             .portraitSize = {580, 560}});
  auto* dialog = platform::GameObject::Create("ReviewRequestDialogManager")->AddComponent<ReviewRequestDialogManager>();
  Attach(view, *dialog);
  // Every window carries its own pair of buttons, and all of them call the one dialog component,
  // so the answer is handled alike in whichever window is pressed.
  for (const auto& w : view.windows) {
    w.Find("YesButton")->onClick().AddListener([dialog] { dialog->OnReviewYes(); });
    w.Find("NoButton")->onClick().AddListener([dialog] { dialog->OnReviewNo(); });
  }
}

}  // namespace qv
