/*
 * Turns the player's save record, wallet and wallet log into one comma-joined text and puts such a
 * text back in their place. Build reads the live data from the two managers; Read splits a text
 * and parses each field, handing the checked result to Apply. Apply works from the raw field texts
 * in that result, not the parsed copies, and swaps them into the managers' memory before writing
 * to storage. It therefore takes a snapshot first and goes back to it when any step fails.
 */
#include "services/transfer/TransferText.h"

#include <exception>

#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "platform/io/Log.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

namespace Log = platform::Log;

namespace {

constexpr char kSeparator = ',';

// Views point into the caller's text, so that text must outlive them. Empty fields are kept:
// "a,,b" gives three fields, and an empty text gives one empty field rather than none.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(kSeparator, start);
    fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// An account field: enciphered, or plain as earlier versions wrote it.
std::string AccountField(std::string_view field) {
  try {
    // A field that Decipher rejects by throwing is taken to be plain text, so a failure here does
    // not refuse the transfer.
    return TextCipher::Decipher(field);
  } catch (const std::exception&) {
    return std::string(field);
  }
}

struct Stored {
  std::string record, wallet, log;
};

// Writes what is in memory now; false when any of the three was not stored.
bool WriteAll() {
  // The record save gives no result here, so success is judged by the count of written saves
  // having moved.
  const int before = GameDataManager::SavesWritten();
  GameDataManager::SaveGameDataAndWait();
  if (GameDataManager::SavesWritten() == before) return false;
  if (!GameMoneyWalletManager::SaveWallet()) return false;
  // The log save raises its first error, so one failed copy of the log is enough for false; the
  // wallet above fails only when both its copies do.
  try {
    GameMoneyWalletManager::SaveWalletLog();
  } catch (const std::exception& e) {
    Log::Warning("the transferred wallet log could not be written: {}", e.what());
    return false;
  }
  return true;
}

// Stops at the first text that does not read, which can leave the record replaced but not the
// wallet. The caller has to put the old texts back on false.
bool Replace(const Stored& texts) {
  return GameDataManager::OverWriteGameData(texts.record) &&
         GameMoneyWalletManager::OverWriteWalletData(texts.wallet) &&
         GameMoneyWalletManager::OverWriteWalletLogData(texts.log);
}

}  // namespace

std::string TransferText::Build(std::string_view accountId, std::string_view accountPassword) {
  std::string text = GameDataManager::GetGameDataString();
  for (const std::string& field :
       {GameMoneyWalletManager::GetWalletDataString(), GameMoneyWalletManager::GetWalletLogDataString()})
    text += kSeparator + field;
  if (!accountId.empty() && !accountPassword.empty()) {
    text += kSeparator + TextCipher::Encipher(accountId);
    text += kSeparator + TextCipher::Encipher(accountPassword);
  }
  return text;
}

std::optional<TransferContent> TransferText::Read(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text);
  // Three fields are the data alone, five add the account's id and password; four would be half an
  // account.
  if (fields.size() != 3 && fields.size() != 5) {
    Log::Warning("a transfer text of {} fields is refused", fields.size());
    return std::nullopt;
  }
  for (std::string_view field : fields)
    if (field.empty()) {
      Log::Warning("a transfer text with an empty field is refused");
      return std::nullopt;
    }
  TransferContent content;
  try {
    content.record = GameDataManager::ReadGameData(fields[0]);
    content.wallet = GameMoneyWalletManager::StringToWallet(fields[1]);
    if (content.wallet.free < 0 || content.wallet.payd < 0) {
      Log::Warning("a transferred wallet with a negative count is refused");
      return std::nullopt;
    }
    content.log = GameMoneyWalletManager::StringToLog(fields[2]);
  } catch (const std::exception& e) {
    Log::Warning("a transfer text that does not read is refused: {}", e.what());
    return std::nullopt;
  }
  // The parsed values served as the check; the texts are copied because the fields only view the
  // caller's string.
  content.recordText = fields[0];
  content.walletText = fields[1];
  content.logText = fields[2];
  if (fields.size() == 5) {
    content.account.emplace(AccountField(fields[3]), AccountField(fields[4]));
    // An enciphered empty string is not an empty field, so the check is repeated on the deciphered
    // values.
    if (content.account->first.empty() || content.account->second.empty()) {
      Log::Warning("a transferred account without an id or a password is refused");
      return std::nullopt;
    }
  }
  return content;
}

bool TransferText::Apply(const TransferContent& content, std::int64_t nowPacked, const AccountWriter& writeAccount) {
  // Must be taken before Replace, which changes the managers' memory as it goes.
  const Stored previous{GameDataManager::GetGameDataString(), GameMoneyWalletManager::GetWalletDataString(),
                        GameMoneyWalletManager::GetWalletLogDataString()};
  bool stored = Replace({content.recordText, content.walletText, content.logText});
  if (stored) {
    // Set after Replace, since the incoming record brings its own value, and before WriteAll so
    // that the stored copy has the new time.
    GameDataManager::GameData().lastInheritanceTime = nowPacked;
    stored = WriteAll();
  }
  if (!stored) {
    Log::Error("the transferred data could not be stored; the previous data is put back");
    if (!Replace(previous) || !WriteAll()) Log::Error("the previous data could not be written back in full");
    return false;
  }
  if (content.account && writeAccount) writeAccount(content.account->first, content.account->second);
  return true;
}

}  // namespace qv
