/*
 * Exercises the game's wallet of paid and free gems, from spending and charging through to
 * loading, text forms and failed saves. The tests reach the manager's cached wallet and log
 * through static accessors, so SetWallet changes memory only, and a later Restart shows what had
 * really been stored. The wallet and its log are kept under two tags of one storage file, each
 * with a backup copy in the player preferences. Many tests therefore block one place, fill one
 * side, or compare the save counters of both. The fixture collects usage reports, analytics states
 * and save-failure calls, which the tests compare with the expected effects.
 */
#include <gtest/gtest.h>

#include "core/masterdata/TextCipher.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/PlayerPrefs.h"
#include "services/WalletFixture.h"

namespace fs = std::filesystem;
using namespace qv;
namespace PlayerPrefs = platform::PlayerPrefs;
using W = GameMoneyWalletManager;

namespace {

constexpr auto kFile = VorelStorageFilename::Wallet_Data;

// The arguments come paid first, while Wallet itself is filled as free, payd, savedCounter. The
// counter goes back to 0, so a later check of savedCounter counts the saves made since this call.
void SetWallet(int payd, int free) { W::UserWallet() = Wallet{free, payd, 0}; }

// Gives the stored text of a wallet with a chosen save counter, which lets a test decide which of
// two copies counts as the newer one.
std::string WalletText(int payd, int free, std::int64_t counter) {
  return W::WalletToString(Wallet{free, payd, counter});
}

// Makes a path unwritable for the atomic writer: a folder that is not empty sits where the file goes.
void BlockPath(const fs::path& path) {
  // An earlier save may have left a regular file here, and no folder can be created beneath a
  // file, so it is removed first.
  fs::remove_all(path);
  fs::create_directories(path / "blocked");
}

}  // namespace

// ---- Consume ----

struct ConsumeCase {
  // What is owned before the call and how many gems are asked for; the next two fields are what
  // must be left.
  int payd, free, count;
  int paydAfter, freeAfter;
  int reported;  // 0: nothing reported
};

// GoogleTest finds this by argument lookup and prints it for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const ConsumeCase& c, std::ostream* os) {
  *os << c.payd << " paid " << c.free << " free, consume " << c.count;
}

class WalletConsume : public WalletFixture, public ::testing::WithParamInterface<ConsumeCase> {};

// For 30 paid and 50 free gems, consuming 40 takes all 30 paid and 10 free: the report says 30,
// and the log holds payd 30 and free 40 - 30 = 10.
TEST_P(WalletConsume, SpendsPaidGemsFirstAndReportsOnlyThePaidPart) {
  const ConsumeCase c = GetParam();
  SetWallet(c.payd, c.free);
  ASSERT_TRUE(W::Consume(c.count, ConsumeType::CostumeGacha));

  EXPECT_EQ(W::UserWallet().payd, c.paydAfter);
  EXPECT_EQ(W::UserWallet().free, c.freeAfter);
  if (c.reported > 0) {
    // Comparing the whole list also shows that there was exactly one report, not just a matching
    // one.
    EXPECT_EQ(reports, (std::vector<std::pair<int, ConsumeType>>{{c.reported, ConsumeType::CostumeGacha}}));
  } else {
    EXPECT_TRUE(reports.empty());
  }
  // An assertion rather than an expectation, because the next line reads element 0 and must not
  // run on an empty log.
  ASSERT_EQ(W::WalletLogPool().size(), 1u);
  const WalletLog& log = W::WalletLogPool()[0];
  EXPECT_EQ(log.logType, WalletLogType::Consume);
  EXPECT_EQ(log.payd, c.reported);
  EXPECT_EQ(log.free, c.count - c.reported);
  EXPECT_EQ(log.date, kNow);

  Restart();  // both were saved at once
  EXPECT_EQ(W::UserWallet().payd, c.paydAfter);
  EXPECT_EQ(W::UserWallet().free, c.freeAfter);
  EXPECT_EQ(W::WalletLogPool().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, WalletConsume,
                         ::testing::Values(ConsumeCase{30, 50, 40, 0, 40, 30},   // paid part used up, rest free
                                           ConsumeCase{30, 50, 20, 10, 50, 20},  // paid only
                                           ConsumeCase{0, 50, 20, 0, 30, 0},     // free only: nothing reported
                                           ConsumeCase{30, 50, 80, 0, 0, 30}));  // exactly the owned count

// The wallet holds 80 gems, so 81 is the smallest count refused for lack of gems. Missing storage
// entries show that the refusal comes before either save.
TEST_F(WalletFixture, ConsumeRefusesMoreThanOwnedAndCountsBelowOneWithoutTouchingAnything) {
  SetWallet(30, 50);
  for (int count : {81, 0, -5}) {
    EXPECT_FALSE(W::Consume(count, ConsumeType::SpecialItem)) << count;
  }
  EXPECT_EQ(W::UserWallet(), (Wallet{50, 30, 0}));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(W::WalletLogPool().empty());
  EXPECT_FALSE(VorelStorageManager::Exists(kFile, W::WalletTag));
  EXPECT_FALSE(VorelStorageManager::Exists(VorelStorageFilename::Main_Data, Const::GameDataTag));
}

// The stage count is changed in memory only, so finding 42 in the stored text shows that Consume
// itself wrote the save record.
TEST_F(WalletFixture, ConsumeSavesTheSaveRecordBeforeTheWallet) {
  SetWallet(0, 10);
  GameDataManager::GameData().stageCount = 42;
  ASSERT_TRUE(W::Consume(5, ConsumeType::ClosetHanger));
  const auto stored = VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Const::GameDataTag);
  EXPECT_EQ(GameDataManager::StringToGameData(stored).stageCount, 42);
}

