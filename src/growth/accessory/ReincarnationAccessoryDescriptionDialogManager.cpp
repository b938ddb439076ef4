/*
 * Shows a fixed text in a dialog whose only button closes it. ShowDialog asks for the scene, the
 * builder creates the windows and one manager object, and the manager handles the back key and the
 * end of closing.
 */
#include "growth/accessory/ReincarnationAccessoryDescriptionDialogManager.h"

#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/PlaceholderScene.h"

namespace qv {

using namespace platform;

namespace {

// Opening, title lookup and closing all use this one constant, so they cannot name different
// scenes.
constexpr GameScenes kScene = GameScenes::ReincarnationAccessoryDescriptionDialog;

}  // namespace

void ReincarnationAccessoryDescriptionDialogManager::ShowDialog() { DialogScene::Show(kScene); }

void ReincarnationAccessoryDescriptionDialogManager::Start() { RegisterBackAction(); }

void ReincarnationAccessoryDescriptionDialogManager::OnClosed() { FinishClosing(kScene); }

void BuildReincarnationAccessoryDescriptionDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "ReincarnationAccessoryDescriptionDialog",
                           .title = UiWord(PlaceholderScreen::TitleTextId(kScene)),
                           .body = UiWord(ReincarnationAccessoryDescriptionDialogManager::DescriptionTextId),
                           .buttons = {{"CloseButton", UiWord(PlaceholderScreen::CloseTextId), ButtonRole::Close}},
                           .landscapeSize = {760, 480},
                           .portraitSize = {580, 640}});
  auto* dialog = GameObject::Create("ReincarnationAccessoryDescriptionDialogManager")
                     ->AddComponent<ReincarnationAccessoryDescriptionDialogManager>();
  // Every window has its own close button, and all of them lead to the same manager, so closing
  // works alike in each layout.
  for (const auto& w : view.windows) w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  Attach(view, *dialog);
}

}  // namespace qv
