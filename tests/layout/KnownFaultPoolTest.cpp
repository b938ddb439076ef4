/*
 * Follows the pool of three runs as their files arrive: nothing while one is absent or cut short,
 * then the union, then a changed union after a run writes again. The steps share one folder and
 * build on each other.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "layout/KnownFaultPool.h"

using namespace qv::testing;

namespace {

class KnownFaultPool : public ::testing::Test {
 protected:
  // Clears beforehand too, since a test killed midway leaves its files behind.
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  const std::filesystem::path folder = std::filesystem::current_path() / "known-pool-test";
  const std::vector<std::string> runs{"portrait_en", "landscape_en", "landscape_ja"};
};

TEST_F(KnownFaultPool, PoolsOnlyOnceEveryRunHasWrittenWhole) {
  RecordKnownMatches(folder, "portrait_en", {0, 3});
  // Matching nothing still writes a file holding just "end", so this run counts as done.
  RecordKnownMatches(folder, "landscape_en", {});
  EXPECT_FALSE(PooledKnownMatches(folder, runs)) << "a run has not written yet";

  {  // a run cut off while writing by hand, without its closing line
    std::ofstream cut(folder / "landscape_ja.txt");
    cut << "5\n";
  }
  EXPECT_FALSE(PooledKnownMatches(folder, runs)) << "a file cut short";

  RecordKnownMatches(folder, "landscape_ja", {3, 5});
  EXPECT_EQ(PooledKnownMatches(folder, runs), (std::set<std::size_t>{0, 3, 5}));

  RecordKnownMatches(folder, "portrait_en", {1});  // the run again, matching less: its earlier matches go
  // 0 goes, as no other run matched it; 3 stays through landscape_ja.
  EXPECT_EQ(PooledKnownMatches(folder, runs), (std::set<std::size_t>{1, 3, 5}));
  EXPECT_FALSE(std::filesystem::exists(folder / "portrait_en.txt.part"));
}

}  // namespace
