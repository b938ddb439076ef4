/*
 * Checks the order and lifetime rules of change events and callback slots, where a Subscription
 * handle keeps a callback registered. Handlers write to local lists or counters captured by
 * reference, and the tests compare these after each round of raising or calling. Several handlers
 * alter the event, the slot or their own handle while they run, since that is where a list walked
 * during a raise could break. The remaining cases cover handles that are moved, reset late or left
 * behind by their event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/ChangeEvent.h"

namespace qv {
namespace {

TEST(ChangeEventTest, CallsHandlersInSubscriptionOrderWhileTheirHandlesLive) {
  ChangeEvent<int> event;
  std::vector<std::string> calls;
  Subscription a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    Subscription b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    Subscription c = event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    EXPECT_EQ(event.SubscriberCount(), 3u);
    event.Raise(1);
  }
  event.Raise(2);
  // The second raise adds just a2, because b and c lost their handles at the end of the inner
  // block.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2"}));
  a.Reset();
  EXPECT_FALSE(event.HasSubscribers());
  event.Raise(3);
  EXPECT_EQ(calls.size(), 4u);
}

TEST(ChangeEventTest, SubscribingRaisesNothing) {
  ChangeEvent<> event;
  int calls = 0;
  Subscription s = event.Subscribe([&] { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(ChangeEventTest, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
  ChangeEvent<> event;
  std::vector<std::string> calls;
  std::vector<Subscription> added;
  Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    // Enough subscriptions to make the list grow while this handler runs.
    for (int i = 0; i < 8; ++i) added.push_back(event.Subscribe([&] { calls.push_back("late"); }));
  });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  first.Reset();
  event.Raise();
  // One call from the first raise plus the eight late handlers makes 9. Resetting first beforehand
  // keeps it from recording again and adding eight more.
  EXPECT_EQ(calls.size(), 9u);
}

TEST(ChangeEventTest, HandlerRemovedDuringRaiseIsNotCalledAgain) {
  ChangeEvent<> event;
  std::vector<std::string> calls;
  // Declared before the handler that captures it and filled afterwards, so the first handler can
  // drop a subscription made later than its own.
  std::optional<Subscription> second;
  Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    second.reset();  // the listener goes away before its turn
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  Subscription third = event.Subscribe([&] { calls.push_back("third"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST(ChangeEventTest, HandlerMayRemoveItselfAndTheEventMayBeClearedMidRaise) {
  ChangeEvent<> event;
  std::vector<std::string> calls;
  // The handler owns its own handle through a shared state that it drops while running.
  auto self = std::make_shared<Subscription>();
  *self = event.Subscribe([&calls, self] {
    calls.push_back("self");
    self->Reset();
  });
  Subscription clearer = event.Subscribe([&] {
    calls.push_back("clearer");
    event.Clear();
  });
  Subscription after = event.Subscribe([&] { calls.push_back("after"); });
  event.Raise();
  event.Raise();
  // Clearing also ends the raise in progress for handlers still waiting, so after never runs, and
  // the second raise finds nobody.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "clearer"}));
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(ChangeEventTest, NestedRaiseCallsEachHandlerOncePerRaise) {
  ChangeEvent<int> event;
  std::vector<int> calls;
  Subscription s = event.Subscribe([&](int depth) {
    calls.push_back(depth);
    // The depth check ends the recursion: the outer raise passes 0, the handler raises 1, and that
    // inner call raises nothing more.
    if (depth == 0) event.Raise(1);
  });
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

TEST(ChangeEventTest, HandlesOutliveClearAndTheEventItself) {
  Subscription survivor;
  int calls = 0;
  {
    ChangeEvent<> event;
    survivor = event.Subscribe([&] { ++calls; });
    // Leaves survivor holding a handle to a subscription that has already been removed.
    event.Clear();
    Subscription fresh = event.Subscribe([&] { ++calls; });
    survivor.Reset();  // must not remove the fresh subscription
    event.Raise();
    EXPECT_EQ(calls, 1);
    survivor = event.Subscribe([&] { ++calls; });
  }
  survivor.Reset();  // the event is gone: nothing to do
  EXPECT_TRUE(survivor.Empty());
}

TEST(ChangeEventTest, MovedHandleKeepsTheSubscription) {
  ChangeEvent<> event;
  int calls = 0;
  Subscription a = event.Subscribe([&] { ++calls; });
  Subscription b = std::move(a);
  EXPECT_TRUE(a.Empty());
  event.Raise();
  EXPECT_EQ(calls, 1);
  // Assigning an empty handle over b releases the subscription it held, so the count stays at 1.
  b = Subscription();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(CallbackSlotTest, AssignedCallbackReplacesAndItsHandleRestoresTheDefault) {
  std::vector<std::string> calls;
  CallbackSlot<void()> slot([&] { calls.push_back("default"); });
  slot();
  Subscription first = slot.Assign([&] { calls.push_back("first"); });
  slot();
  Subscription second = slot.Assign([&] { calls.push_back("second"); });
  first.Reset();  // replaced meanwhile: the second stays
  slot();
  // The second callback is the current one, so dropping its handle brings the default back.
  second.Reset();
  slot();
  EXPECT_TRUE(slot.IsDefault());
  EXPECT_EQ(calls, (std::vector<std::string>{"default", "first", "second", "default"}));
}

TEST(CallbackSlotTest, CallbackMayReplaceItselfWhileRunning) {
  CallbackSlot<int()> slot([] { return 0; });
  Subscription next;
  Subscription first = slot.Assign([&] {
    next = slot.Assign([] { return 2; });
    return 1;
  });
  // The replaced callback still finishes and returns its own 1; the replacement answers from the
  // next call on.
  EXPECT_EQ(slot(), 1);
  EXPECT_EQ(slot(), 2);
}

}  // namespace
}  // namespace qv
