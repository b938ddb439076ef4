/*
 * Reads and writes packets by byte offset, so neither struct layout nor the host's byte order
 * matters. MakeRequest stores the caller's stamp as the transmit time, MakeReply copies it into
 * the origin field, and ReadReply accepts only a reply whose origin equals that stamp. The two
 * conversion functions link Unix milliseconds with seconds counted from 1900.
 */
#include "platform/services/SntpPacket.h"

namespace qv::platform::Sntp {
namespace {

constexpr std::size_t kOriginOffset = 24;
constexpr std::size_t kReceiveOffset = 32;
constexpr std::size_t kTransmitOffset = 40;
constexpr std::uint8_t kModeServer = 4;
constexpr std::uint8_t kLeapUnsynchronised = 3;
constexpr std::uint8_t kLastStratum = 15;
constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;

void WriteBigEndian(Packet& packet, std::size_t offset, std::uint32_t value) {
  // The shifts run 24, 16, 8, 0, so the highest byte is written first.
  for (int i = 0; i < 4; ++i) packet[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void WriteStamp(Packet& packet, std::size_t offset, std::uint64_t stamp) {
  WriteBigEndian(packet, offset, static_cast<std::uint32_t>(stamp >> 32));
  WriteBigEndian(packet, offset + 4, static_cast<std::uint32_t>(stamp));
}

std::uint64_t ReadStamp(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return (std::uint64_t{ReadBigEndian(bytes, offset)} << 32) | ReadBigEndian(bytes, offset + 4);
}

std::nullopt_t Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

// The caller guarantees that four bytes are there from offset on; ReadReply does so by testing the
// length first.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | bytes[offset + i];
  return value;
}

std::int64_t ToUnixMilliseconds(Timestamp stamp) {
  std::int64_t seconds = stamp.seconds;
  // Seconds of 0 become 4294967296, which is 2085978496 after the epoch is taken off, a moment in
  // 2036.
  if (stamp.seconds < (std::uint32_t{1} << 31)) seconds += kEraSeconds;
  // The product needs 64 bits. A fraction of 2147483648, half of 2^32, gives 500 ms.
  const auto millis = static_cast<std::int64_t>((std::uint64_t{stamp.fraction} * 1000) >> 32);
  return (seconds - kUnixEpochSeconds) * 1000 + millis;
}

Timestamp FromUnixMilliseconds(std::int64_t unixMilliseconds) {
  std::int64_t seconds = unixMilliseconds / 1000 + kUnixEpochSeconds;
  std::int64_t millis = unixMilliseconds % 1000;
  // Division truncates toward zero, so -1 ms leaves a remainder of -1; borrowing a second turns it
  // into 999 ms of the second before.
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  // Rounded up so that reading it back truncates to the same millisecond.
  const auto fraction = static_cast<std::uint32_t>(((static_cast<std::uint64_t>(millis) << 32) + 999) / 1000);
  // The seconds wrap at the end of the era: 4294967296 is sent as 0, which ToUnixMilliseconds
  // reads as the second era.
  return {static_cast<std::uint32_t>(seconds % kEraSeconds), fraction};
}

Packet MakeRequest(std::uint64_t transmit) {
  Packet packet{};
  packet[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  WriteStamp(packet, kTransmitOffset, transmit);
  return packet;
}

std::optional<std::int64_t> ReadReply(std::span<const std::uint8_t> reply, std::uint64_t requestTransmit,
                                      std::string* why) {
  if (reply.size() < kPacketSize) return Refuse(why, "shorter than 48 bytes");
  // The top two bits are the leap indicator, the next three the version and the low three the
  // mode: 0x1C gives 0, 3 and 4.
  const std::uint8_t leap = reply[0] >> 6;
  const std::uint8_t mode = reply[0] & 0x7;
  const std::uint8_t stratum = reply[1];
  if (mode != kModeServer) return Refuse(why, "not a server's reply");
  if (leap == kLeapUnsynchronised) return Refuse(why, "the server's clock is not synchronised");
  if (stratum == 0) return Refuse(why, "kiss-of-death");
  if (stratum > kLastStratum) return Refuse(why, "the server's clock is not synchronised");
  const std::uint64_t transmit = ReadStamp(reply, kTransmitOffset);
  if (transmit == 0) return Refuse(why, "no transmit time");
  if (ReadStamp(reply, kOriginOffset) != requestTransmit) return Refuse(why, "not an answer to this request");
  return ToUnixMilliseconds({static_cast<std::uint32_t>(transmit >> 32), static_cast<std::uint32_t>(transmit)});
}

Packet MakeReply(const Packet& request, std::int64_t unixMilliseconds, std::uint8_t stratum) {
  Packet reply{};
  reply[0] = 0x1C;  // leap indicator 0, version 3, mode 4 (server)
  reply[1] = stratum;
  reply[2] = request[2];
  reply[3] = 0xEC;  // precision about a microsecond
  for (std::size_t i = 0; i < 8; ++i) reply[kOriginOffset + i] = request[kTransmitOffset + i];
  const std::uint64_t now = FromUnixMilliseconds(unixMilliseconds).Packed();
  WriteStamp(reply, kReceiveOffset, now);
  WriteStamp(reply, kTransmitOffset, now);
  return reply;
}

}  // namespace qv::platform::Sntp
