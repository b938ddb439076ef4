/*
 * Checks how paid spendings in the local wallet reach the backend's server wallet, and how the
 * account used for that is created, found in storage or replaced. The fixture removes the
 * recording reporter so that spendings go to a real backend manager, which talks to a local
 * backend. Frames and pumps alternate: the manager acts in a frame and the backend answers when
 * pumped. Stored accounts have to be in place before the first frame.
 */
#include <gtest/gtest.h>

#include "core/masterdata/TextCipher.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/BackendSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/GameBackend.h"
#include "platform/services/Reachability.h"
#include "services/WalletFixture.h"
#include "services/backend/Gs2RequestManager.h"

using namespace qv;
using namespace qv::platform;
using W = GameMoneyWalletManager;

namespace {

class BackendReport : public WalletFixture {
 protected:
  void SetUp() override {
    // Has to come first: it installs the recording reporter that the next line takes away again.
    WalletFixture::SetUp();
    W::SetConsumeReporter({});  // the real road: the backend manager
    manager = GameObject::Create("Services")->AddComponent<Gs2RequestManager>();
    manager->SetBackend(backend);
  }
  void TearDown() override {
    // Reachability is static and one test cuts the network, so it is restored for the tests that
    // follow.
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    WalletFixture::TearDown();
  }
  // A request sent during a frame is answered by the pump right after it. An exchange of several
  // requests therefore needs several frames, which is why tests step more frames when a login is
  // involved.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      PlayerLoop::StepFrame(1.0 / 60);
      backend.Pump();
    }
  }

  Engine engine;
  LocalGameBackend backend;
  Gs2RequestManager* manager = nullptr;
};

}  // namespace

TEST_F(BackendReport, TheFirstStartCreatesAnAccountAndPaidSpendingsReachTheServerWallet) {
  Frames(6);
  ASSERT_TRUE(manager->HasSession());
  const std::string user = manager->Gs2UserId();
  EXPECT_EQ(VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, "GS2AccountID"), user);
  const std::string storedPass =
      VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, "GS2AccountPASS");
  EXPECT_NO_THROW(TextCipher::Decipher(storedPass));  // kept enciphered, never plain

  backend.SetServerWallet(user, Gs2RequestManager::MONEY_NAME, Gs2RequestManager::MONEY_SLOT, {100, 0});
  // The fields start with free gems, then paid ones. Spending 40 takes the 30 paid gems first and
  // 10 of the 50 free ones, so 30 is reported and the server wallet falls from 100 to 70. The next
  // 20 come wholly from the remaining 40 free gems.
  W::UserWallet() = Wallet{50, 30, 0};
  ASSERT_TRUE(W::Consume(40, ConsumeType::CostumeGacha));
  ASSERT_TRUE(W::Consume(20, ConsumeType::SpecialItem));  // free only: nothing reported
  Frames(3);
  EXPECT_EQ(backend.ServerConsumes(), (std::vector<LocalGameBackend::ConsumeRecord>{{user, 30, 3}}));
  EXPECT_EQ(backend.ServerWallet(user, Gs2RequestManager::MONEY_NAME, Gs2RequestManager::MONEY_SLOT),
            (BackendWallet{70, 0}));
}

TEST_F(BackendReport, AnUnreachableBackendLeavesTheLocalWalletAsSpent) {
  Frames(6);
  ASSERT_TRUE(manager->HasSession());
  // Cut only once the session exists, so the failure comes from the network and not from a missing
  // login.
  Reachability::Set(NetworkReachability::NotReachable);
  W::UserWallet() = Wallet{0, 30, 0};
  LogCapture log;
  ASSERT_TRUE(W::Consume(10, ConsumeType::StageSkipUpgrade));
  Frames(3);
  // The local spending stands although the server never heard of it: 30 paid gems less 10. The
  // lost report leaves a single warning in the log.
  EXPECT_EQ(W::UserWallet().payd, 20);
  EXPECT_TRUE(backend.ServerConsumes().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning, "the backend could not spend 10 paid gems: the network is not reachable"), 1u);
}

