// The SNTP packet's decoding and checks, and the exchange against a small UDP responder of the test's own.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/SntpExchange.h"
#include "platform/services/SntpPacket.h"
#include "platform/services/SntpResponder.h"
#include "platform/services/SntpStandIn.h"

using namespace qv::platform;

namespace {

// Milliseconds since 1970 of a UTC calendar time.
std::int64_t UnixMillis(int year, unsigned month, unsigned day, int h = 0, int m = 0, int s = 0) {
  using namespace std::chrono;
  const auto date = sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)));
  return duration_cast<milliseconds>((date + hours(h) + minutes(m) + seconds(s)).time_since_epoch()).count();
}

TEST(SntpPacket, TimestampsDecodeAcrossBothEras) {
  struct Case {
    Sntp::Timestamp stamp;
    std::int64_t unixMillis;
  };
  const Case cases[] = {
      {{3913056000u, 0}, UnixMillis(2024, 1, 1)},
      {{1u << 31, 0}, UnixMillis(1968, 1, 20, 3, 14, 8)},
      {{0, 1}, UnixMillis(2036, 2, 7, 6, 28, 16)},  // the second era's start; a fraction of 1 is below a millisecond
      {{3913056000u, 1u << 31}, UnixMillis(2024, 1, 1) + 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stamp.seconds) + "." + std::to_string(c.stamp.fraction));
    EXPECT_EQ(Sntp::ToUnixMilliseconds(c.stamp), c.unixMillis);
  }
  // What the stand-in writes reads back to the same millisecond.
  for (std::int64_t millis : {UnixMillis(2024, 1, 1) + 1, UnixMillis(2026, 12, 31, 23, 59, 59) + 999})
    EXPECT_EQ(Sntp::ToUnixMilliseconds(Sntp::FromUnixMilliseconds(millis)), millis);
}

TEST(SntpPacket, TheRequestIsAVersion3ClientPacketCarryingItsStamp) {
  const auto request = Sntp::MakeRequest(0x0102030405060708ull);
  EXPECT_EQ(request[0], 0x1B);
  EXPECT_EQ(Sntp::ReadBigEndian(request, 40), 0x01020304u);
  EXPECT_EQ(Sntp::ReadBigEndian(request, 44), 0x05060708u);
}

// A reply the responder sends for a request: a good one, spoilt by `spoil`.
using Spoil = std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)>;

using qv::testing::GoodReply;
using qv::testing::Responder;

const std::vector<std::pair<std::string, Spoil>>& BadReplies() {
  static const std::vector<std::pair<std::string, Spoil>> cases = {
      {"47 bytes",
       [](auto r) {
         r.resize(47);
         return r;
       }},
      {"mode 3",
       [](auto r) {
         r[0] = (r[0] & 0xF8) | 3;
         return r;
       }},
      {"stratum 0 RATE",
       [](auto r) {
         r[1] = 0;
         r[12] = 'R', r[13] = 'A', r[14] = 'T', r[15] = 'E';
         return r;
       }},
      {"stratum 16",
       [](auto r) {
         r[1] = 16;
         return r;
       }},
      {"leap indicator 3",
       [](auto r) {
         r[0] = static_cast<std::uint8_t>((r[0] & 0x3F) | 0xC0);
         return r;
       }},
      {"zero transmit",
       [](auto r) {
         for (int i = 40; i < 48; ++i) r[i] = 0;
         return r;
       }},
      {"wrong origin",
       [](auto r) {
         r[24] ^= 0xFF;
         return r;
       }},
      {"1 KB of noise",
       [](auto) {
         std::vector<std::uint8_t> noise(1024);
         for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
         return noise;
       }},
  };
  return cases;
}

