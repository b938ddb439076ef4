#pragma once
// The web-view dialog: a page (privacy policy, legal notice, licences, help) in a web view sized to the dialog's
// frame. On the desktop the frame shows the page's title and address with a button that opens it in the browser.

#include <array>
#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/services/WebView.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class WebViewDialogManager : public DialogManagerParent {
 public:
  static constexpr const char* TitleTag = "WebViewDialogTitle";
  static constexpr const char* URLTag = "WebViewDialogURL";
  static constexpr const char* CallbackTag = "WebViewDialogCallback";
  // The view's hide animation when the dialog turns or closes.
  static constexpr float kHideSeconds = 0.4f;

  std::array<platform::WebView, 2> webViewArray;  // [0] landscape, [1] portrait
  std::array<platform::Ref<platform::Canvas>, 2> canvasArray;
  std::array<platform::Ref<platform::RectTransform>, 2> viewRectArray;  // the rectangles the views cover
  std::vector<platform::Ref<platform::Text>> titleTextArray;
  std::vector<platform::Ref<platform::Text>> addressTextArray;
  int lastOpen = 1;

  static void ShowWebViewDialog(const std::string& title, const std::string& url, std::function<void()> callback);

  void Start() override;
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;
  // The close control: the view hides, then the dialog closes.
  void OnCloseButton();
  // Opens the page in the system browser.
  void OnOpenInBrowser();

 protected:
  void OnClosed() override;

 private:
  void ApplyInsets(bool portrait, int screenWidth, int screenHeight);
};

void BuildWebViewDialog(platform::Scene scene);

}  // namespace qv
