/*
 * Answers time requests on a loopback UDP socket with the system clock plus a shift. The
 * constructor binds the socket and starts a thread that runs Serve. The destructor sets stopping_,
 * joins the thread and only then closes the socket, so Serve never uses a closed descriptor.
 */
#include "platform/services/SntpStandIn.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/services/SntpPacket.h"

namespace qv::platform {
namespace {
constexpr int kReceiveSliceMilliseconds = 100;  // how often the responder looks whether it should stop
}

SntpStandIn::SntpStandIn(std::uint16_t port) {
  socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (socket_ < 0) throw std::runtime_error(std::string("the time stand-in has no socket: ") + std::strerror(errno));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // For port 0 the system picks a free port, and getsockname writes the real one into address,
  // from where port_ takes it.
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // Copied before close can change errno. The destructor does not run when the constructor
    // throws, so the socket is closed here.
    const std::string reason = std::strerror(errno);
    ::close(socket_);
    throw std::runtime_error("the time stand-in cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + reason);
  }
  port_ = ntohs(address.sin_port);
  timeval slice{0, kReceiveSliceMilliseconds * 1000};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
  thread_ = std::thread([this] { Serve(); });
}

SntpStandIn::~SntpStandIn() {
  stopping_ = true;
  thread_.join();
  ::close(socket_);
}

SntpServer SntpStandIn::Address() const { return {"127.0.0.1", port_}; }

void SntpStandIn::Serve() {
  while (!stopping_) {
    Sntp::Packet request{};
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t got =
        ::recvfrom(socket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    // A receive that timed out also lands here and goes back to the test of stopping_. Short
    // datagrams and modes other than 3 (client) get no reply.
    if (got != static_cast<ssize_t>(request.size()) || (request[0] & 0x7) != 3) continue;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const Sntp::Packet reply = Sntp::MakeReply(request, now + shift_.load());
    if (::sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length) > 0) ++answered_;
  }
}

}  // namespace qv::platform
