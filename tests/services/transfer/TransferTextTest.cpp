/*
 * Moves one device's data to another through a comma-separated text and checks that this happens
 * completely or not at all. Build writes the game record, the wallet, the log and, if given, an
 * account; Read checks such a text, and Apply stores its content and hands the account to a
 * callback. The tests build the text as device A, restart, and carry on as device B with different
 * values, so that a missing or unwanted change shows. Results are read from memory, from the
 * files, or after another restart.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/masterdata/TextCipher.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/FileIO.h"
#include "platform/io/SaveWriter.h"
#include "services/WalletFixture.h"
#include "services/transfer/TransferText.h"

using namespace qv;
namespace fs = std::filesystem;
using W = GameMoneyWalletManager;

namespace {

// A fixed moment, so that the stored transfer time can be compared exactly.
constexpr std::int64_t kTransferTime = PackedDateTime::FromUtcTicks(638500000000000000);

// Every file of the data folder with its bytes.
std::map<std::string, std::string> StoreFiles(const fs::path& folder) {
  // Keyed by path, so two snapshots compare equal whatever order the folder is listed in.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = platform::ReadFile(entry.path());
  return files;
}

// Empty fields are kept: "a,,b" gives three fields, a trailing comma gives an empty last one, and
// an empty text gives a single empty field.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(text.substr(start, comma - start));
  fields.push_back(text.substr(start));
  return fields;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string text;
  for (const auto& field : fields) text += (text.empty() ? "" : ",") + field;
  return text;
}

class TransferTextTest : public WalletFixture {
 protected:
  // Device A's data: stage 37, 120 paid and 30 free gems, one log entry.
  std::string DeviceAText(std::string_view id = "", std::string_view password = "") {
    GameDataManager::GameData().stageCount = 37;
    // The first number is the free count and the second the paid one. The charge then adds 120
    // paid gems and the log entry tx-1.
    W::UserWallet() = Wallet{30, 0, 0};
    EXPECT_TRUE(W::Charge(120, 1.99, "tx-1"));
    std::string text = TransferText::Build(id, password);
    Restart();
    // Device B: its own stage 3 and 5 free gems, saved.
    GameDataManager::GameData().stageCount = 3;
    // Device B's game data, wallet and log are all saved, so the files hold a full state that a
    // refused or failed transfer can be measured against.
    GameDataManager::SaveGameData();
    W::UserWallet() = Wallet{5, 0, 0};
    W::SaveWallet();
    W::SaveWalletLog();
    return text;
  }
  // False when either step refuses; a text that Read rejects never reaches Apply. The accounts
  // list shows whether, and with what, the account callback ran.
  bool ReadAndApply(const std::string& text) {
    auto content = TransferText::Read(text);
    if (!content) return false;
    return TransferText::Apply(*content, kTransferTime, [this](const std::string& id, const std::string& password) {
      accounts.emplace_back(id, password);
    });
  }
  std::vector<std::pair<std::string, std::string>> accounts;
};

}  // namespace

TEST_F(TransferTextTest, ThreeFieldsReplaceTheDataAndLeaveTheAccount) {
  const std::string text = DeviceAText();
  ASSERT_EQ(Fields(text).size(), 3u);
  ASSERT_TRUE(ReadAndApply(text));
  EXPECT_TRUE(accounts.empty());
  // What is stored, as the next start reads it.
  Restart();
  EXPECT_EQ(GameDataManager::GameData().stageCount, 37);
  // The time given to Apply is saved with the game data. The wait before the next upload is
  // counted from it.
  EXPECT_EQ(GameDataManager::GameData().lastInheritanceTime, kTransferTime);
  EXPECT_EQ(W::UserWallet().payd, 120);
  EXPECT_EQ(W::UserWallet().free, 30);
  // The log moves along with the wallet, so a purchase booked on device A is also known on device
  // B.
  EXPECT_TRUE(W::HasTransaction("tx-1"));
}

// A launch writes its saves off the frame: the transfer still knows its record was stored before it answers.
TEST_F(TransferTextTest, WithSavesWrittenOffTheFrameTheTransferIsStoredBeforeItAnswers) {
  const std::string text = DeviceAText();
  platform::SaveWriter::UseWorker(true);
  const bool applied = ReadAndApply(text);
  // Switched off before the first assertion that can end the test, because the setting is static
  // and would carry over into later tests.
  platform::SaveWriter::UseWorker(false);
  ASSERT_TRUE(applied);
  Restart();
  EXPECT_EQ(GameDataManager::GameData().stageCount, 37);
  EXPECT_EQ(W::UserWallet().payd, 120);
}

TEST_F(TransferTextTest, FiveFieldsAlsoReplaceTheAccountEncipheredOrPlain) {
  const std::string text = DeviceAText("user-A", "secret-A");
  const auto fields = Fields(text);
  ASSERT_EQ(fields.size(), 5u);
  // The id and password are the fourth and fifth fields, and Build enciphers the id. The callback
  // further down still receives both in plain form.
  EXPECT_EQ(TextCipher::Decipher(fields[3]), "user-A");
  ASSERT_TRUE(ReadAndApply(text));
  EXPECT_EQ(accounts, (std::vector<std::pair<std::string, std::string>>{{"user-A", "secret-A"}}));

  // An earlier version wrote the account plainly.
  accounts.clear();
  ASSERT_TRUE(ReadAndApply(Join({fields[0], fields[1], fields[2], "user-old", "secret-old"})));
  EXPECT_EQ(accounts, (std::vector<std::pair<std::string, std::string>>{{"user-old", "secret-old"}}));
}

TEST_F(TransferTextTest, ARefusedTextChangesNothingInMemoryOrStorage) {
  const auto good = Fields(DeviceAText("user-A", "secret-A"));
  GameData unreachable = GameDataManager::ReadGameData(good[0]);
  // The record remains well formed and can be parsed, so only a check of its values can refuse it.
  unreachable.miboLevel = INT_MAX;
  const std::string unreachableText = GameDataManager::GameDataToString(unreachable);
  // Only one count is negative here, and the sum of -1 and 10 is still 9. The refusal has to come
  // from looking at each count by itself.
  const std::string negativeWallet = W::WalletToString(Wallet{-1, 10, 0});
  const std::string negativePaid = W::WalletToString(Wallet{10, -1, 0});
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"four fields", Join({good[0], good[1], good[2], good[3]})},
      {"six fields", Join({good[0], good[1], good[2], good[3], good[4], good[4]})},
      {"two fields", Join({good[0], good[1]})},
      {"an empty record", Join({"", good[1], good[2]})},
      {"an empty log", Join({good[0], good[1], ""})},
      {"an empty account password", Join({good[0], good[1], good[2], good[3], ""})},
      {"an empty text", ""},
      {"a garbage record", Join({"garbage", good[1], good[2]})},
      {"a garbage wallet", Join({good[0], "garbage", good[2]})},
      {"a garbage log", Join({good[0], good[1], "garbage"})},
      {"a negative free count", Join({good[0], negativeWallet, good[2]})},
      {"a negative paid count", Join({good[0], negativePaid, good[2]})},
      {"an unreachable level", Join({unreachableText, good[1], good[2]})},
  };
  const auto before = StoreFiles(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Read alone has to refuse these texts. Device B's stage 3 and 5 free gems must then still be
    // there, and its files must be the same byte for byte.
    EXPECT_FALSE(TransferText::Read(c.text));
    EXPECT_EQ(GameDataManager::GameData().stageCount, 3);
    EXPECT_EQ(W::UserWallet().free, 5);
    EXPECT_EQ(StoreFiles(folder), before);
  }
}

TEST_F(TransferTextTest, AWriteFailingMidwayPutsThePreviousDataBack) {
  const std::string text = DeviceAText("user-A", "secret-A");
  auto content = TransferText::Read(text);
  ASSERT_TRUE(content);
  // The wallet file cannot be written (a folder that is not empty stands in its place; the backup copy in the
  // preferences still can): the log's write is the one that fails.
  const fs::path walletFile = VorelStorageManager::ToPath(VorelStorageFilename::Wallet_Data);
  const std::string walletBefore = platform::ReadFile(walletFile);
  fs::remove(walletFile);
  fs::create_directories(walletFile / "blocked");
  EXPECT_FALSE(TransferText::Apply(*content, kTransferTime, [this](const std::string& id, const std::string& pass) {
    accounts.emplace_back(id, pass);
  }));
  // The account is not handed over when a write fails, so the player does not end up with device
  // A's account beside device B's data.
  EXPECT_TRUE(accounts.empty());
  EXPECT_EQ(GameDataManager::GameData().stageCount, 3);
  EXPECT_EQ(W::UserWallet().free, 5);
  // The values in memory are put back as well: none of device A's 120 paid gems remain.
  EXPECT_EQ(W::UserWallet().payd, 0);
  // The blocking folder goes and device B's wallet file returns, so that the restart can read its
  // files normally.
  fs::remove_all(walletFile);
  platform::WriteFileAtomically(walletFile, walletBefore);
  Restart();
  EXPECT_EQ(GameDataManager::GameData().stageCount, 3);
  // Device B has never taken a transfer, and the failed attempt must not start the wait for
  // uploads.
  EXPECT_EQ(GameDataManager::GameData().lastInheritanceTime, PackedDateTime::kNever);
}
