/*
 * Shows the dialog that presents a costume, with a sentence naming it, its picture and a close
 * button. ShowDialog passes the costume's id and the callback through LocalCacheManager, and
 * BuildPresentCostumeDialog reads them back under the same tags. Closing goes through OnClose, and
 * OnClosed then hands the callback to FinishClosing.
 */
#include "growth/costume/PresentCostumeDialogManager.h"

#include <utility>

#include "core/save/LocalCacheManager.h"
#include "growth/costume/CostumeManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"

namespace qv {

using namespace qv::platform;

namespace {
constexpr int kCloseId = 71001;
constexpr float kSentenceHeight = 70;
constexpr float kPictureSize = 210;
// 84 + 24 + 70 = 178, so the picture runs from 178 to 388 below the window's top. A taller
// sentence moves it down by itself.
constexpr float kPictureTop = 84 + 24 + kSentenceHeight;  // under the header and the sentence
}  // namespace

void PresentCostumeDialogManager::ShowDialog(int costumeId, std::function<void()> callback) {
  DialogScene::Show(GameScenes::PresentCostumeDialog, [costumeId, callback = std::move(callback)] {
    LocalCacheManager::Save(CostumeIdTag, costumeId);
    // An empty callback is stored as one that does nothing, so the value read back can be called
    // without a test.
    LocalCacheManager::Save(CallbackTag, callback ? callback : std::function<void()>([] {}));
  });
}

void PresentCostumeDialogManager::Start() { RegisterBackAction(); }

void PresentCostumeDialogManager::OnClosed() { FinishClosing(GameScenes::PresentCostumeDialog, callback); }

void BuildPresentCostumeDialog(Scene) {
  using namespace DialogKit;
  const int id = LocalCacheManager::Load<int>(PresentCostumeDialogManager::CostumeIdTag, 0);
  auto row = CostumeManager::FindRow(id);
  std::string sentence;
  SpritePtr picture;
  // An unknown id leaves the sentence empty and the picture null, but the dialog is still built,
  // so the player can close it and the callback is kept.
  if (row) {
    sentence = Format(UiWord(PresentCostumeDialogManager::ExplanationTextFormatId), ScreenParts::Word(row->nameId));
    picture = CostumeManager::LoadImage(*row);
  } else {
    Log::Error("PresentCostumeDialog: no costume {}; it shows without one", id);
  }
  DialogView view = Build({.name = "PresentCostumeDialog",
                           .title = UiWord(PresentCostumeDialogManager::TitleTextId),
                           .body = sentence,
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {660, 540},
                           .portraitSize = {560, 540}});
  auto* dialog = GameObject::Create("PresentCostumeDialogManager")->AddComponent<PresentCostumeDialogManager>();
  dialog->callback = LocalCacheManager::Load<std::function<void()>>(PresentCostumeDialogManager::CallbackTag, {});
  Attach(view, *dialog);
  for (const auto& w : view.windows) {
    // Only the height is set; the width Build chose stays. kPictureTop counts on this height.
    w.body->rectTransform()->SetSizeDelta({w.body->rectTransform()->sizeDelta().x, kSentenceHeight});
    auto* pivot = UiKit::Node("CostumeIconPivot", w.window->transform());
    pivot->Place({0.5f, 1}, {0.5f, 1}, {0, -kPictureTop}, {kPictureSize, kPictureSize}, {0.5f, 1});
    auto* image = pivot->gameObject().AddComponent<platform::Image>();
    image->SetSprite(picture);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Without a picture the whole node is hidden, so no blank square shows.
    pivot->gameObject().SetActive(picture != nullptr);
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
}

}  // namespace qv
