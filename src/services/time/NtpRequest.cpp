/*
 * Asks a list of time servers one after another without blocking the frame, except for a late
 * answer in a replayed run. GetNetworkTime stores the callbacks and launches the first exchange;
 * Poll then runs as a routine until it has an answer or has used up the list. retryCount_ is the
 * index of the server being asked, and threadRunning_ spans the whole list, not one exchange.
 */
#include "services/time/NtpRequest.h"

#include <chrono>
#include <thread>

#include "core/save/GameData.h"
#include "platform/io/Log.h"

namespace qv {

namespace {
constexpr auto kLateAnswerPoll = std::chrono::milliseconds(2);
}

NtpRequest::NtpRequest(std::vector<platform::SntpServer> servers, Ticks ticks, std::optional<int> fixedAnswerDelay)
    : servers_(std::move(servers)), ticks_(std::move(ticks)), fixedAnswerDelay_(fixedAnswerDelay) {}

NtpRequest::~NtpRequest() { CloseRequest(); }

std::int64_t NtpRequest::PackedFromUnixMilliseconds(std::int64_t unixMilliseconds) {
  // Ticks are 100 ns long, so one millisecond is 10000 of them: 1500 ms lands 15000000 ticks after
  // the Unix epoch.
  return PackedDateTime::FromUtcTicks(PackedDateTime::kUnixEpochTicks + unixMilliseconds * 10000);
}

platform::RoutineHandle NtpRequest::GetNetworkTime(platform::Component& behaviour,
                                                   std::function<void(std::int64_t)> succeeded,
                                                   std::function<void()> failed, int timeout) {
  if (threadRunning_ || servers_.empty()) return {};
  timeout_ = timeout;
  retryCount_ = 0;
  succeeded_ = std::move(succeeded);
  failed_ = std::move(failed);
  threadRunning_ = true;
  Launch();
  // The routine holds a shared reference, so the request must be owned by a shared_ptr and stays
  // alive while polled, even if its owner drops it inside a callback.
  return behaviour.StartRoutine(platform::Routine::FromFunction([self = shared_from_this()] { return self->Poll(); }));
}

void NtpRequest::Launch() {
  // Cleared so that the next Poll starts a fresh wait for this server, counted from that poll and
  // not from the launch.
  firstTick_.reset();
  exchange_.Start(servers_[retryCount_]);
}

void NtpRequest::CloseRequest() { exchange_.Close(); }

platform::Yield NtpRequest::Poll() {
  const std::int64_t now = ticks_();
  if (!firstTick_) firstTick_ = now;
  const std::int64_t elapsed = now - *firstTick_;
  std::optional<std::int64_t> answer = exchange_.Answer();
  if (fixedAnswerDelay_) {
    // A replayed run takes the answer at its fixed moment, never earlier, and waits for a late worker then.
    if (elapsed < std::min<std::int64_t>(*fixedAnswerDelay_, timeout_)) return platform::Yield::NextFrame();
    // Measured on the steady clock because this loop blocks the frame, and the tick clock may not
    // advance meanwhile. The loop also ends once the worker stops without an answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_);
    while (!answer && exchange_.IsRunning() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kLateAnswerPoll);
      answer = exchange_.Answer();
    }
  } else if (!answer && elapsed <= timeout_) {
    // With a timeout of 3000 the wait goes on at 3000 elapsed ticks and ends at 3001; an answer
    // already present is taken at any time.
    return platform::Yield::NextFrame();
  }
  const platform::SntpServer& server = servers_[retryCount_];
  const std::string refusal = exchange_.LastRefusal();
  CloseRequest();
  if (answer) {
    // Cleared before the callback, so the request already counts as finished when the caller hears
    // of it.
    threadRunning_ = false;
    succeeded_(PackedFromUnixMilliseconds(*answer));
    return platform::Yield::Done();
  }
  if (refusal.empty())
    platform::Log::Warning("The time server {} did not answer within {} ms", server.ToString(), timeout_);
  else
    platform::Log::Warning("The time server {} gave no usable answer within {} ms (its reply was refused: {})",
                           server.ToString(), timeout_, refusal);
  // With two servers, index 0 moves on to 1, and a failure at 1 ends the request.
  if (retryCount_ + 1 < static_cast<int>(servers_.size())) {
    ++retryCount_;
    Launch();
    return platform::Yield::NextFrame();
  }
  threadRunning_ = false;
  if (failed_) failed_();
  return platform::Yield::Done();
}

}  // namespace qv
