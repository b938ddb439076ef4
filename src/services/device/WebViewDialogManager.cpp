/*
 * Shows a page in a dialog that has one web view for each orientation. The opener leaves the
 * title, address and callback in LocalCacheManager, and the dialog reads them back by tag. A
 * change of orientation hides the view in use and, one frame later, measures, places and loads the
 * one for the new orientation. Closing hides the view first, and the opener's callback runs as
 * part of finishing the close.
 */
#include "services/device/WebViewDialogManager.h"

#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "services/device/WebViewInsets.h"

namespace qv {

using namespace qv::platform;

namespace {
constexpr int kCloseId = 71001;
constexpr int kOpenId = 71301;
constexpr Vector2 kLandscapeView{700, 330};
constexpr Vector2 kPortraitView{520, 700};

// Any value other than these two selects the landscape view.
bool IsPortrait(DeviceOrientation o) {
  return o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
}
}  // namespace

void WebViewDialogManager::ShowWebViewDialog(const std::string& title, const std::string& url,
                                             std::function<void()> callback) {
  // The function owns copies of all three values, so it stays valid if it runs after the caller's
  // strings are gone.
  DialogScene::Show(GameScenes::WebViewDialog, [title, url, callback = std::move(callback)] {
    LocalCacheManager::Save(TitleTag, title);
    LocalCacheManager::Save(URLTag, url);
    LocalCacheManager::Save(CallbackTag, callback);
  });
}

void WebViewDialogManager::Start() {
  const std::string title = LocalCacheManager::Load<std::string>(TitleTag, "");
  const std::string url = LocalCacheManager::Load<std::string>(URLTag, "");
  for (const auto& text : titleTextArray)
    if (text) text->SetText(title);
  for (const auto& text : addressTextArray)
    if (text) text->SetText(url);
  RegisterBackAction();
}

void WebViewDialogManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  // The screen size is read at the time of the turn and passed on, while the rectangles are read
  // in the delayed call.
  const int screenWidth = Screen::Width(), screenHeight = Screen::Height();
  // This must come before lastOpen changes, since it still names the view that is on show.
  webViewArray[static_cast<std::size_t>(lastOpen)].Hide(false, kHideSeconds);
  const bool portrait = IsPortrait(deviceOrientation);
  lastOpen = portrait ? 1 : 0;
  // The frame's rectangles are laid out for the new orientation one frame later.
  Ref<WebViewDialogManager> self(this);
  SceneTimerExtensions::CallWaitForOneFrame(this, [self, portrait, screenWidth, screenHeight] {
    if (self) self->ApplyInsets(portrait, screenWidth, screenHeight);
  });
}

void WebViewDialogManager::ApplyInsets(bool portrait, int screenWidth, int screenHeight) {
  // The canvas, the rectangle and the web view of one orientation share this index.
  const auto index = static_cast<std::size_t>(lastOpen);
  WebViewLayout layout;
  layout.portrait = portrait;
  layout.narrowScreen = ScreenExtensions::IsNarrowScreen();
  layout.screenWidth = static_cast<float>(screenWidth);
  layout.screenHeight = static_cast<float>(screenHeight);
  if (canvasArray[index]) layout.canvasSize = canvasArray[index]->size();
  if (viewRectArray[index]) {
    layout.viewSize = viewRectArray[index]->sizeDelta();
    layout.viewLocalY = viewRectArray[index]->transform().localPosition().y;
  }
  // The view covers device pixels, while the game may draw at a lower resolution.
  const int devicePixels = NativeUtils::getWidth();
  // A game drawing 720 pixels wide on a device 1080 pixels wide gets a ratio of 1.5. If either
  // width is zero or less, the ratio is 1 and the margins stay in screen pixels.
  layout.resolutionRatio = screenWidth > 0 && devicePixels > 0 ? static_cast<float>(devicePixels) / screenWidth : 1;
  const auto m = ComputeWebViewMargins(layout);
  // The margins are set before Show, so the view does not appear at the place of an earlier
  // layout.
  webViewArray[index].SetMargins(m.left, m.top, m.right, m.bottom);
  webViewArray[index].Show();
  // Each orientation has its own view, so the page is loaded again after every turn. The address
  // entry therefore has to stay in the cache while the dialog is open.
  webViewArray[index].Load(LocalCacheManager::Load<std::string>(URLTag, ""));
}

void WebViewDialogManager::OnCloseButton() {
  // lastOpen starts at 1, so closing before any orientation report addresses the portrait view.
  webViewArray[static_cast<std::size_t>(lastOpen)].Hide(false, kHideSeconds);
  OnClose();
}

void WebViewDialogManager::OnOpenInBrowser() {
  // This opens the address the dialog was given, not a page reached through links inside the view.
  WebView::OpenInBrowser(LocalCacheManager::Load<std::string>(URLTag, ""));
}

void WebViewDialogManager::OnClosed() {
  FinishClosing(GameScenes::WebViewDialog, [] {
    // The function captures nothing and takes the callback from the cache, so it does not depend
    // on the dialog object. With nothing stored, Load returns an empty function, which the test
    // skips.
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
    if (callback) callback();
  });
}

void BuildWebViewDialog(Scene) {
  using namespace DialogKit;
  // Title and body start empty; Start fills them from the cache.
  DialogView view = Build({.name = "WebViewDialog",
                           .title = "",
                           .body = "",
                           .buttons = {{"OpenButton", UiWord(kOpenId), ButtonRole::Yes},
                                       {"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {900, 560},
                           .portraitSize = {600, 960}});
  auto* dialog = GameObject::Create("WebViewDialogManager")->AddComponent<WebViewDialogManager>();
  for (int i = 0; i < 2; ++i) {
    const DialogWindow& w = view.windows[i];
    dialog->canvasArray[static_cast<std::size_t>(i)] = w.canvas;
    dialog->titleTextArray.emplace_back(w.title);
    // Where the page would be: its address, over a page-coloured panel.
    auto* page = GameObject::Create("WebView", &w.window->transform());
    auto* rect = page->AddComponent<RectTransform>();
    // Both anchors are the same point, so sizeDelta is the full size of the rectangle. ApplyInsets
    // depends on this when it reads sizeDelta as the view's size.
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, i == kLandscape ? kLandscapeView : kPortraitView);
    page->AddComponent<Image>()->SetColor(Color(1, 1, 1));
    dialog->viewRectArray[static_cast<std::size_t>(i)] = rect;
    w.body->transform().SetParent(&page->transform(), false);
    // The address follows the panel, 40 units smaller each way: a 700 by 330 panel leaves it 660
    // by 290.
    w.body->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {-40, -40});
    dialog->addressTextArray.emplace_back(w.body);
    w.Find("OpenButton")->onClick().AddListener([dialog] { dialog->OnOpenInBrowser(); });
    w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnCloseButton(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