TEST_F(BackendReport, AStoredAccountIsUsedAndAnOldPlainPasswordStillLogsIn) {
  // An account made on the server, its password stored plain as an older version did.
  std::optional<BackendAccount> account;
  backend.CreateAccount("mibo", [&](const BackendAnswer<BackendAccount>& a) { account = a.value; });
  // The callback runs during the pump, so `account` is empty until then; the ASSERT guards the
  // dereferences below.
  backend.Pump();
  ASSERT_TRUE(account);
  // Stored before any frame has run, so the manager finds this account instead of creating one.
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, "GS2AccountID", account->userId);
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, "GS2AccountPASS", account->password);
  Frames(6);
  EXPECT_EQ(manager->Gs2UserId(), account->userId);
  W::UserWallet() = Wallet{0, 5, 0};
  backend.SetServerWallet(account->userId, Gs2RequestManager::MONEY_NAME, Gs2RequestManager::MONEY_SLOT, {5, 0});
  ASSERT_TRUE(W::Consume(2, ConsumeType::SpecialItem));
  // Twice the frames of the first test's report, because a stored account has no session yet and
  // the first wallet request must log in before it can spend.
  Frames(6);
  ASSERT_EQ(backend.ServerConsumes().size(), 1u);
  EXPECT_EQ(backend.ServerConsumes()[0].count, 2);
}

// An account only the oldest store holds is taken and copied into the current store (no new account); one in
// neither the current store nor its backup nor an older generation makes a new account.
TEST_F(BackendReport, AnAccountOfTheOldestStoreIsCopiedIntoTheCurrentOne) {
  std::optional<BackendAccount> account;
  backend.CreateAccount("mibo", [&](const BackendAnswer<BackendAccount>& a) { account = a.value; });
  backend.Pump();
  ASSERT_TRUE(account);
  // Written through the oldest store's own class, leaving the current store empty until the
  // manager copies the account over.
  DataManager::Save<std::string>("GS2AccountID", account->userId);
  DataManager::Save<std::string>("GS2AccountPASS", account->password);
  Frames(6);
  EXPECT_EQ(manager->Gs2UserId(), account->userId);
  EXPECT_FALSE(manager->CreateAccountFlag());
  EXPECT_FALSE(manager->HasSession()) << "a stored account logs in with the first wallet request";
  EXPECT_EQ(VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, "GS2AccountID"), account->userId);
  EXPECT_FALSE(VorelStorageManager::ExistsBackup(VorelStorageFilename::Main_Data, "GS2AccountID"))
      << "copied without backup";
}

// A transferred account replaces the stored one (with its backups) and logs in; the server wallet it reads is
// that account's.
TEST_F(BackendReport, ATransferredAccountReplacesTheStoredOneAndItsWalletIsRead) {
  Frames(6);
  const std::string first = manager->Gs2UserId();
  std::optional<BackendAccount> other;
  backend.CreateAccount("mibo", [&](const BackendAnswer<BackendAccount>& a) { other = a.value; });
  backend.Pump();
  ASSERT_TRUE(other);
  // Gives the second account a wallet of its own, so reading {7, 3} at the end shows which account
  // the manager is logged in to.
  backend.SetServerWallet(other->userId, Gs2RequestManager::MONEY_NAME, Gs2RequestManager::MONEY_SLOT, {7, 3});
  manager->OverWriteAccount(other->userId, other->password);
  Frames(6);
  EXPECT_NE(manager->Gs2UserId(), first);
  EXPECT_EQ(manager->Gs2UserPassword(), other->password);
  // The backups must change along with the main entries, or falling back to a backup would bring
  // the first account back.
  EXPECT_EQ(VorelStorageManager::LoadBackup(VorelStorageFilename::Main_Data, "GS2AccountID"), other->userId);
  // The password is stored enciphered, so it is deciphered before being compared with the plain
  // one.
  EXPECT_EQ(TextCipher::Decipher(VorelStorageManager::LoadBackup(VorelStorageFilename::Main_Data, "GS2AccountPASS")),
            other->password);
  std::optional<BackendWallet> wallet;
  manager->GetGameMoney([&](const BackendWallet& w) { wallet = w; });
  Frames(6);
  EXPECT_EQ(wallet, (BackendWallet{7, 3}));
  EXPECT_EQ(manager->ClientId().size(), Settings::BackendClientIdLength);
}
