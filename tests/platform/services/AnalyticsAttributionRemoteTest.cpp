// The small stand-ins: analytics, attribution, remote settings and reachability.
#include <gtest/gtest.h>

#include "platform/io/FileIO.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/ServiceFixture.h"

using namespace qv::platform;

using LocalServicesTest = ServiceFixture;

TEST_F(LocalServicesTest, AnalyticsAppendsEachEventAsAJsonLineAndARefusalRecordsNothing) {
  LocalAnalytics analytics;
  // The values carry explicit types so that the count is written as a bare JSON number and the
  // name as a quoted string.
  EXPECT_EQ(
      analytics.CustomEvent({"Purchase", {{"product_name", std::string("gem \"1\"")}, {"count", std::int64_t{3}}}}),
      AnalyticsResult::Ok);
  EXPECT_EQ(analytics.CustomEvent({"ReviewTransition", {{"transition", true}}}), AnalyticsResult::Ok);
  analytics.Script().Push("CustomEvent", ScriptedAnswer::Refusal("bad"));
  // A refusal comes back as InvalidData, and the event reaches neither the list in memory nor the
  // file.
  EXPECT_EQ(analytics.CustomEvent({"ShowAd", {}}), AnalyticsResult::InvalidData);
  EXPECT_EQ(analytics.Events().size(), 2u);
  // Every event ends with its own newline, so the file can be read line by line. Quotes inside a
  // value are escaped: gem "1" is stored as gem \"1\".
  EXPECT_EQ(ReadFile(LocalAnalytics::FilePath()),
            "{\"name\":\"Purchase\",\"parameters\":{\"product_name\":\"gem \\\"1\\\"\",\"count\":3}}\n"
            "{\"name\":\"ReviewTransition\",\"parameters\":{\"transition\":true}}\n");
}

TEST_F(LocalServicesTest, AttributionTakesOnlyItsOwnKindOfKeyAndReportsOnlyWhenConnected) {
  LocalAttribution attribution;
  // A purchase before the connection is refused and not held for later: the count at the end is 1,
  // from the purchase made once connected.
  EXPECT_FALSE(attribution.TrackPurchase({"gem", "JPY", 1, 120}));
  std::vector<std::string> answers;
  auto record = [&](bool ok, const std::string& m) { answers.push_back(ok ? "ok" : "no: " + m); };
  // No answer is scripted here; the key itself is turned down, and the callback hears of it at the
  // next Pump.
  attribution.Connect("lowercase-key-is-not-a-key", record);
  attribution.Pump();
  // Used up by a single Connect, which is why the same key succeeds on the attempt after it.
  attribution.Script().Push("Connect", ScriptedAnswer::Failure("offline"));
  attribution.Connect("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", record);
  attribution.Pump();
  attribution.Connect("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", record);
  attribution.Pump();
  EXPECT_EQ(answers, (std::vector<std::string>{"no: the API key is not known", "no: offline", "ok"}));
  EXPECT_TRUE(attribution.TrackPurchase({"gem", "JPY", 1, 120}));
  EXPECT_EQ(attribution.Purchases().size(), 1u);
}

TEST_F(LocalServicesTest, RemoteSettingsComeFromTheFileWithAnUpdateAndABrokenFileKeepsTheKnownOnes) {
  LocalRemoteSettings settings;
  std::vector<std::pair<bool, bool>> updates;
  // Each pair tells whether the server was reached and whether any setting changed.
  settings.Updated().Add([&](bool fromServer, bool changed) { updates.emplace_back(fromServer, changed); });
  settings.Fetch();
  settings.Pump();
  EXPECT_EQ(updates, (std::vector<std::pair<bool, bool>>{{true, false}}));  // no file: no settings, nothing changed
  WriteFileAtomically(LocalRemoteSettings::FilePath(), R"({"app_version_android":"2.0.0","rate":5})");
  settings.Fetch();
  settings.Pump();
  EXPECT_EQ(settings.GetString("app_version_android", "0.1.0"), "2.0.0");
  // The file holds rate as the number 5, and GetString gives it as text rather than falling back
  // to the default.
  EXPECT_EQ(settings.GetString("rate", ""), "5");
  WriteFileAtomically(LocalRemoteSettings::FilePath(), "[not an object");
  settings.Fetch();
  settings.Pump();
  // A file that cannot be parsed still produces an update, marked as not from the server and
  // unchanged. The value read before it stays in force instead of the default.
  EXPECT_EQ(updates.back(), (std::pair<bool, bool>{false, false}));
  EXPECT_EQ(settings.GetString("app_version_android", "0.1.0"), "2.0.0");
  // Silence means no update at all, however often the store is pumped. The count stays at 3: no
  // file, good file, broken file.
  settings.Script().Push("Fetch", ScriptedAnswer::Silence());
  settings.Fetch();
  for (int i = 0; i < 5; ++i) settings.Pump();
  EXPECT_EQ(updates.size(), 3u);
}

TEST_F(LocalServicesTest, TheNetworkIsReachableUntilSetOtherwise) {
  EXPECT_TRUE(Reachability::IsReachable());
  Reachability::Set(NetworkReachability::NotReachable);
  EXPECT_FALSE(Reachability::IsReachable());
  // Nothing is scripted on this object; it takes its off-line state from Reachability.
  LocalRemoteSettings settings;
  std::vector<bool> fromServer;
  settings.Updated().Add([&](bool s, bool) { fromServer.push_back(s); });
  settings.Fetch();
  settings.Pump();
  EXPECT_EQ(fromServer, std::vector<bool>{false});  // off-line: an update that did not reach the server
}
