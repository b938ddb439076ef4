#include <gtest/gtest.h>

#include "platform/services/ServiceAnswers.h"

using namespace qv::platform;

TEST(AnswerQueue, AnswersArriveOnTheirFrameInPostingOrderAndNeverOnThePostingFrame) {
  AnswerQueue queue;
  std::vector<std::string> seen;
  queue.Post(2, [&] { seen.push_back("late"); });
  queue.Post(1, [&] {
    seen.push_back("first");
    queue.Post(1, [&] { seen.push_back("posted while pumping"); });
  });
  queue.Post(0, [&] { seen.push_back("zero counts as one"); });
  queue.Pump();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "zero counts as one"}));
  queue.Pump();
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[2], "late");
  EXPECT_EQ(seen[3], "posted while pumping");
  EXPECT_EQ(queue.Pending(), 0u);
}

TEST(ServiceScript, QueuedAnswersComeFirstThenTheStandingOneThenAHealthyOne) {
  ServiceScript script;
  EXPECT_EQ(script.Next("Op").kind, ScriptedAnswer::Kind::Answer);
  script.SetStanding("Op", ScriptedAnswer::Refusal("no"));
  script.Push("Op", ScriptedAnswer::Silence());
  EXPECT_EQ(script.Next("Op").kind, ScriptedAnswer::Kind::Silent);
  EXPECT_EQ(script.Next("Op").kind, ScriptedAnswer::Kind::Refuse);
  EXPECT_EQ(script.Next("Op").kind, ScriptedAnswer::Kind::Refuse);
  EXPECT_EQ(script.Next("Other").kind, ScriptedAnswer::Kind::Answer);
  script.Clear();
  EXPECT_EQ(script.Next("Op").kind, ScriptedAnswer::Kind::Answer);
}
