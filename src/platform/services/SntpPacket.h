#pragma once
// The 48-byte SNTP packet: the client's request and the checks a server's reply must pass before its transmit
// time is believed. Pure functions; the exchange itself is SntpExchange.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qv::platform::Sntp {

inline constexpr std::size_t kPacketSize = 48;
using Packet = std::array<std::uint8_t, kPacketSize>;

// Seconds from 1900-01-01 (the first era's start) to 1970-01-01.
inline constexpr std::int64_t kUnixEpochSeconds = 2208988800;

// A timestamp as it travels: seconds and binary fraction, each big-endian in the packet.
struct Timestamp {
  std::uint32_t seconds = 0;
  std::uint32_t fraction = 0;
  std::uint64_t Packed() const { return (std::uint64_t{seconds} << 32) | fraction; }
};

// Milliseconds since 1970-01-01 UTC. Seconds below 2^31 belong to the second era (from 2036-02-07T06:28:16Z);
// the fraction is truncated to whole milliseconds.
std::int64_t ToUnixMilliseconds(Timestamp stamp);

// A client request (leap indicator 0, version 3, mode 3) carrying `transmit` as its transmit timestamp, which a
// reply has to echo as its origin.
Packet MakeRequest(std::uint64_t transmit);

// The transmit time of a server's reply to the request stamped `requestTransmit`, in Unix milliseconds; nothing
// when the reply is not one to believe (short, not a server's, unsynchronised, kiss-of-death, no transmit time, or
// not an answer to this request). `why` receives the reason.
std::optional<std::int64_t> ReadReply(std::span<const std::uint8_t> reply, std::uint64_t requestTransmit,
                                      std::string* why = nullptr);

// A server's reply to `request` telling `unixMilliseconds` (stratum `stratum`): what the stand-in and the tests'
// responders send.
Packet MakeReply(const Packet& request, std::int64_t unixMilliseconds, std::uint8_t stratum = 10);

Timestamp FromUnixMilliseconds(std::int64_t unixMilliseconds);
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset);

}  // namespace qv::platform::Sntp
