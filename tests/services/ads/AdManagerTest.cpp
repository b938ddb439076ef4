// The ad manager over the networks' scripted stand-ins, frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "platform/services/Ads.h"
#include "platform/services/ServicesUpdater.h"
#include "services/ads/AdManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Puts an AdManager and a ServicesUpdater on one object and drives them by hand. Two times run
// separately here: Frames steps the engine at 60 frames a second, while the date clock stands
// still until ClockAt moves it. Answers to Record callbacks collect in `answers`, so comparing the
// whole vector checks the value and also that the callback ran exactly once.
class AdManagerTest : public ::testing::Test {
 public:
  void SetUp() override {
    ClockAt(0);
    // The game data is static and the skipping test sets both flags, so they are cleared here
    // before the manager is made.
    GameDataManager::GameData().isDeleteAd = false;
    GameDataManager::GameData().isSkipRewardVideo = false;
    auto* object = GameObject::Create("Services");
    object->AddComponent<ServicesUpdater>();
    ads = object->AddComponent<AdManager>();
    Frames(70);  // initialised, the first interstitial loaded (again once the network has started)
  }
  void TearDown() override {
    // The clock and the time scale are static as well; left alone, they would carry over into the
    // next test.
    PackedDateTime::SetClock({});
    Time::SetTimeScale(1);
  }
  void Frames(int count) { PlayerLoop::StepFrames(count, 1.0 / 60); }
  // Seconds count from `start`, not from the previous call: ClockAt(60) followed by ClockAt(70)
  // moves the clock by ten seconds.
  void ClockAt(double seconds) {
    PackedDateTime::SetClock([at = start + std::chrono::duration_cast<PackedDateTime::Ticks>(
                                               std::chrono::duration<double>(seconds))] { return at; });
  }
  AdManager::Callback Record() {
    return [this](bool rewarded) { answers.push_back(rewarded); };
  }
  LocalAdNetwork& primary() { return LocalAdNetwork::SharedLocal(); }
  LocalFallbackAdNetwork& fallback() { return LocalFallbackAdNetwork::SharedLocal(); }

  Engine engine;
  // Read while the fixture is being constructed, before SetUp installs its clock, so every ClockAt
  // measures from the same moment.
  PackedDateTime::UtcTime start = PackedDateTime::ToUtc(PackedDateTime::Now());
  AdManager* ads = nullptr;
  std::vector<bool> answers;
};

}  // namespace

TEST_F(AdManagerTest, ALateRewardCountsWithinSixtyFramesOfTheClose) {
  struct Case {
    int rewardFramesAfterClose;
    bool rewarded;
  };
  // A reward 30 frames after the close falls inside the sixty-frame wait and pays. One at frame 61
  // comes just too late, so the answer is false.
  for (const Case& c : {Case{30, true}, Case{61, false}}) {
    SCOPED_TRACE(c.rewardFramesAfterClose);
    answers.clear();
    primary().SetBehaviour({3, c.rewardFramesAfterClose, true});
    ads->ShowRewardVideo(Record());
    // 150 frames outlast both the wait and the reward at frame 61, so a second answer caused by
    // the late reward would show up in the vector.
    Frames(150);
    EXPECT_EQ(answers, std::vector<bool>{c.rewarded});
    EXPECT_FALSE(ads->IsVideoRunning());
  }
  EXPECT_FALSE(ads->IsUsingFallbackNetwork());
  EXPECT_EQ(primary().VideosShown(), 2);
}

TEST_F(AdManagerTest, ASecondVideoWhileOneRunsIsRefusedAndTheFirstAnsweredOnce) {
  std::vector<std::string> seen;
  ads->ShowRewardVideo([&](bool r) { seen.push_back(r ? "first rewarded" : "first not"); });
  ads->ShowRewardVideo([&](bool r) { seen.push_back(r ? "second rewarded" : "second not"); });
  // No frame has run yet, so the refusal is given inside the second call itself.
  EXPECT_EQ(seen, std::vector<std::string>{"second not"});
  Frames(100);
  EXPECT_EQ(seen, (std::vector<std::string>{"second not", "first rewarded"}));
}

