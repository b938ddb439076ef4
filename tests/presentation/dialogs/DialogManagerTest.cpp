/*
 * Checks the static dialog queue by itself: its show actions only write names to a list, so no
 * scene is loaded. ShowDialog runs an action at once when the queue is idle and otherwise appends
 * it, ShowDialogFastest puts it at the front, and HideDialog moves on to the next entry. The queue
 * is shared by the whole process, so it is reset around every test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "presentation/dialogs/DialogManager.h"

using namespace qv;

namespace {

struct DialogQueue : ::testing::Test {
  std::vector<std::string> shown;
  void SetUp() override { DialogManager::ResetAll(); }
  void TearDown() override { DialogManager::ResetAll(); }
  // The action keeps a pointer to the fixture, so none may stay queued after the test; the reset
  // in TearDown drops those still waiting.
  std::function<void()> Show(std::string name) {
    return [this, name] { shown.push_back(name); };
  }
};

TEST_F(DialogQueue, ShowsOneAtATimeAndTheFastestWaitsFirst) {
  DialogManager::ShowDialog(Show("A"));
  EXPECT_EQ(shown, std::vector<std::string>{"A"});  // at once, inside the call
  DialogManager::ShowDialog(Show("B"));
  DialogManager::ShowDialog(Show("C"));
  DialogManager::ShowDialogFastest(Show("D"));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(DialogManager::callbackList().size(), 3u);

  const std::vector<std::string> order{"A", "D", "B", "C"};
  // Each close shows exactly one more entry: after the first, `shown` is A, D; after the second,
  // A, D, B. D was requested last but overtakes B and C.
  for (std::size_t closed = 1; closed < order.size(); ++closed) {
    DialogManager::HideDialog();
    EXPECT_EQ(shown, std::vector<std::string>(order.begin(), order.begin() + closed + 1));
    EXPECT_TRUE(DialogManager::isShowing());
  }
  DialogManager::HideDialog();
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_TRUE(DialogManager::callbackList().empty());
}

TEST_F(DialogQueue, HideDialogWhenIdleStaysIdle) {
  DialogManager::HideDialog();
  EXPECT_FALSE(DialogManager::isShowing());
  DialogManager::ShowDialogFastest(Show("A"));  // the fastest form on an idle queue also shows at once
  EXPECT_EQ(shown, std::vector<std::string>{"A"});
}

TEST_F(DialogQueue, ResetAllWhileOpenShowsTheNextRequestAtOnce) {
  DialogManager::ShowDialog(Show("old"));
  DialogManager::ShowDialog(Show("waiting"));
  DialogManager::ResetAll();
  EXPECT_FALSE(DialogManager::isShowing());
  DialogManager::ShowDialog(Show("new"));
  DialogManager::ShowDialog(Show("after"));
  EXPECT_EQ(shown, (std::vector<std::string>{"old", "new"}));
  DialogManager::HideDialog();  // the old dialog closes: the first waiting entry runs
  EXPECT_EQ(shown.back(), "after");
}

TEST_F(DialogQueue, AStepHandsOverThroughTheFrontOfTheLine) {
  DialogManager::ShowDialog([this] {
    shown.push_back("bombOffer");
    // The queue already counts as showing while this action runs, so "confirm" waits at the front
    // and the HideDialog below starts it. "later" then finds "confirm" open and has to wait.
    DialogManager::ShowDialogFastest(Show("confirm"));
    DialogManager::HideDialog();
  });
  DialogManager::ShowDialog(Show("later"));
  EXPECT_EQ(shown, (std::vector<std::string>{"bombOffer", "confirm"}));
  EXPECT_EQ(DialogManager::callbackList().size(), 1u);  // only "later" waits: the handed-over entry left the line
  DialogManager::HideDialog();
  EXPECT_EQ(shown.back(), "later");
}

TEST_F(DialogQueue, AStepThatHidesItselfFromItsShowActionCannotLoop) {
  int runs = 0;
  DialogManager::ShowDialog(Show("first"));
  DialogManager::ShowDialog([&] {
    ++runs;
    // An entry must leave the list before its action runs. Otherwise this nested HideDialog would
    // find the same entry at the front and run it again without end.
    DialogManager::HideDialog();
  });
  DialogManager::HideDialog();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(DialogQueue, AShowActionThatThrowsIsLoggedAndTheQueueMovesOn) {
  platform::LogCapture log;
  // An action that throws counts as a dialog already closed. With nothing waiting, the queue is
  // idle again, and the exception does not reach the caller.
  DialogManager::ShowDialog([] { throw std::runtime_error("scene missing"); });
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "DialogManager: a dialog could not be shown: scene missing"));

  DialogManager::ShowDialog(Show("A"));
  DialogManager::ShowDialog([] { throw std::runtime_error("broken"); });
  DialogManager::ShowDialog(Show("C"));
  DialogManager::HideDialog();  // the broken one fails and hands on to C
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(DialogManager::isShowing());
}

}  // namespace
