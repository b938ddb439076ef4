/*
 * Checks the typed values that LocalCacheManager keeps under string tags. The store is static and
 * shared by the whole process, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/save/LocalCacheManager.h"

using qv::LocalCacheManager;

class LocalCache : public ::testing::Test {
 protected:
  void SetUp() override { LocalCacheManager::Clear(); }
  void TearDown() override { LocalCacheManager::Clear(); }
};

TEST_F(LocalCache, KeepsTheLastValuePerTagAndRemovesOnce) {
  LocalCacheManager::Save("FirstPlay", 1);
  LocalCacheManager::Save("FirstPlay", 2);
  EXPECT_EQ(LocalCacheManager::Load<int>("FirstPlay"), 2);
  EXPECT_TRUE(LocalCacheManager::Remove("FirstPlay"));
  EXPECT_FALSE(LocalCacheManager::Remove("FirstPlay"));
  EXPECT_FALSE(LocalCacheManager::Exists("FirstPlay"));
}

TEST_F(LocalCache, DefaultsAreNotStoredAndAbsentOrMistypedReadsAreErrors) {
  EXPECT_EQ(LocalCacheManager::Load<int>("n", 5), 5);
  // The default was only returned; the tag is still absent, so the load without a default throws.
  EXPECT_FALSE(LocalCacheManager::Exists("n"));
  EXPECT_THROW(LocalCacheManager::Load<int>("n"), std::out_of_range);

  LocalCacheManager::Save("text", "hello");
  EXPECT_EQ(LocalCacheManager::Load<std::string>("text"), "hello");
  EXPECT_THROW(LocalCacheManager::Load<int>("text"), qv::LocalCacheTypeError);
  // A default stands in for an absent tag, not for a value of another type.
  EXPECT_THROW(LocalCacheManager::Load<float>("text", 1.0f), qv::LocalCacheTypeError);
}

TEST_F(LocalCache, CallbacksTravelAndAStoredNullReadsAsNone) {
  int calls = 0;
  LocalCacheManager::Save("callback", std::function<void()>([&] { ++calls; }));
  LocalCacheManager::Load<std::function<void()>>("callback")();
  EXPECT_EQ(calls, 1);

  // A stored null is present and reads as an empty function or pointer. An int has no such state,
  // so that load is a type error.
  LocalCacheManager::Save("empty", nullptr);
  EXPECT_FALSE(LocalCacheManager::Load<std::function<void()>>("empty"));
  EXPECT_EQ(LocalCacheManager::Load<std::shared_ptr<int>>("empty"), nullptr);
  EXPECT_THROW(LocalCacheManager::Load<int>("empty"), qv::LocalCacheTypeError);
}
