/*
 * Shows a title and an explanation in a dialog scene of its own. The two texts travel through the
 * local cache: the static ShowDialog saves them under two tags and asks for the scene, and the
 * builder loads them again when it puts the window together, so the saves have to come before the
 * scene load. A second, smaller component writes the same kind of message straight into texts it
 * already holds.
 */
#include "services/purchase/PurchaseInformationDialog.h"

#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/TransitionManager.h"

namespace qv {

namespace {
constexpr int kCloseId = 71001;
}  // namespace

void PurchaseInformationDialog::ShowDialog(const std::string& title, const std::string& explanation) {
  LocalCacheManager::Save(TitleTag, title);
  LocalCacheManager::Save(ExplanationTag, explanation);
  if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadSceneAdditive(GameScenes::PurchaseInformationDialog,
                                                     SceneType::ManualUnloadOnly);
}

void PurchaseInformationDialog::Start() { RegisterBackAction(); }

void PurchaseInformationDialog::OnClosed() {
  // Only the first call gets past this flag; a repeated close would otherwise schedule the scene's
  // removal twice.
  if (std::exchange(closing_, true)) return;
  // Not queued: only the scene goes.
  SceneTimerExtensions::CallWaitForOneFrame(this, [] { DialogScene::Closed(GameScenes::PurchaseInformationDialog); });
}

void PurchaseInfomationDialog::OnUpdateInfomation(const std::string& title, const std::string& explanation) {
  // The panel may be inactive until a message arrives, so it is switched on here. Either text may
  // be unset.
  gameObject().SetActive(true);
  if (titleText) titleText->SetText(title);
  if (explanationText) explanationText->SetText(explanation);
}

void BuildPurchaseInformationDialog(platform::Scene) {
  using namespace DialogKit;
  const auto title = LocalCacheManager::Load<std::string>(PurchaseInformationDialog::TitleTag, std::string());
  const auto explanation =
      LocalCacheManager::Load<std::string>(PurchaseInformationDialog::ExplanationTag, std::string());
  DialogView view = Build({.name = "PurchaseInformationDialog",
                           .title = title,
                           .body = explanation,
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {720, 380},
                           .portraitSize = {560, 480}});
  auto* dialog = platform::GameObject::Create("PurchaseInformationDialog")->AddComponent<PurchaseInformationDialog>();
  // Each window of the view adds its own pair of texts and its own close button, and they all lead
  // to the one dialog component.
  for (const auto& w : view.windows) {
    dialog->titleTextArray.emplace_back(w.title);
    dialog->explanationTextArray.emplace_back(w.body);
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
