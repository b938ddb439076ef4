// A child process charging gems in a loop is killed at random moments; every charge it was told had succeeded
// must still be in the wallet the next run loads. Run apart with: ctest -L crash
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "services/WalletFixture.h"

using namespace qv;
using W = GameMoneyWalletManager;

class WalletChargeCrashLoop : public WalletFixture {};

TEST_F(WalletChargeCrashLoop, KilledMidChargeNeverLosesAnAcknowledgedCharge) {
  std::mt19937 random(2468);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int acknowledged = 0;  // the highest owned count a child saw after a charge returned
  for (int round = 0; round < 100; ++round) {
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ack[0]);
      Restart();
      for (;;) {
        W::Charge(1, 120, "crash-loop");
        const int own = W::OwnGameMoney();
        if (::write(ack[1], &own, sizeof own) != sizeof own) ::_exit(2);
      }
    }
    ::close(ack[1]);
    int own = 0;
    int lastOfRound = acknowledged;
    // The first charge of the round is let through, so every round moves on; then the kill comes at random.
    if (::read(ack[0], &own, sizeof own) == sizeof own) lastOfRound = own;
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(ack[0], &own, sizeof own) == sizeof own) lastOfRound = std::max(lastOfRound, own);
    ::close(ack[0]);

    Restart();
    const int loaded = W::OwnGameMoney();
    ASSERT_GE(loaded, lastOfRound) << "an acknowledged charge was lost in round " << round;
    ASSERT_LE(loaded, lastOfRound + 1) << "round " << round;  // at most the one charge under way
    ASSERT_EQ(W::UserWallet().payd, loaded);
    acknowledged = loaded;
  }
  EXPECT_GE(acknowledged, 100);
}
