#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Share.h"
#include "platform/services/WebView.h"

using namespace qv::platform;

namespace {

TEST(ShareStandIn, RecordsTheSheetAndPutsTheTextOnTheClipboard) {
  Share::ClearRecorded();
  Share::OpenSheet("", "Quorvane\nhttps://example.invalid/app", "/tmp/ScreenShot.png");
  ASSERT_EQ(Share::Recorded().size(), 1u);
  EXPECT_EQ(Share::Recorded()[0].kind, Share::Kind::Sheet);
  EXPECT_EQ(Share::Recorded()[0].imagePath, "/tmp/ScreenShot.png");
  EXPECT_EQ(Share::LastClipboardText(), "Quorvane\nhttps://example.invalid/app");
}

TEST(ShareStandIn, DirectPostsAnswerOnALaterDelivery) {
  Share::ClearRecorded();
  std::vector<std::string> results;
  Share::SetResultHandler([&](const std::string& r) { results.push_back(r); });
  Share::Post(Share::Kind::Twitter, "hello", "/tmp/a.png");
  EXPECT_TRUE(results.empty());
  Share::DeliverResults();
  EXPECT_EQ(results, std::vector<std::string>{"0"});
  Share::SetResultHandler({});
}

TEST(WebViewStandIn, KeepsItsStateAndOpensOnlyPlainAddresses) {
  WebView view;
  view.SetMargins(1, 2, 3, 4);
  view.Show();
  view.Load("https://example.invalid/policy.html");
  EXPECT_EQ(view.margins(), (WebView::Margins{1, 2, 3, 4}));
  EXPECT_TRUE(view.visible());
  EXPECT_EQ(view.loadCount(), 1);

  std::vector<std::string> opened;
  WebView::SetBrowserOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  for (auto [url, opens] : {Case{"https://example.invalid/a", true}, Case{"file:///usr/share/doc/x.html", true},
                            Case{"javascript:alert(1)", false}, Case{"--help", false}, Case{"https://", false},
                            Case{"https://a\nb", false}})
    EXPECT_EQ(WebView::OpenInBrowser(url), opens) << url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/a", "file:///usr/share/doc/x.html"}));
  WebView::SetBrowserOpener({});
}

}  // namespace