// ---- Charge ----

TEST_F(WalletFixture, AChargeWithoutPriceIsFreeEvenWithATransactionIdAndOneWithPriceIsPaid) {
  ASSERT_TRUE(W::Charge(100, 0, "ignored-id"));
  EXPECT_EQ(W::UserWallet().free, 100);
  EXPECT_EQ(W::UserWallet().payd, 0);
  ASSERT_TRUE(W::Charge(1200, 1220.0, "LS.42"));
  EXPECT_EQ(W::UserWallet().payd, 1200);
  ASSERT_TRUE(W::Charge(7));
  // The free 100, the paid 1200 and the free 7 add up to 1307.
  EXPECT_EQ(W::OwnGameMoney(), 1307);

  const auto& logs = W::WalletLogPool();
  ASSERT_EQ(logs.size(), 3u);
  // The entries are filled as date, type, free, payd, price, id. The id given with the free charge
  // is not kept in the log.
  EXPECT_EQ(logs[0], (WalletLog{kNow, WalletLogType::Charge, 100, 0, 0.0, ""}));
  EXPECT_EQ(logs[1], (WalletLog{kNow, WalletLogType::Charge, 0, 1200, 1220.0, "LS.42"}));
  EXPECT_EQ(logs[2], (WalletLog{kNow, WalletLogType::Charge, 7, 0, 0.0, ""}));
  EXPECT_EQ(W::UserWallet().savedCounter, 3);
}

