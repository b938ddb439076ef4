/*
 * Builds the share dialog as a landscape and a portrait window and fills both, so either can be
 * shown without further work. BuildShareDialog stores each window's picture and button label in
 * the manager and connects the buttons; Start relies on those references to set the capture and
 * resize the frames. Sharing hands over the path of the capture file, not the sprite on display.
 */
#include "services/device/ShareDialogManager.h"

#include "core/text/SupportTexts.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Share.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "services/device/ScreenShotManager.h"
#include "services/device/ShareFrame.h"

namespace qv {

using namespace qv::platform;

namespace {
constexpr int kTitleId = 71201;
constexpr int kShareButtonId = 71202;
constexpr int kCloseId = 71001;
constexpr Vector2 kLandscapePicture{560, 315};
constexpr Vector2 kPortraitPicture{440, 500};
}  // namespace

void ShareDialogManager::ShowDialog() { DialogScene::Show(GameScenes::ShareDialog); }

void ShareDialogManager::Start() {
  RegisterBackAction();
  // Without a screenshot manager the pictures get a null sprite; with one, GetSprite already
  // replaces a missing capture by the default texture.
  std::shared_ptr<Sprite> capture =
      ScreenShotManager::ExistsInstance() ? ScreenShotManager::Instance()->GetSprite() : nullptr;
  const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
  for (const auto& image : shareImageArray) {
    if (!image) continue;
    image->SetSprite(capture);
    // The frame is the picture's parent, and the picture is anchored to its corners, so resizing
    // the frame is enough. On a 1920 by 1080 screen (aspect 1.778) the 560 by 315 frame stays as
    // it is; on 1080 by 1920 the 440 by 500 frame becomes 281.25 by 500.
    if (auto* frame = image->transform().parent()
                          ? image->transform().parent()->gameObject().GetComponent<RectTransform>()
                          : nullptr)
      frame->SetSizeDelta(FitShareFrame(frame->sizeDelta(), width, height));
  }
  for (const auto& text : shareBtnTextArray)
    if (text) text->SetText(UiKit::UiWord(kShareButtonId));
}

void ShareDialogManager::OnShare() {
  // ImagePath only builds the name and does not check that the file exists.
  const std::string path = ScreenShotManager::ExistsInstance() ? ScreenShotManager::Instance()->ImagePath() : "";
  Share::OpenSheet("", Const::ShareText(), path);
}

void ShareDialogManager::OnClosed() { FinishClosing(GameScenes::ShareDialog); }

void BuildShareDialog(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "ShareDialog",
                           .title = UiWord(kTitleId),
                           .buttons = {{"ShareButton", UiWord(kShareButtonId), ButtonRole::Yes},
                                       {"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {760, 560},
                           .portraitSize = {580, 800}});
  auto* dialog = GameObject::Create("ShareDialogManager")->AddComponent<ShareDialogManager>();
  for (int i = 0; i < 2; ++i) {
    // One index picks the window and the picture slot, so the windows must keep the
    // landscape-first order of shareImageArray.
    const DialogWindow& w = view.windows[i];
    // The picture sits in a frame in place of the body text.
    w.body->SetText("");
    auto* frame = GameObject::Create("PictureFrame", &w.window->transform());
    frame->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20},
                                                i == kLandscape ? kLandscapePicture : kPortraitPicture);
    frame->AddComponent<Image>()->SetColor(kFrameEdgeColor);
    auto* picture = GameObject::Create("Picture", &frame->transform());
    // Corner anchors with a negative size make the picture follow the frame, 8 units smaller each
    // way, which leaves the frame's colour as an edge: 560 by 315 gives 552 by 307.
    picture->AddComponent<RectTransform>()->Place({0, 0}, {1, 1}, {0, 0}, {-8, -8});
    dialog->shareImageArray[static_cast<std::size_t>(i)] = picture->AddComponent<Image>();
    dialog->shareBtnTextArray.emplace_back(w.Find("ShareButton")->gameObject().GetComponentInChildren<Text>());
    // The listeners hold a plain pointer, so the manager has to live as long as the buttons.
    w.Find("ShareButton")->onClick().AddListener([dialog] { dialog->OnShare(); });
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
