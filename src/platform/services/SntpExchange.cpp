/*
 * Start launches a detached worker that connects, sends one request and listens, while the owner
 * polls. The two sides meet only in a State held by shared_ptr: atomics carry the answer and the
 * flags, and a mutex guards the socket number and the last refusal. Close marks the State closed
 * and drops the owner's share of it, so an answer has to be read before Close or the next Start.
 */
#include "platform/services/SntpExchange.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

#include "platform/services/SntpPacket.h"

namespace qv::platform {

struct SntpExchange::State {
  // Marks that no answer has come yet, so a single atomic tells both whether there is a time and
  // what it is.
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
  std::atomic<std::int64_t> answer{kNone};
  std::atomic<bool> running{true};
  std::atomic<bool> closed{false};
  std::mutex socketMutex;
  int socket = -1;          // under socketMutex; only the worker closes it
  std::string lastRefusal;  // under socketMutex
};

namespace {

// How long one receive waits before the worker looks again whether it was closed.
constexpr int kReceiveSliceMilliseconds = 200;

std::uint64_t RandomTransmitStamp() {
  std::random_device device;
  std::uint64_t stamp = (std::uint64_t{device()} << 32) | device();
  // Never zero, so a reply whose origin field was left at zero cannot match the request.
  return stamp == 0 ? 1 : stamp;
}

// Opens a connected UDP socket to the first IPv4 address of the server; -1 on any failure.
int Connect(const SntpServer& server) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(server.port);
  if (getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) return -1;
  int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
    ::close(fd);
    fd = -1;
  }
  freeaddrinfo(found);
  if (fd < 0) return -1;
  // Makes a quiet recv return every 200 ms, so the loop in Work looks at closed even when no
  // datagram arrives.
  timeval slice{0, kReceiveSliceMilliseconds * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
  return fd;
}

void Work(const std::shared_ptr<SntpExchange::State>& state, SntpServer server) {
  const int fd = Connect(server);
  {
    // Close takes the same lock. Either it came first, during the name lookup for instance, and
    // the worker ends here, or it finds the stored socket and can shut it down.
    std::lock_guard lock(state->socketMutex);
    if (fd >= 0 && state->closed) ::close(fd);
    if (fd < 0 || state->closed) {
      state->running = false;
      return;
    }
    state->socket = fd;
  }
  const std::uint64_t transmit = RandomTransmitStamp();
  const Sntp::Packet request = Sntp::MakeRequest(transmit);
  if (::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    std::uint8_t buffer[1024];
    while (!state->closed) {
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (got <= 0) break;  // shut down or failed
      std::string why;
      if (auto millis = Sntp::ReadReply({buffer, static_cast<std::size_t>(got)}, transmit, &why)) {
        state->answer.store(*millis);
        break;
      }
      std::lock_guard lock(state->socketMutex);
      state->lastRefusal = std::move(why);
    }
  }
  // Closing and resetting under the lock keeps Close from shutting down a descriptor number that
  // the system has since given to something else.
  std::lock_guard lock(state->socketMutex);
  ::close(state->socket);
  state->socket = -1;
  state->running = false;
}

}  // namespace

std::string SntpServer::ToString() const { return host + ":" + std::to_string(port); }

std::optional<SntpServer> SntpServer::Parse(std::string_view text, std::string* why) {
  SntpServer server;
  // Splits at the last colon. Without one, substr takes the whole text as the host and the port
  // keeps its default.
  auto colon = text.rfind(':');
  server.host = std::string(text.substr(0, colon));
  if (colon != std::string_view::npos) {
    std::string_view port = text.substr(colon + 1);
    unsigned value = 0;
    auto [end, status] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first character that is not a digit, so the test of end turns down
    // "12x"; an empty port fails by its status.
    if (status != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
      if (why) *why = "the port \"" + std::string(port) + "\" is not a number from 1 to 65535";
      return std::nullopt;
    }
    server.port = static_cast<std::uint16_t>(value);
  }
  if (server.host.empty()) {
    if (why) *why = "no host name";
    return std::nullopt;
  }
  return server;
}

SntpExchange::~SntpExchange() { Close(); }

void SntpExchange::Start(const SntpServer& server) {
  Close();
  // Each run gets its own State, so an earlier worker that is still ending cannot write into this
  // run's answer.
  state_ = std::make_shared<State>();
  std::thread(Work, state_, server).detach();
}

std::optional<std::int64_t> SntpExchange::Answer() const {
  if (!state_) return std::nullopt;
  const std::int64_t value = state_->answer.load();
  if (value == State::kNone) return std::nullopt;
  return value;
}

// False at once after Close, even if the worker has not ended yet.
bool SntpExchange::IsRunning() const { return state_ && state_->running; }

std::string SntpExchange::LastRefusal() const {
  if (!state_) return {};
  std::lock_guard lock(state_->socketMutex);
  return state_->lastRefusal;
}

void SntpExchange::Close() {
  if (!state_) return;
  {
    std::lock_guard lock(state_->socketMutex);
    state_->closed = true;
    if (state_->socket >= 0) ::shutdown(state_->socket, SHUT_RDWR);
  }
  state_.reset();
}

}  // namespace qv::platform
