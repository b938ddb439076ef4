/*
 * Shows the quest explanation as a dialog scene and passes a callback through LocalCacheManager to
 * the moment it closes. ShowDialog hands over the step that stores it, the builder ties the close
 * buttons to the manager, and OnClosed takes it out and runs it.
 */
#include "goals/quest/QuestDescriptionDialogManager.h"

#include <utility>

#include "core/save/LocalCacheManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using namespace platform;

namespace {
using Callback = std::function<void()>;
constexpr int kCloseTextId = 71001;
}  // namespace

void QuestDescriptionDialogManager::ShowDialog(std::function<void()> callback) {
  DialogScene::Show(GameScenes::QuestDescriptionDialog,
                    [callback = std::move(callback)] { LocalCacheManager::Save(CallbackTag, Callback(callback)); });
}

void QuestDescriptionDialogManager::Start() { RegisterBackAction(); }

void QuestDescriptionDialogManager::OnCloseButton() {
  // A second tap while the dialog is closing neither plays the sound nor starts another close.
  if (isClosing) return;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::ButtonTouchCancel));
  OnClose();
}

void QuestDescriptionDialogManager::OnClosed() {
  FinishClosing(GameScenes::QuestDescriptionDialog, [] {
    auto callback = LocalCacheManager::Load<Callback>(CallbackTag, Callback{});
    // Removed before it is run: a callback that shows this dialog again may store a new one under
    // the same tag, which a later removal would delete.
    LocalCacheManager::Remove(CallbackTag);
    // The default callback is empty, and calling an empty std::function throws.
    if (callback) callback();
  });
}

void BuildQuestDescriptionDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "QuestDescriptionDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(GameScenes::QuestDescriptionDialog)),
                           .body = UiWord(QuestDescriptionDialogManager::DescriptionTextId),
                           .buttons = {{"CloseButton", UiWord(kCloseTextId), ButtonRole::Close}}});
  auto* dialog = GameObject::Create("QuestDescriptionDialogManager")->AddComponent<QuestDescriptionDialogManager>();
  // Each window of the view is searched, so whichever one is on screen, its close button reaches
  // the same manager.
  for (const auto& window : view.windows)
    if (Button* close = window.Find("CloseButton")) close->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
  Attach(view, *dialog);
}

}  // namespace qv
