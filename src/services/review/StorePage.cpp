/*
 * Passes a link to the browser, or Const::ShareURLAndroid in its place when the link is not
 * openable.
 */
#include "services/review/StorePage.h"

#include "core/types/Const.h"
#include "platform/services/WebView.h"

namespace qv::StorePage {

bool Open(const std::string& url) {
  if (platform::WebView::IsOpenableUrl(url)) return platform::WebView::OpenInBrowser(url);
  return platform::WebView::OpenInBrowser(Const::ShareURLAndroid);
}

}  // namespace qv::StorePage