TEST_F(WalletFixture, AChargeOfNoGemsOrOneTheWalletCannotHoldIsRefused) {
  EXPECT_FALSE(W::Charge(0));
  EXPECT_FALSE(W::Charge(-5, 100, "T"));
  // Leaves room for one more paid gem, so a paid charge of 2 would run past the range of int.
  SetWallet(std::numeric_limits<int>::max() - 1, 0);
  EXPECT_FALSE(W::Charge(2, 100, "T"));
  EXPECT_TRUE(W::Charge(2));  // the free part still has room
  EXPECT_EQ(W::UserWallet().payd, std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(W::WalletLogPool().size(), 1u);
}

// ---- Load ----

TEST_F(WalletFixture, LoadTakesTheBackupSideOnlyWhenItWasSavedMoreOften) {
  // An empty counter means that this copy is not stored at all. On equal counters, as in 9 and 9,
  // the main copy wins.
  struct Case {
    std::optional<std::int64_t> mainCounter, backupCounter;
    int expectedPayd;  // main copies hold 1 paid gem, backups 2
  };
  for (const Case c :
       {Case{7, 9, 2}, Case{9, 9, 1}, Case{9, 7, 1}, Case{std::nullopt, 9, 2}, Case{3, std::nullopt, 1}}) {
    Restart();
    // Both the preferences, which hold the backup, and the main entry are cleared, or the counters
    // of the previous case would decide this one.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    VorelStorageManager::Remove(kFile, W::WalletTag);
    if (c.mainCounter) VorelStorageManager::Save<std::string>(kFile, W::WalletTag, WalletText(1, 0, *c.mainCounter));
    if (c.backupCounter) VorelStorageManager::SaveBackup(kFile, W::WalletTag, WalletText(2, 0, *c.backupCounter));
    Restart();
    EXPECT_EQ(W::UserWallet().payd, c.expectedPayd)
        << "main " << c.mainCounter.value_or(-1) << " backup " << c.backupCounter.value_or(-1);
  }
}

TEST_F(WalletFixture, UnreadableCopiesCountAsMissingAndTheOlderGenerationsAreRead) {
  // The main copy is not even enciphered text, while the backup deciphers well but has the wrong
  // root element. Both have to be passed over.
  VorelStorageManager::Save<std::string>(kFile, W::WalletTag, "garbage");
  VorelStorageManager::SaveBackup(kFile, W::WalletTag, TextCipher::Encipher("<NotAWallet/>"));
  Restart();
  EXPECT_EQ(W::UserWallet(), Wallet{});  // nothing readable anywhere: an empty wallet

  // The previous generation's backup, then the oldest store's entry.
  PlayerPrefs::SetString(BackupKey(ToString(StorageFilename::WalletData), W::WalletTag), WalletText(5, 1, 1));
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(W::UserWallet(), (Wallet{1, 5, 1}));

  // With this entry gone the previous generation has nothing to offer, so the search has to go on
  // to the oldest store.
  PlayerPrefs::DeleteKey(BackupKey(ToString(StorageFilename::WalletData), W::WalletTag));
  PlayerPrefs::Save();
  DataManager::Save<std::string>(W::WalletTag, WalletText(6, 2, 1));
  Restart();
  EXPECT_EQ(W::UserWallet(), (Wallet{2, 6, 1}));
}

TEST_F(WalletFixture, TheLogLoadsFromItsBackupWhenTheFileHasNone) {
  const std::vector<WalletLog> logs{{kNow, WalletLogType::Charge, 0, 100, 120, "A"}};
  VorelStorageManager::SaveBackup(kFile, W::WalletLogPoolTag, W::LogToString(logs));
  Restart();
  EXPECT_EQ(W::WalletLogPool(), logs);
}

// ---- Text forms ----

TEST_F(WalletFixture, TheStoredFormsAreTheContractXmlAndTheListWrapper) {
  // A comparison of the exact text pins element names, order and namespace. A change that still
  // reads its own output back would pass a round trip but fail here.
  EXPECT_EQ(DataContractXml::DataToXML(Wallet{5, 7, 3}),
            "<Wallet xmlns=\"urn:quorvane:data-contract\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<free>5</free><payd>7</payd><savedCounter>3</savedCounter></Wallet>");
  EXPECT_EQ(WalletLogJson::ListToJson(
                {{kNow, WalletLogType::Charge, 0, 100, 120, "LS.1"}, {kNow, WalletLogType::Consume, 3, 2, 0, ""}}),
            "{\"target\":[{\"date\":" + std::to_string(kNow) +
                ",\"logType\":1,\"free\":0,\"payd\":100,\"price\":120.0,\"transactionId\":\"LS.1\"},"
                "{\"date\":" +
                std::to_string(kNow) + ",\"logType\":2,\"free\":3,\"payd\":2,\"price\":0.0,\"transactionId\":\"\"}]}");
}

TEST_F(WalletFixture, TextFormsRoundTripAndUnreadableTextsLeaveTheCachesAlone) {
  SetWallet(30, 50);
  ASSERT_TRUE(W::Charge(10, 100, "T1"));
  const std::string wallet = W::GetWalletDataString();
  const std::string log = W::GetWalletLogDataString();
  const Wallet before = W::UserWallet();

  // The texts fail at different stages: decoding, XML parsing, the root element and a field's
  // value. The log reader gets the same texts, and enciphered XML is no JSON for it.
  for (const std::string& garbage :
       {std::string(), std::string("not base64 !"), TextCipher::Encipher("<Wallet"),
        TextCipher::Encipher("<Other xmlns=\"urn:quorvane:data-contract\"/>"),
        TextCipher::Encipher("<Wallet xmlns=\"urn:quorvane:data-contract\"><free>x</free></Wallet>")}) {
    EXPECT_FALSE(W::OverWriteWalletData(garbage));
    EXPECT_FALSE(W::OverWriteWalletLogData(garbage));
  }
  EXPECT_FALSE(W::OverWriteWalletLogData(TextCipher::Encipher(R"({"target":[{"logType":9}]})")));
  EXPECT_FALSE(W::OverWriteWalletLogData(TextCipher::Encipher(R"({"target":[{"payd":"3"}]})")));
  EXPECT_EQ(W::UserWallet(), before);
  EXPECT_EQ(W::WalletLogPool().size(), 1u);

  // Emptied so that the values compared below can only come from the two texts.
  W::UserWallet() = Wallet{};
  W::WalletLogPool().clear();
  ASSERT_TRUE(W::OverWriteWalletData(wallet));
  ASSERT_TRUE(W::OverWriteWalletLogData(log));
  EXPECT_EQ(W::UserWallet(), before);
  ASSERT_EQ(W::WalletLogPool().size(), 1u);
  EXPECT_EQ(W::WalletLogPool()[0].transactionId, "T1");

  // Replacing does not save: a new run reads what was saved last.
  ASSERT_TRUE(W::OverWriteWalletData(WalletText(1, 1, 99)));
  Restart();
  EXPECT_EQ(W::UserWallet(), before);
}

// ---- Save failures ----

TEST_F(WalletFixture, SaveFailuresAreReportedUnderTheWalletAndBothFailingHandsOverToTheDialog) {
  SetWallet(0, 10);
  // Both caches are filled while the stores still work, so the failures that follow come from
  // saving and not from loading.
  W::UserWallet();
  W::WalletLogPool();

  BlockPath(folder / "playerprefs.txt");
  EXPECT_NO_THROW(W::SaveWallet());
  EXPECT_EQ(AnalyticsStates("DataSaveWarning"), std::vector<std::string>{"Wallet BackupFailed"});
  EXPECT_TRUE(walletSaveFailures.empty());

  BlockPath(folder / "Wallet_Data.vorel");
  EXPECT_NO_THROW(W::SaveWallet());
  EXPECT_EQ(AnalyticsStates("DataSaveWarning").back(), "Wallet MainAndBackupFailed");
  ASSERT_EQ(walletSaveFailures.size(), 1u);
  EXPECT_NE(walletSaveFailures[0].first, "");
  EXPECT_NE(walletSaveFailures[0].second, "");

  // Now the preferences can be written again and only the main file fails. One good copy is
  // enough, so the dialog is not called a second time.
  fs::remove_all(folder / "playerprefs.txt");
  EXPECT_NO_THROW(W::SaveWallet());
  EXPECT_EQ(AnalyticsStates("DataSaveWarning").back(), "Wallet MainFailed");
  EXPECT_EQ(walletSaveFailures.size(), 1u);
  // The counter goes up before the outcome is known: three calls from 0 give 3, although one of
  // them stored nothing.
  EXPECT_EQ(W::UserWallet().savedCounter, 3);  // every attempt counted
  EXPECT_EQ(W::UserWallet().free, 10);
}

TEST_F(WalletFixture, ALogThatCannotBeSavedAfterTheGemsMovedIsReportedNotRaised) {
  SetWallet(20, 0);
  W::WalletLogPool();
  BlockPath(folder / "Wallet_Data.vorel");
  bool charged = false;
  EXPECT_NO_THROW(charged = W::Charge(5, 120, "T"));
  EXPECT_TRUE(charged);
  bool consumed = false;
  EXPECT_NO_THROW(consumed = W::Consume(3, ConsumeType::SpecialItem));
  EXPECT_TRUE(consumed);
  // 20 owned, 5 charged and 3 consumed leave 22, so neither change was undone by the failed log
  // save.
  EXPECT_EQ(W::UserWallet().payd, 22);
  EXPECT_EQ(reports.size(), 1u);
  const auto states = AnalyticsStates("DataSaveWarning");
  EXPECT_EQ(std::count(states.begin(), states.end(), "WalletLog MainFailed"), 2);
  // The backup copies were written, so a new run still has both changes.
  Restart();
  // BlockPath had deleted the real file, so after this the main side is empty and both values have
  // to come from the backups.
  fs::remove_all(folder / "Wallet_Data.vorel");
  EXPECT_EQ(W::UserWallet().payd, 22);
  EXPECT_EQ(W::WalletLogPool().size(), 2u);
  // The explicit save still raises, for the callers that must know.
  BlockPath(folder / "Wallet_Data.vorel");
  EXPECT_THROW(W::SaveWalletLog(), std::exception);
}
