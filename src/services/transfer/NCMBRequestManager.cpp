/*
 * Talks to the cloud store: uploads, finds and marks play data, finds and takes gifts, and sends
 * support data. A transfer needs two numbers, a random code stored in the record and a pass
 * computed from the record's object id. Results reach the caller through callbacks as an
 * NCMBRequestResult, while the store's error text goes only to the log. NCMBDataComplete keeps its
 * object id in the settings until the store confirms the mark, and Start sends a kept one again.
 */
#include "services/transfer/NCMBRequestManager.h"

#include <random>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/Log.h"
#include "platform/services/SqliteDatabase.h"

namespace qv {

using platform::CloudAnswer;
using platform::CloudRecord;
namespace Log = platform::Log;

namespace {

constexpr std::uint32_t kPassModulus = 1'000'000;  // 10^PassLength
// The offset and prime of 32-bit FNV-1a. Other values would change the passes of records already
// uploaded.
constexpr std::uint32_t kFnvOffset = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

// The UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence counts as U+FFFD.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
  std::vector<std::uint16_t> units;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot lead, such as a
    // continuation byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    std::uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next >> 6) == 0x2;
      point = (point << 6) | (next & 0x3Fu);
    }
    if (!valid) {
      units.push_back(0xFFFD);
      // Only one byte is skipped, so the following ones are read afresh: a text ending in the
      // bytes E3 81 gives two U+FFFD.
      ++i;
      continue;
    }
    if (point >= 0x10000) {
      // Beyond 16 bits the point becomes a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
      // give 0xD83D and lower ten bits 0xDE00.
      point -= 0x10000;
      units.push_back(static_cast<std::uint16_t>(0xD800 + (point >> 10)));
      units.push_back(static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF)));
    } else {
      units.push_back(static_cast<std::uint16_t>(point));
    }
    i += static_cast<std::size_t>(length);
  }
  return units;
}

// Only exactly one record counts as found, so callers never have to choose between several. The
// failure test comes first because the value is read only from an answer that is ok.
NCMBRequestResult ResultOfFind(const CloudAnswer<std::vector<CloudRecord>>& answer) {
  if (!answer.ok()) return NCMBRequestResult::Unknown;
  if (answer.value->empty()) return NCMBRequestResult::NoData;
  if (answer.value->size() > 1) return NCMBRequestResult::ToManyData;
  return NCMBRequestResult::Succeeded;
}

// A missing field and one that holds no string both come back empty, which ParseGift, for one,
// refuses.
std::string TextField(const CloudRecord& record, std::string_view key) {
  const auto field = record.fields.find(key);
  if (field == record.fields.end()) return {};
  if (const auto* text = std::get_if<std::string>(&field->second)) return *text;
  return {};
}

// Writes the download flag as 0 each time, so overwriting a record also undoes the 1 set by
// NCMBDataComplete.
platform::CloudFields UploadFields(std::string_view value, const std::string& code) {
  return {{std::string(NCMBRequestManager::PlayDataKey), std::string(value)},
          {std::string(NCMBRequestManager::PassKey), code},
          {std::string(NCMBRequestManager::DownloadFlagKey), std::int64_t{0}}};
}

}  // namespace

