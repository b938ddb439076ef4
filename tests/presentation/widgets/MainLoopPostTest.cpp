// Work handed to the main loop from other threads runs there, once, in order, on the next frame.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/io/Log.h"
#include "platform/scene/MainThreadQueue.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/OneActionComponent.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::GameObject;
using platform::MainThreadQueue::PendingCount;
using platform::MainThreadQueue::Post;

class MainLoopPostTest : public testing::WidgetTest {};

TEST_F(MainLoopPostTest, TasksFromManyThreadsRunOnTheMainThreadInTheirOrder) {
  const auto mainThread = std::this_thread::get_id();
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offMain{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[static_cast<std::size_t>(t)].push_back(i);
        });
    });
  for (auto& w : workers) w.join();
  EXPECT_EQ(PendingCount(), static_cast<std::size_t>(kThreads * kEach));
  EXPECT_TRUE(seen[0].empty());  // nothing runs until the frame
  Step(1, 0.05);
  EXPECT_EQ(PendingCount(), 0u);
  EXPECT_EQ(offMain.load(), 0);
  for (auto& list : seen) {
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
  }
}

TEST_F(MainLoopPostTest, ATaskPostedWhileDrainingWaitsForTheNextFrameAndAFailureIsContained) {
  platform::LogCapture log;
  std::vector<int> frames;
  Post([&] {
    frames.push_back(platform::Time::frameCount());
    Post([&] { frames.push_back(platform::Time::frameCount()); });
    throw std::runtime_error("service answer could not be read");
  });
  Post([&] { frames.push_back(-platform::Time::frameCount()); });
  Step(1, 0.05);
  EXPECT_EQ(frames, (std::vector<int>{1, -1}));
  EXPECT_EQ(log.Texts(platform::LogLevel::Error),
            std::vector<std::string>{"A task posted to the main loop failed: service answer could not be read"});
  Step(1, 0.05);
  EXPECT_EQ(frames, (std::vector<int>{1, -1, 2}));
}

TEST_F(MainLoopPostTest, AnEngineResetDropsWaitingTasks) {
  int ran = 0;
  Post([&] { ++ran; });
  platform::PlayerLoop::Reset();
  Step(1, 0.05);
  EXPECT_EQ(ran, 0);
}

TEST_F(MainLoopPostTest, OneActionRunsItsActionOnceOnTheNextFrameAndGoes) {
  auto* go = GameObject::Create("Purchase");
  auto* one = go->AddComponent<OneActionComponent>();
  platform::Ref<GameObject> ref = go;
  int ran = 0;
  one->SetAction([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  Step(1, 0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(ref.IsAlive());
  Step(2, 0.05);
  EXPECT_EQ(ran, 1);

  // An object without an action waits.
  auto* idle = GameObject::Create("Idle")->AddComponent<OneActionComponent>();
  Step(2, 0.05);
  EXPECT_TRUE(idle->IsAlive());
}

TEST_F(MainLoopPostTest, AnAnswerOnAWorkerThreadContinuesOnTheMainLoop) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  int ran = 0;
  std::thread worker([&] {
    OneActionComponent::Post([&] {
      ranOn = std::this_thread::get_id();
      ++ran;
    });
  });
  worker.join();
  EXPECT_EQ(ran, 0);
  Step(1, 0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ranOn, mainThread);
  Step(2, 0.05);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace qv
