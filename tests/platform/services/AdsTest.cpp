/*
 * Plays ads on the local networks and checks which events come back, and in what order. A show or
 * load request is answered through events as Pump is called, one frame per call, so a test makes a
 * request, pumps some frames and compares what was seen. The fixture turns each event of
 * LocalAdNetwork into a line of text in one list, which makes order as visible as content. Answers
 * pushed through Script() replace the usual outcome of the method they name.
 */
#include <gtest/gtest.h>

#include "platform/services/Ads.h"
#include "platform/services/ServiceFixture.h"

using namespace qv::platform;

namespace {

class LocalAdsTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    AdNetworkEvents events;
    events.interstitialReady = [this] { seen.push_back("interstitial ready"); };
    events.interstitialOpened = [this] { seen.push_back("interstitial opened"); };
    events.interstitialClosed = [this] { seen.push_back("interstitial closed"); };
    events.interstitialShowFailed = [this](const std::string& m) { seen.push_back("interstitial failed " + m); };
    events.rewardedAvailabilityChanged = [this](bool a) { seen.push_back(a ? "available" : "unavailable"); };
    events.rewardedOpened = [this] { seen.push_back("opened"); };
    events.rewardedStarted = [this] { seen.push_back("started"); };
    events.rewarded = [this] { seen.push_back("rewarded"); };
    events.rewardedClosed = [this] { seen.push_back("closed"); };
    events.rewardedShowFailed = [this](const std::string& m) { seen.push_back("failed " + m); };
    network.SetEvents(events);
    network.Init("0A1B2C3D");
    // Lets the start-up finish, and the clear that follows drops whatever it reported, so each
    // test begins with an empty list.
    network.Pump();
    seen.clear();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) network.Pump();
  }
  LocalAdNetwork network;
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(LocalAdsTest, AVideoPlaysForItsFramesAndRewardsBeforeItClosesByDefault) {
  ASSERT_TRUE(network.IsRewardedVideoAvailable());
  network.ShowRewardedVideo();
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "started"}));
  // Four frames in all. The reward comes before the close here, an order the next test shows
  // cannot be relied on.
  Frames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "started", "rewarded", "closed"}));
}

TEST_F(LocalAdsTest, TheRewardCanComeLateOrTheStartStayUnreportedAndAShowCanFail) {
  // With this behaviour "started" is not reported, and the video has closed by the third frame
  // with no reward yet. The reward follows within 30 more frames, so a listener must not take
  // "closed" as the end of the matter.
  network.SetBehaviour({2, 30, false});
  network.ShowRewardedVideo();
  Frames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));
  Frames(30);
  EXPECT_EQ(seen.back(), "rewarded");

  seen.clear();
  // The scripted reason travels through to the event's message, and no "opened" comes before the
  // failure.
  network.Script().Push("ShowRewardedVideo", ScriptedAnswer::Failure("no fill"));
  network.ShowRewardedVideo();
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"failed no fill"});
}

TEST_F(LocalAdsTest, AnInterstitialMustBeLoadedBeforeItShows) {
  // Showing without a loaded ad is reported as a failed show through the event.
  network.ShowInterstitial();
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"interstitial failed no interstitial loaded"});
  network.LoadInterstitial();
  Frames(1);
  ASSERT_TRUE(network.IsInterstitialReady());
  network.ShowInterstitial();
  Frames(4);
  EXPECT_EQ(seen.back(), "interstitial closed");
  EXPECT_FALSE(network.IsInterstitialReady());  // shown once per load
  // The refused show at the start is not counted, just the one that opened.
  EXPECT_EQ(network.InterstitialsShown(), 1);
}

TEST_F(LocalAdsTest, TheFallbackNetworkFinishesByDefaultAndAScriptedRefusalIsASkip) {
  LocalFallbackAdNetwork fallback;
  std::vector<FallbackShowResult> results;
  fallback.Show("rewardedVideo", [&](FallbackShowResult r) { results.push_back(r); });
  // Pushed after the first show and before the second, so the second is the one skipped.
  fallback.Script().Push("Show", ScriptedAnswer::Refusal("skipped"));
  fallback.Show("rewardedVideo", [&](FallbackShowResult r) { results.push_back(r); });
  fallback.SetReady(false);
  fallback.Show("rewardedVideo", [&](FallbackShowResult r) { results.push_back(r); });
  for (int i = 0; i < 3; ++i) fallback.Pump();
  // The third show was asked for while the network was not ready. Its answer stands first, as it
  // does not wait for the two videos ahead of it.
  EXPECT_EQ(results, (std::vector<FallbackShowResult>{FallbackShowResult::NotReady, FallbackShowResult::Finished,
                                                      FallbackShowResult::Skipped}));
}