std::string_view ToString(NCMBRequestResult result) {
  switch (result) {
    case NCMBRequestResult::Succeeded:
      return "Succeeded";
    case NCMBRequestResult::NoData:
      return "NoData";
    case NCMBRequestResult::ToManyData:
      return "ToManyData";
    case NCMBRequestResult::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

// The remainder has at most six digits, so the padding count cannot go below zero: 1000042 becomes
// 42 and then "000042".
std::string NCMBRequestManager::PassFromNumber(std::uint32_t value) {
  std::string digits = std::to_string(value % kPassModulus);
  return std::string(static_cast<std::size_t>(PassLength) - digits.size(), '0') + digits;
}

std::string NCMBRequestManager::CreatePass() {
  // A code must not follow from the game's seed: it comes from the system's source, drawn without bias.
  std::random_device source;
  constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
  // 2^32 is no multiple of 1,000,000, so draws from 4294000000 up are thrown away. The rest hold
  // each code exactly 4294 times; without this the codes up to 967295 would come slightly more
  // often.
  constexpr std::uint64_t kLimit = kRange - kRange % kPassModulus;
  for (;;) {
    const std::uint64_t draw = source();
    if (draw < kLimit) return PassFromNumber(static_cast<std::uint32_t>(draw % kPassModulus));
  }
}

// Hashes the UTF-16 units, not the bytes, and keeps the first six decimal digits: a hash of
// 3735928559 gives "373592" and one of 4821 gives "004821". The product wraps at 32 bits, as the
// hash requires. The result depends on the id alone, so an overwritten record keeps its pass.
std::string NCMBRequestManager::ObjectIdToPass(std::string_view objectId) {
  std::uint32_t hash = kFnvOffset;
  for (std::uint16_t unit : Utf16Units(objectId)) {
    hash ^= unit;
    hash *= kFnvPrime;
  }
  std::string digits = std::to_string(hash);
  if (digits.size() < static_cast<std::size_t>(PassLength))
    digits.insert(0, static_cast<std::size_t>(PassLength) - digits.size(), '0');
  return digits.substr(0, static_cast<std::size_t>(PassLength));
}

// Made on the first call and saved, so later finds send the same id.
std::string NCMBRequestManager::InstallationId() {
  std::string id =
      VorelStorageManager::LoadOrDefault<std::string>(VorelStorageFilename::Settings_Data, InstallationIdTag, "");
  if (id.empty()) {
    id = platform::RandomToken(16);
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, InstallationIdTag, id);
  }
  return id;
}

void NCMBRequestManager::Start() {
  std::string pending;
  // Settings that cannot be read only cost the retry; the start goes on.
  try {
    pending =
        VorelStorageManager::LoadOrDefault<std::string>(VorelStorageFilename::Settings_Data, PendingCompleteTag, "");
  } catch (const std::exception& e) {
    Log::Warning("the download's mark still to send could not be read: {}", e.what());
  }
  if (!pending.empty()) NCMBDataComplete(pending, [](NCMBRequestResult) {});
}

void NCMBRequestManager::NCMBDataUpload(std::string_view value, UploadCallback callback) {
  const std::string code = CreatePass();
  cloud_->Create(SaveDataClassName, UploadFields(value, code),
                 [callback = std::move(callback), code](const CloudAnswer<CloudRecord>& answer) {
                   if (!answer.ok()) {
                     Log::Warning("the transfer upload failed: {}", answer.error.message);
                     if (callback) callback(NCMBRequestResult::Unknown, "", "");
                     return;
                   }
                   if (callback) callback(NCMBRequestResult::Succeeded, answer.value->objectId, code);
                 });
}

void NCMBRequestManager::NCMBDataOverwrite(std::string_view objectId, std::string_view value,
                                           OverwriteCallback callback) {
  // A new code goes into the record with the data and replaces the one shown before.
  const std::string code = CreatePass();
  cloud_->Save(SaveDataClassName, objectId, UploadFields(value, code),
               [callback = std::move(callback), code](const CloudAnswer<CloudRecord>& answer) {
                 if (!answer.ok()) {
                   Log::Warning("the transfer overwrite failed: {}", answer.error.message);
                   if (callback) callback(NCMBRequestResult::Unknown, "");
                   return;
                 }
                 if (callback) callback(NCMBRequestResult::Succeeded, code);
               });
}

// The one path for both kinds of find. The answer's handling is built before the branch because it
// differs only in the field it reads.
void NCMBRequestManager::Find(bool gift, std::string_view pass, std::string_view pass2, int filterMinutes,
                              FindCallback callback) {
  auto done = [callback = std::move(callback), gift](const CloudAnswer<std::vector<CloudRecord>>& answer) {
    const NCMBRequestResult result = ResultOfFind(answer);
    if (!answer.ok()) Log::Warning("the cloud store's find failed: {}", answer.error.message);
    if (!callback) return;
    if (result != NCMBRequestResult::Succeeded) return callback(result, "", "");
    const CloudRecord& record = answer.value->front();
    callback(result, TextField(record, gift ? GiftDataKey : PlayDataKey), record.objectId);
  };
  if (gift)
    cloud_->DownloadGift(pass, InstallationId(), std::move(done));
  else
    cloud_->DownloadTransfer(pass, pass2, filterMinutes, InstallationId(), std::move(done));
}

void NCMBRequestManager::NCMBDataDownload(std::string_view pass, std::string_view pass2, int filterMinutes,
                                          FindCallback callback) {
  Find(false, pass, pass2, filterMinutes, std::move(callback));
}

void NCMBRequestManager::NCMBGiftDownload(std::string_view pass, FindCallback callback) {
  Find(true, pass, "", 0, std::move(callback));
}

void NCMBRequestManager::NCMBDataComplete(std::string_view objectId, ResultCallback callback) {
  const std::string id(objectId);
  try {
    // Saved before the request goes out, so that the mark is not lost if the game ends before the
    // answer; sending it twice only writes the same 1 again.
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, PendingCompleteTag, id);
  } catch (const std::exception& e) {
    Log::Warning("the download's mark could not be kept for a retry: {}", e.what());
  }
  cloud_->Save(SaveDataClassName, id, {{std::string(DownloadFlagKey), std::int64_t{1}}},
               [callback = std::move(callback), id](const CloudAnswer<CloudRecord>& answer) {
                 if (!answer.ok()) {
                   Log::Warning("the download's mark did not reach the store ({}); it is sent again at the next start",
                                answer.error.message);
                 } else {
                   try {
                     // Another download may have put its own id here in the meantime, so only this
                     // request's id is removed.
                     if (VorelStorageManager::LoadOrDefault<std::string>(VorelStorageFilename::Settings_Data,
                                                                         PendingCompleteTag, "") == id)
                       VorelStorageManager::Remove(VorelStorageFilename::Settings_Data, PendingCompleteTag);
                   } catch (const std::exception& e) {
                     Log::Warning("the download's sent mark could not be forgotten: {}", e.what());
                   }
                 }
                 if (callback) callback(answer.ok() ? NCMBRequestResult::Succeeded : NCMBRequestResult::Unknown);
               });
}

