// Work handed to the main loop from other threads runs there, once, in order, on the next frame.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MainThreadQueue.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

namespace qv::platform {
namespace {

using MainThreadQueue::PendingCount;
using MainThreadQueue::Post;

class MainLoopPostTest : public ::testing::Test {
 protected:
  static void Step(int count, double dt) { PlayerLoop::StepFrames(count, dt); }
  // Built in place before each test body; being optional, it lets a test replace the engine
  // halfway through.
  std::optional<Engine> engine{std::in_place};
};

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
          // The counter is atomic because a task run on the wrong thread could race here. The
          // lists have no lock and rely on the tasks all running on one thread.
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[static_cast<std::size_t>(t)].push_back(i);
        });
    });
  // Once the workers are joined every Post has returned, so the count must be exactly 4 * 200 =
  // 800.
  for (auto& w : workers) w.join();
  EXPECT_EQ(PendingCount(), static_cast<std::size_t>(kThreads * kEach));
  EXPECT_TRUE(seen[0].empty());  // nothing runs until the frame
  Step(1, 0.05);
  EXPECT_EQ(PendingCount(), 0u);
  EXPECT_EQ(offMain.load(), 0);
  for (auto& list : seen) {
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
    // Only the order within one worker's tasks is checked; how the four workers interleave is left
    // open.
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
  }
}

TEST_F(MainLoopPostTest, ATaskPostedWhileDrainingWaitsForTheNextFrameAndAFailureIsContained) {
  LogCapture log;
  std::vector<int> frames;
  Post([&] {
    // The sign tells the tasks apart: the first and the one it posts record the frame as positive,
    // the second as negative.
    frames.push_back(Time::frameCount());
    Post([&] { frames.push_back(Time::frameCount()); });
    // Thrown after the inner Post, so that task is already queued and must survive the failure.
    throw std::runtime_error("service answer could not be read");
  });
  Post([&] { frames.push_back(-Time::frameCount()); });
  Step(1, 0.05);
  // In frame 1 the first task adds 1 and throws, and the second still runs and adds -1. The inner
  // task adds its 2 only in the next step.
  EXPECT_EQ(frames, (std::vector<int>{1, -1}));
  EXPECT_EQ(log.Texts(LogLevel::Error),
            std::vector<std::string>{"A task posted to the main loop failed: service answer could not be read"});
  Step(1, 0.05);
  EXPECT_EQ(frames, (std::vector<int>{1, -1, 2}));
}

TEST_F(MainLoopPostTest, AnEngineResetDropsWaitingTasks) {
  int ran = 0;
  Post([&] { ++ran; });
  // emplace destroys the first engine before it builds the new one. The task was posted under the
  // old one, so the step below must find nothing to run.
  engine.emplace();
  Step(1, 0.05);
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace qv::platform
