#pragma once
// A tiny SNTP responder of the tests' own on the loopback interface: for each request it sends the replies its
// answer function makes (none: silence), so tests can play good, malformed and silent time servers.

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "platform/services/SntpExchange.h"
#include "platform/services/SntpPacket.h"

namespace qv::testing {

inline std::vector<std::uint8_t> GoodReply(const platform::Sntp::Packet& request, std::int64_t unixMillis) {
  const auto reply = platform::Sntp::MakeReply(request, unixMillis);
  return {reply.begin(), reply.end()};
}

class Responder {
 public:
  using Answer = std::function<std::vector<std::vector<std::uint8_t>>(const platform::Sntp::Packet&)>;
  explicit Responder(Answer answer) : answer_(std::move(answer)) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    timeval slice{0, 50000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
    thread_ = std::thread([this] {
      while (!stop_) {
        platform::Sntp::Packet request{};
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        if (::recvfrom(socket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength) !=
            48)
          continue;
        ++requests_;
        for (const auto& reply : answer_(request))
          ::sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
      }
    });
  }
  ~Responder() {
    stop_ = true;
    thread_.join();
    ::close(socket_);
  }
  platform::SntpServer Address() const { return {"127.0.0.1", port_}; }
  int Requests() const { return requests_; }

 private:
  Answer answer_;
  int socket_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A loopback port with nobody listening (a closed server).
inline platform::SntpServer ClosedPort() {
  int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return {"127.0.0.1", ntohs(address.sin_port)};
}

}  // namespace qv::testing