// Goes through the different ways a show can end and checks that the time scale returns to what it
// was before. The "fallback not ready" case is handled apart in the loop because it asks twice.
TEST_F(AdManagerTest, PlayIsFrozenDuringAnAdAndComesBackAtItsFormerSpeed) {
  struct Case {
    const char* name;
    std::function<void(AdManagerTest&)> setUp;
    bool interstitial;
  };
  const std::vector<Case> cases{
      {"reward", [](AdManagerTest&) {}, false},
      {"no reward",
       [](AdManagerTest& t) {
         // The reward is set 200 frames after the close, past both the sixty-frame wait and the
         // 150 frames stepped below, so the video ends unrewarded.
         t.primary().SetBehaviour({3, 200, true});
       },
       false},
      {"failed show",
       [](AdManagerTest& t) { t.primary().Script().Push("ShowRewardedVideo", ScriptedAnswer::Failure("no fill")); },
       false},
      {"fallback not ready",
       [](AdManagerTest& t) {
         t.primary().SetRewardedAvailable(false);
         t.fallback().SetReady(false);
       },
       false},
      {"interstitial", [](AdManagerTest&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same two networks serve each case, so what the previous case changed is put back before
    // this case's own setup runs.
    primary().SetBehaviour({});
    primary().SetRewardedAvailable(true);
    fallback().SetReady(true);
    answers.clear();
    c.setUp(*this);
    // Half speed differs from the default of 1, so the final check tells a restored scale from one
    // merely reset. 0.5 is exact in a float, which makes plain equality fine.
    Time::SetTimeScale(0.5f);
    if (c.interstitial) {
      ads->ShowInterstitial();
      // An interstitial's pause is checked after two frames, while a video's is checked straight
      // after the call.
      Frames(2);
      EXPECT_EQ(Time::timeScale(), 0);
    } else if (std::string(c.name) == "fallback not ready") {
      // Nothing loaded anywhere: refused without a pause.
      ads->ShowRewardVideo(Record());
      EXPECT_EQ(answers, std::vector<bool>{false});
      EXPECT_EQ(Time::timeScale(), 0.5f);
      // The primary had one when asked, then lost it: the fallback's refusal is a close without reward.
      primary().SetRewardedAvailable(true);
      // Drops the answer of the first, refused request, so the count at the end covers the second
      // request alone.
      answers.clear();
      ads->ShowRewardVideo(Record());
      primary().SetRewardedAvailable(false);
      EXPECT_EQ(Time::timeScale(), 0);
    } else {
      ads->ShowRewardVideo(Record());
      EXPECT_EQ(Time::timeScale(), 0);
    }
    Frames(150);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // ShowInterstitial takes no callback, so there is no answer to count for it.
    if (!c.interstitial) {
      EXPECT_EQ(answers.size(), 1u);
    }
  }
}

TEST_F(AdManagerTest, ARewardWithoutAStartSendsEveryLaterVideoToTheFallback) {
  primary().SetBehaviour({3, -1, false});
  ads->ShowRewardVideo(Record());
  Frames(20);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(ads->IsUsingFallbackNetwork());
  ads->ShowRewardVideo(Record());
  Frames(20);
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  // The primary keeps the one video from the first request. The second went to the fallback
  // without a failure in between, so the switch made by the first video lasts.
  EXPECT_EQ(primary().VideosShown(), 1);
  EXPECT_EQ(fallback().VideosShown(), 1);
}

TEST_F(AdManagerTest, InterstitialsArePacedByTimeAndByRequests) {
  struct Request {
    double at;
    // A running total, not the result of this request: 1 at second 0 and still 1 at second 60
    // means the request at 60 showed nothing, and the step to 2 at second 70 means that one did.
    int shownAfter;
  };
  for (const Request& r : {Request{0, 1}, Request{60, 1}, Request{70, 2}, Request{300, 3}}) {
    SCOPED_TRACE(r.at);
    ClockAt(r.at);
    ads->ShowInterstitial();
    Frames(10);
    EXPECT_EQ(primary().InterstitialsShown(), r.shownAfter);
  }
}

TEST_F(AdManagerTest, SkippingPaysAtOnceUnpausedAndRemovedAdsStillShowVideos) {
  GameDataManager::GameData().isSkipRewardVideo = true;
  Time::SetTimeScale(0.5f);
  ads->ShowRewardVideo(Record());
  // Checked before any frame is stepped: the skip pays inside the call, leaves the time scale
  // alone and asks neither network for a video.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(primary().VideosShown() + fallback().VideosShown(), 0);

  GameDataManager::GameData().isSkipRewardVideo = false;
  // Removing ads stops the interstitial but not the reward video, which the player asks for and
  // which still pays.
  GameDataManager::GameData().isDeleteAd = true;
  answers.clear();
  ads->ShowInterstitial();
  ads->ShowRewardVideo(Record());
  Frames(20);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(primary().InterstitialsShown(), 0);
}

TEST(AdManagerWithoutManager, TheStandInsPlayTheVideoAndAnswerOnce) {
  Engine engine;
  // Just the updater is added, so the static entry points below run with no AdManager component.
  // The frames are still needed for the video to play out and answer.
  GameObject::Create("Services")->AddComponent<ServicesUpdater>();
  std::vector<bool> answers;
  EXPECT_TRUE(AdManager::IsLoadedRewardVideoNow());
  AdManager::ShowRewardVideoNow([&](bool r) { answers.push_back(r); });
  PlayerLoop::StepFrames(10, 1.0 / 60);
  EXPECT_EQ(answers, std::vector<bool>{true});
}
