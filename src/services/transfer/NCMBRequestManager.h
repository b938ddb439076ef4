#pragma once
// The calls to the cloud data store: a service singleton on the persistent object.
//
// It owns the record formats: the transfer records ("SaveData": the player's data under a 6-digit code, found
// again with the code and the pass made from the record's object id), the gifts ("Gift": a reward under a code,
// taken once) and the support uploads ("InquiryData"). Every find carries this installation's id (made once and
// kept in the settings store), by which the store limits failed finds. Callbacks run on the main thread, on a
// later frame.
//
// A download is marked complete only once its data is applied and saved; the record's id waits in the settings
// store until the store confirmed the mark, and a mark that failed is sent again at the next start.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/extensions/SceneSingleton.h"
#include "platform/services/CloudStore.h"

namespace qv {

enum class NCMBRequestResult : int { Succeeded = 0, NoData = 1, ToManyData = 2, Unknown = 3 };

std::string_view ToString(NCMBRequestResult result);

class NCMBRequestManager : public SceneSingleton<NCMBRequestManager> {
 public:
  static constexpr std::string_view SaveDataClassName = "SaveData";
  static constexpr std::string_view GiftClassName = "Gift";
  static constexpr std::string_view InquiryDataClassName = "InquiryData";
  static constexpr std::string_view PlayDataKey = "playData";
  static constexpr std::string_view PassKey = "pass";
  static constexpr std::string_view DownloadFlagKey = "downloadFlag";
  static constexpr std::string_view GiftDataKey = "giftData";
  static constexpr std::string_view ExceptionMainKey = "exceptionMain";
  static constexpr std::string_view ExceptionBackupKey = "exceptionBackup";
  static constexpr int PassLength = 6;
  // Settings-store tags: this installation's id, and the downloaded record whose mark is still to be sent.
  static constexpr std::string_view InstallationIdTag = "NCMBInstallationId";
  static constexpr std::string_view PendingCompleteTag = "NCMBPendingComplete";

  using UploadCallback = std::function<void(NCMBRequestResult, const std::string& objectId, const std::string& code)>;
  using OverwriteCallback = std::function<void(NCMBRequestResult, const std::string& code)>;
  using FindCallback = std::function<void(NCMBRequestResult, const std::string& text, const std::string& objectId)>;
  using ResultCallback = std::function<void(NCMBRequestResult)>;

  // The store the calls go to (the shared stand-in unless set).
  void SetCloudStore(platform::CloudStore& cloud) { cloud_ = &cloud; }

  void Awake() override { CheckInstance(); }
  // Sends a download's mark that did not reach the store last time.
  void Start() override;

  // A new code: a uniform random number below 10^PassLength from the system's source, as PassLength digits.
  static std::string CreatePass();
  // The code for the number `value` (below 10^PassLength): "000042" for 42.
  static std::string PassFromNumber(std::uint32_t value);
  // The pass of a record: the 32-bit FNV-1a hash of the object id's UTF-16 code units, in decimal with zeros in
  // front to at least PassLength digits, of which the first PassLength.
  static std::string ObjectIdToPass(std::string_view objectId);

  void NCMBDataUpload(std::string_view value, UploadCallback callback);
  void NCMBDataOverwrite(std::string_view objectId, std::string_view value, OverwriteCallback callback);
  // The record under `pass` whose own pass is `pass2`, uploaded at most `filterMinutes` ago (the store checks).
  void NCMBDataDownload(std::string_view pass, std::string_view pass2, int filterMinutes, FindCallback callback);
  // Marks a downloaded record taken. The id is kept until the store confirms, and sent again at the next start.
  void NCMBDataComplete(std::string_view objectId, ResultCallback callback);
  void NCMBGiftDownload(std::string_view pass, FindCallback callback);
  // Takes the gift: Succeeded for the one caller that took it, Unknown for every other.
  void NCMBGiftComplete(std::string_view objectId, ResultCallback callback);

  void NCMBInquiryDataUpload(std::string_view pass, std::string_view data);
  // The same with the errors of a failed save; an absent error leaves its key out.
  void NCMBInquiryDataUpload(std::string_view pass, std::string_view data, std::exception_ptr exceptionMain,
                             std::exception_ptr exceptionBackup);

  // This installation's id, made on first use.
  static std::string InstallationId();

 private:
  void Find(bool gift, std::string_view pass, std::string_view pass2, int filterMinutes, FindCallback callback);

  platform::CloudStore* cloud_ = &platform::CloudStore::Shared();
};

}  // namespace qv
