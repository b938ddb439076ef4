#pragma once
// The local stand-in for the public time servers: an SNTP responder on the loopback interface that answers every
// client request from the system clock, shifted by a setting (to play a server whose time differs from the
// device's). It runs on a thread of its own from construction until destruction.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/services/SntpExchange.h"

namespace qv::platform {

class SntpStandIn {
 public:
  // Binds 127.0.0.1 on `port` (0: a free port). Throws std::runtime_error when the socket cannot be bound.
  explicit SntpStandIn(std::uint16_t port = 0);
  ~SntpStandIn();
  SntpStandIn(const SntpStandIn&) = delete;
  SntpStandIn& operator=(const SntpStandIn&) = delete;

  SntpServer Address() const;
  // The answers' distance from the system clock, in milliseconds (any thread).
  void SetShiftMilliseconds(std::int64_t shift) { shift_.store(shift); }
  std::int64_t ShiftMilliseconds() const { return shift_.load(); }
  // Requests answered so far.
  int Answered() const { return answered_.load(); }

 private:
  void Serve();
  int socket_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<std::int64_t> shift_{0};
  std::atomic<int> answered_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace qv::platform
