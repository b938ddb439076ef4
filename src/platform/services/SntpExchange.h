#pragma once
// One SNTP exchange on a worker thread: resolve the server (IPv4 only), send one request over UDP and listen
// until a reply passes the checks of SntpPacket (replies that fail them are dropped and the worker listens on).
// The main thread polls Answer() once per frame and never waits on the worker.
//
// Close() shuts the socket down; the worker notices, closes the socket itself and ends. Everything the worker
// touches is in a state it shares with the exchange, so a closed or destroyed exchange frees nothing the worker
// still uses.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

// A time server's address: a host name or IPv4 address and a UDP port.
struct SntpServer {
  std::string host;
  std::uint16_t port = 123;
  std::string ToString() const;
  // "host" or "host:port"; nothing (with the reason in `why`) for an empty host or a port that is not 1-65535.
  static std::optional<SntpServer> Parse(std::string_view text, std::string* why = nullptr);
};

class SntpExchange {
 public:
  SntpExchange() = default;
  ~SntpExchange();
  SntpExchange(const SntpExchange&) = delete;
  SntpExchange& operator=(const SntpExchange&) = delete;

  // Launches the worker for `server` (closing an exchange still running first).
  void Start(const SntpServer& server);
  // The server's time in Unix milliseconds once a good reply has arrived.
  std::optional<std::int64_t> Answer() const;
  // True while the worker runs.
  bool IsRunning() const;
  // Why the last reply that arrived was dropped (empty when none was).
  std::string LastRefusal() const;
  // Stops the worker (a blocked receive ends) without waiting for it; safe when nothing runs.
  void Close();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace qv::platform
