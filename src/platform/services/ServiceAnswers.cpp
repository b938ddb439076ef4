/*
 * A call enters through ServiceStandIn::Answer, which takes one scripted answer for the operation
 * and posts the matching callback to the AnswerQueue. The queue counts frames by its own Pump
 * calls, so a callback runs only once enough of them have been made.
 */
#include "platform/services/ServiceAnswers.h"

#include <algorithm>

#include "platform/services/Reachability.h"

namespace qv::platform {

void ServiceScript::Push(std::string_view operation, ScriptedAnswer answer) {
  auto found = queued_.find(operation);
  if (found == queued_.end()) found = queued_.emplace(std::string(operation), std::deque<ScriptedAnswer>{}).first;
  found->second.push_back(std::move(answer));
}

void ServiceScript::SetStanding(std::string_view operation, ScriptedAnswer answer) {
  standing_.insert_or_assign(std::string(operation), std::move(answer));
}

void ServiceScript::Clear() {
  queued_.clear();
  standing_.clear();
}

// A queued answer is used up by the call; a standing one is copied and stays for later calls.
ScriptedAnswer ServiceScript::Next(std::string_view operation) {
  if (auto found = queued_.find(operation); found != queued_.end() && !found->second.empty()) {
    ScriptedAnswer answer = std::move(found->second.front());
    found->second.pop_front();
    return answer;
  }
  if (auto found = standing_.find(operation); found != standing_.end()) return found->second;
  return {};
}

void AnswerQueue::Post(int delayFrames, std::function<void()> answer) {
  // Posted at frame 10, a delay of 3 is due at frame 13, and a delay of 0 or less at frame 11.
  waiting_.push_back({frame_ + std::max(1, delayFrames), std::move(answer)});
}

void AnswerQueue::Pump() {
  ++frame_;
  // Due answers are moved out before any of them runs, because an answer may call Post and change
  // waiting_.
  std::vector<std::function<void()>> due;
  std::erase_if(waiting_, [&](Waiting& waiting) {
    if (waiting.dueFrame > frame_) return false;
    due.push_back(std::move(waiting.answer));
    return true;
  });
  for (auto& answer : due)
    if (answer) answer();
}

void ServiceStandIn::Answer(std::string_view operation, std::function<void()> answer,
                            std::function<void(ScriptedAnswer::Kind kind, const std::string& reason)> failed) {
  ScriptedAnswer scripted = script_.Next(operation);
  // The script is consulted first, so an off-line call still uses up its queued answer. Scripted
  // failures, refusals and silences stay as they are.
  if (!Reachability::IsReachable() && scripted.kind == ScriptedAnswer::Kind::Answer) {
    scripted = ScriptedAnswer::Failure("the network is not reachable", scripted.delayFrames);
  }
  switch (scripted.kind) {
    case ScriptedAnswer::Kind::Answer:
      answers_.Post(scripted.delayFrames, std::move(answer));
      break;
    case ScriptedAnswer::Kind::Fail:
    case ScriptedAnswer::Kind::Refuse:
      answers_.Post(scripted.delayFrames, [failed = std::move(failed), kind = scripted.kind, reason = scripted.reason] {
        if (failed) failed(kind, reason);
      });
      break;
    case ScriptedAnswer::Kind::Silent:
      break;
  }
}

}  // namespace qv::platform
