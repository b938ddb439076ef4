#pragma once
// The SNTP client the time validator asks: one exchange on a worker thread (platform::SntpExchange) and a routine
// on a scene component that polls for its answer once per frame, gives each server `timeout` milliseconds of the
// tick clock and moves on to the next server.
//
// In a replayed run (a fixed answer delay is set) the answer is taken exactly that many ticks after the wait
// began, waiting for the worker then if it is late, so that a seeded run sees the answer on the same frame every
// time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/services/SntpExchange.h"

namespace qv {

class NtpRequest : public std::enable_shared_from_this<NtpRequest> {
 public:
  using Ticks = std::function<std::int64_t()>;  // a millisecond tick count
  NtpRequest(std::vector<platform::SntpServer> servers, Ticks ticks, std::optional<int> fixedAnswerDelay = {});
  ~NtpRequest();

  // Starts the exchange with the first server and the polling routine on `behaviour`; `succeeded` receives the
  // network time (packed UTC). Returns the routine's handle, or an empty one (doing nothing) while running.
  platform::RoutineHandle GetNetworkTime(platform::Component& behaviour,
                                         std::function<void(std::int64_t packedUtc)> succeeded,
                                         std::function<void()> failed, int timeout);
  // Stops the worker and lets it close its socket; safe when none runs.
  void CloseRequest();

  bool threadRunning() const { return threadRunning_; }
  int timeout() const { return timeout_; }
  int retryCount() const { return retryCount_; }

  // The packed UTC time of Unix milliseconds.
  static std::int64_t PackedFromUnixMilliseconds(std::int64_t unixMilliseconds);

 private:
  platform::Yield Poll();
  void Launch();

  std::vector<platform::SntpServer> servers_;
  Ticks ticks_;
  std::optional<int> fixedAnswerDelay_;
  platform::SntpExchange exchange_;
  bool threadRunning_ = false;
  int timeout_ = 3000;
  int retryCount_ = 0;
  std::optional<std::int64_t> firstTick_;
  std::function<void(std::int64_t)> succeeded_;
  std::function<void()> failed_;
};

}  // namespace qv
