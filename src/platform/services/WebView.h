#pragma once
// An embedded web view, as a desktop stand-in: it keeps its margins, visibility and address (tests read them), and
// the dialog that holds it shows the page's title and address with a button that opens the page in the system
// browser. Only http, https and file addresses are opened, each as one argument of the opener, never through a
// shell.

#include <functional>
#include <string>
#include <vector>

namespace qv::platform {

class WebView {
 public:
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
  };

  void SetMargins(int left, int top, int right, int bottom) { margins_ = {left, top, right, bottom}; }
  const Margins& margins() const { return margins_; }
  void Show() { visible_ = true; }
  // The edge animation and its length are accepted for the platform's sake; the stand-in hides at once.
  void Hide(bool /*fade*/ = false, float /*duration*/ = 0) { visible_ = false; }
  bool visible() const { return visible_; }
  void Load(const std::string& url) {
    url_ = url;
    ++loads_;
  }
  const std::string& url() const { return url_; }
  int loadCount() const { return loads_; }

  // Opens an address in the system browser. False (and a log line) for an address it will not open or when the
  // opener could not be started.
  static bool OpenInBrowser(const std::string& url);
  // Replaces the opener (tests record instead of starting a browser); empty: the system's own (xdg-open).
  static void SetBrowserOpener(std::function<bool(const std::string& url)> opener);
  static bool IsOpenableUrl(const std::string& url);

 private:
  Margins margins_;
  bool visible_ = false;
  std::string url_;
  int loads_ = 0;
};

}  // namespace qv::platform
