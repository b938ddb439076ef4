// The reveal speed kept for the costume gacha's result: only a positive, finite speed counts as stored; the older
// store is read when the new one has none. (The store itself refuses to write a speed that is not finite.)
#include <gtest/gtest.h>

#include <optional>

#include "core/StorageFixture.h"
#include "growth/costumegacha/CostumeGachaResultManager.h"

namespace qv {
namespace {

using Speed = CostumeGachaResultManager;

class CostumeGachaResultSpeedTest : public StorageFixture {};

TEST_F(CostumeGachaResultSpeedTest, OnlyAPositiveFiniteSpeedCountsAsStored) {
  struct Case {
    std::optional<float> stored;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {3.0f, 3.0f}, {1.0f, 1.0f}, {std::nullopt, std::nullopt}, {0.0f, std::nullopt}, {-2.0f, std::nullopt}};
  for (const Case& c : cases) {
    VorelStorageManager::Remove(VorelStorageFilename::Settings_Data, Speed::CostumeGachaResultChangeSpeedTag);
    if (c.stored)
      VorelStorageManager::Save<float>(VorelStorageFilename::Settings_Data, Speed::CostumeGachaResultChangeSpeedTag,
                                       *c.stored);
    EXPECT_EQ(Speed::StoredSpeed(), c.expected) << (c.stored ? *c.stored : -99);
  }
}

TEST_F(CostumeGachaResultSpeedTest, AnOlderStoreIsReadWhenTheSettingsHaveNone) {
  DataManager::Save<float>(Speed::CostumeGachaResultChangeSpeedTag, 3.0f);
  EXPECT_EQ(Speed::StoredSpeed(), 3.0f);
}

}  // namespace
}  // namespace qv
