/*
 * Checks how a published version reaches the game and what the game makes of it. A settings file
 * is written, Fetch() asks for it and Pump() delivers it to the manager, which then answers with
 * the new code or its default. The VersionUpCheck functions are tested apart, on plain strings,
 * with no engine or file.
 */
#include <gtest/gtest.h>

#include "core/StorageFixture.h"
#include "platform/io/FileIO.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/RemoteSettings.h"
#include "services/remote/URemoteManager.h"
#include "services/remote/VersionUpCheck.h"

using namespace qv;
using namespace qv::platform;

namespace {

class RemoteVersion : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    manager = GameObject::Create("Services")->AddComponent<URemoteManager>();
    // The service is set before the first frame, so the manager never runs without it.
    manager->SetService(settings);
  }
  // Settings arrive only in Pump(), so a Fetch() changes nothing until frames have run.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      PlayerLoop::StepFrame(1.0 / 60);
      settings.Pump();
    }
  }
  LocalRemoteSettings settings;  // outlives the engine, which destroys the manager
  Engine engine;
  URemoteManager* manager = nullptr;
};

}  // namespace

TEST_F(RemoteVersion, TheVersionCodeIsTheDefaultUntilTheSettingsArriveWithOne) {
  EXPECT_EQ(manager->getRemoteVersionCode(), "0.1.0");
  Frames(3);  // no settings file: still the default
  EXPECT_EQ(manager->getRemoteVersionCode(), "0.1.0");

  // Only the Android key is given, so the iOS code below must keep its default.
  WriteFileAtomically(LocalRemoteSettings::FilePath(), R"({"app_version_android": "1.8.2", "other": 3})");
  settings.Fetch();
  Frames(2);
  EXPECT_EQ(manager->getRemoteVersionCode(), "1.8.2");
  EXPECT_EQ(manager->remoteVersionCodeiOS, "0.1.0");

  // With the key gone the code returns to 0.1.0; the 1.8.2 of the earlier fetch is not kept.
  WriteFileAtomically(LocalRemoteSettings::FilePath(), R"({"other": 3})");
  settings.Fetch();
  Frames(2);
  EXPECT_EQ(manager->getRemoteVersionCode(), "0.1.0");
}

TEST(VersionUpCheck, ANewPublishedVersionIsKeptOnceAndAnOlderAppIsAskedToUpdate) {
  using VersionUpCheck::NeedsVersionUp;
  using VersionUpCheck::VersionToStore;
  EXPECT_EQ(VersionToStore("0.1.0", std::nullopt), std::nullopt);  // the default: nothing arrived
  EXPECT_EQ(VersionToStore("soon", std::nullopt), std::nullopt);
  // A version already stored gives nothing to store, so the same release is not taken as new
  // twice.
  EXPECT_EQ(VersionToStore("1.8.0", std::string("1.8.0")), std::nullopt);
  EXPECT_EQ(VersionToStore("1.8.0", std::string("1.7.0")), "1.8.0");
  EXPECT_EQ(VersionToStore("1.8.0", std::nullopt), "1.8.0");

  EXPECT_FALSE(NeedsVersionUp("1.7.0", std::nullopt));
  EXPECT_TRUE(NeedsVersionUp("1.7.0", std::string("1.8.0")));
  // The parts are compared as numbers: 10 is above 7, although as text "1.10.0" sorts before
  // "1.7.0".
  EXPECT_TRUE(NeedsVersionUp("1.7.0", std::string("1.10.0")));
  EXPECT_FALSE(NeedsVersionUp("1.7.0", std::string("1.7.0")));
  // The first differing part decides: 8 against 7 settles it, and the 9 after it does not count.
  EXPECT_FALSE(NeedsVersionUp("1.8.0", std::string("1.7.9")));
  EXPECT_FALSE(NeedsVersionUp("1.7.0", std::string("1.x.0")));  // unreadable: never blocks the game
}
