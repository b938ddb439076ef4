#pragma once
// What every outside-service stand-in shares: answers that arrive on a later frame, and a script through which
// tests make the next call of an operation fail, be refused, come late or never come.
//
// A stand-in behaves like a healthy service unless told otherwise. Its answers wait in an AnswerQueue; each
// Pump() is one frame (the persistent ServicesUpdater pumps the shared stand-ins every frame, tests pump their own).

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::platform {

// How a stand-in answers one call.
struct ScriptedAnswer {
  enum class Kind {
    Answer,  // as a healthy service
    Fail,    // an error on the way (no connection, a server fault): `reason` is its message
    Refuse,  // the service says no (a wrong password, a bad receipt): `reason` is its message
    Silent,  // no answer ever arrives
  };
  Kind kind = Kind::Answer;
  int delayFrames = 1;  // frames until the answer arrives; never less than 1
  std::string reason;

  static ScriptedAnswer Later(int frames) { return {Kind::Answer, frames, {}}; }
  static ScriptedAnswer Failure(std::string reason, int frames = 1) { return {Kind::Fail, frames, std::move(reason)}; }
  static ScriptedAnswer Refusal(std::string reason, int frames = 1) {
    return {Kind::Refuse, frames, std::move(reason)};
  }
  static ScriptedAnswer Silence() { return {Kind::Silent, 1, {}}; }
};

// Scripted answers by operation name. Next() takes the first queued answer of the operation, else its standing
// answer, else a healthy answer on the next frame.
class ServiceScript {
 public:
  void Push(std::string_view operation, ScriptedAnswer answer);
  void SetStanding(std::string_view operation, ScriptedAnswer answer);
  void Clear();
  ScriptedAnswer Next(std::string_view operation);

 private:
  std::map<std::string, std::deque<ScriptedAnswer>, std::less<>> queued_;
  std::map<std::string, ScriptedAnswer, std::less<>> standing_;
};

// Answers waiting for their frame. An answer posted while the queue is being pumped arrives on a later Pump.
class AnswerQueue {
 public:
  void Post(int delayFrames, std::function<void()> answer);
  // One frame: runs the answers that are due, in the order they were posted.
  void Pump();
  std::size_t Pending() const { return waiting_.size(); }
  void Clear() { waiting_.clear(); }

 private:
  struct Waiting {
    long long dueFrame;
    std::function<void()> answer;
  };
  long long frame_ = 0;
  std::vector<Waiting> waiting_;
};

// The base of the stand-ins: its script and its answer queue.
class ServiceStandIn {
 public:
  virtual ~ServiceStandIn() = default;
  ServiceScript& Script() { return script_; }
  void Pump() { answers_.Pump(); }
  std::size_t PendingAnswers() const { return answers_.Pending(); }

 protected:
  // Posts `answer` as the script says for `operation`: healthy answers run `answer`, failures and refusals run
  // `failed(kind, reason)`, a silence runs nothing. While the network is not reachable a healthy answer turns
  // into a failure.
  void Answer(std::string_view operation, std::function<void()> answer,
              std::function<void(ScriptedAnswer::Kind kind, const std::string& reason)> failed);
  AnswerQueue& Answers() { return answers_; }

 private:
  ServiceScript script_;
  AnswerQueue answers_;
};

// A list of listeners of a service's event; Add gives an id for Remove.
template <class... Args>
class ServiceEvent {
 public:
  int Add(std::function<void(Args...)> listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  std::size_t Count() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& [id, listener] : copy)
      if (listener) listener(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int nextId_ = 1;
};

}  // namespace qv::platform