// Unlike NCMBDataComplete this keeps nothing for a retry, so the caller must hand out a gift only
// on Succeeded.
void NCMBRequestManager::NCMBGiftComplete(std::string_view objectId, ResultCallback callback) {
  cloud_->TakeGift(objectId, [callback = std::move(callback)](const CloudAnswer<CloudRecord>& answer) {
    if (!answer.ok()) Log::Warning("the gift could not be taken: {}", answer.error.message);
    if (callback) callback(answer.ok() ? NCMBRequestResult::Succeeded : NCMBRequestResult::Unknown);
  });
}

void NCMBRequestManager::NCMBInquiryDataUpload(std::string_view pass, std::string_view data) {
  NCMBInquiryDataUpload(pass, data, nullptr, nullptr);
}

void NCMBRequestManager::NCMBInquiryDataUpload(std::string_view pass, std::string_view data,
                                               std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  platform::CloudFields fields{{std::string(PlayDataKey), std::string(data)},
                               {std::string(PassKey), std::string(pass)}};
  // The exception fields are left out when there is no exception, as with the shorter overload, so
  // their presence alone says that one was passed.
  if (exceptionMain) fields[std::string(ExceptionMainKey)] = ErrorText(exceptionMain);
  if (exceptionBackup) fields[std::string(ExceptionBackupKey)] = ErrorText(exceptionBackup);
  // No callback reaches the caller, so a failure shows only in the log.
  cloud_->Create(InquiryDataClassName, std::move(fields), [](const CloudAnswer<CloudRecord>& answer) {
    if (!answer.ok()) Log::Warning("the support data could not be uploaded: {}", answer.error.message);
  });
}

}  // namespace qv
