#pragma once
// A headless screen, a fresh data folder and the recording sound device: the ground the landscape tests stand on.

#include <gtest/gtest.h>

#include "core/StorageFixture.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"

namespace qv::testing {

class BackgroundFixture : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    platform::Audio::UseRecordingDevice();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    storage.TearDown();
  }
  // Frames of 1/60 s until `seconds` have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

}  // namespace qv::testing