TEST(SntpPacket, RepliesThatFailAnyCheckAreRefused) {
  const auto request = Sntp::MakeRequest(0xABCDEF0123456789ull);
  const std::int64_t now = UnixMillis(2026, 6, 1);
  std::string why;
  ASSERT_EQ(Sntp::ReadReply(GoodReply(request, now), 0xABCDEF0123456789ull, &why), now) << why;
  for (const auto& [name, spoil] : BadReplies()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Sntp::ReadReply(spoil(GoodReply(request, now)), 0xABCDEF0123456789ull, &why), std::nullopt);
    EXPECT_FALSE(why.empty());
  }
}

TEST(SntpServer, AddressesParseWithAnOptionalPort) {
  EXPECT_EQ(SntpServer::Parse("time.example")->port, 123);
  EXPECT_EQ(SntpServer::Parse("127.0.0.1:12345")->port, 12345);
  EXPECT_EQ(SntpServer::Parse("127.0.0.1:12345")->host, "127.0.0.1");
  for (const char* bad : {"", ":123", "host:", "host:0", "host:70000", "host:12x"}) {
    std::string why;
    EXPECT_EQ(SntpServer::Parse(bad, &why), std::nullopt) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

// Polls the exchange as the game's frames do, for up to `wait`.
std::optional<std::int64_t> AwaitAnswer(SntpExchange& exchange, std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < end) {
    if (auto answer = exchange.Answer()) return answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return exchange.Answer();
}

TEST(SntpExchange, NoBadReplySucceedsAndAGoodOneAfterABadOneDoes) {
  const std::int64_t now = UnixMillis(2026, 6, 1, 12);
  for (const auto& [name, spoil] : BadReplies()) {
    SCOPED_TRACE(name);
    Responder bad([&](const Sntp::Packet& request) {
      return std::vector<std::vector<std::uint8_t>>{spoil(GoodReply(request, now))};
    });
    SntpExchange exchange;
    exchange.Start(bad.Address());
    EXPECT_EQ(AwaitAnswer(exchange, std::chrono::milliseconds(300)), std::nullopt);
    EXPECT_FALSE(exchange.LastRefusal().empty());
    exchange.Close();

    // The worker listens on past a bad reply and takes the good one that follows.
    Responder mixed([&](const Sntp::Packet& request) {
      return std::vector<std::vector<std::uint8_t>>{spoil(GoodReply(request, now)), GoodReply(request, now)};
    });
    SntpExchange second;
    second.Start(mixed.Address());
    EXPECT_EQ(AwaitAnswer(second, std::chrono::seconds(5)), now);
  }
}

TEST(SntpExchange, SilenceGivesNoAnswerAndClosingEndsTheWorker) {
  Responder silent([](const Sntp::Packet&) { return std::vector<std::vector<std::uint8_t>>{}; });
  SntpExchange exchange;
  exchange.Start(silent.Address());
  EXPECT_EQ(AwaitAnswer(exchange, std::chrono::milliseconds(300)), std::nullopt);
  EXPECT_TRUE(exchange.IsRunning());
  exchange.Close();
  EXPECT_FALSE(exchange.IsRunning());
  EXPECT_EQ(exchange.Answer(), std::nullopt);
  exchange.Close();  // twice is harmless
}

TEST(SntpExchange, AnUnknownHostEndsQuietly) {
  SntpExchange exchange;
  exchange.Start({"no-such-host.invalid", 123});
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (exchange.IsRunning() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(exchange.IsRunning());
  EXPECT_EQ(exchange.Answer(), std::nullopt);
}

TEST(SntpStandIn, AnswersFromTheSystemClockShiftedByItsSetting) {
  SntpStandIn standIn;
  for (std::int64_t shift :
       {std::int64_t{0}, std::int64_t{365} * 24 * 3600 * 1000, -std::int64_t{365} * 24 * 3600 * 1000}) {
    SCOPED_TRACE(shift);
    standIn.SetShiftMilliseconds(shift);
    SntpExchange exchange;
    exchange.Start(standIn.Address());
    const auto answer = AwaitAnswer(exchange, std::chrono::seconds(5));
    ASSERT_TRUE(answer);
    const std::int64_t system =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(*answer - system), static_cast<double>(shift), 2000.0);
  }
}

}  // namespace
