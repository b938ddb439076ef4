// A child process saving in a loop is killed at random moments; the store file it leaves must always read, and
// hold either the old or the new content. Run apart with: ctest -L crash
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/StorageFixture.h"
#include "platform/io/FileIO.h"

using namespace qv;

class StoreCrashLoop : public StorageFixture {};

TEST_F(StoreCrashLoop, KilledMidSaveNeverLeavesAnUnreadableOrMixedFile) {
  constexpr auto Main = VorelStorageFilename::Main_Data;
  const std::string big(20000, 'x');  // large enough that a write takes a measurable time
  auto valueFor = [&](int n) { return std::to_string(n) + big; };
  VorelStorageManager::Save(Main, "GameData", valueFor(0));
  VorelStorageManager::Save(Main, "GS2AccountID", std::string("account"));

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  int lastSeen = 0;
  for (int round = 0; round < 300; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = lastSeen + 1;; ++n) VorelStorageManager::Save(Main, "GameData", valueFor(n));
    }
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    VorelStorageManager::Reset();
    auto list = DeserializeDataSets(platform::ReadFile(VorelStorageManager::ToPath(Main)));  // always parses
    ASSERT_EQ(list.size(), 2u) << "round " << round;
    EXPECT_EQ(list[1].Load<std::string>(), "account");
    auto value = list[0].Load<std::string>();
    ASSERT_EQ(value.substr(value.size() - big.size()), big) << "round " << round;
    int n = std::stoi(value);
    ASSERT_GE(n, lastSeen) << "an older content came back in round " << round;
    lastSeen = n;
  }
}
