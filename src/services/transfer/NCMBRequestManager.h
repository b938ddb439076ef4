#pragma once
// The calls to the cloud data store: a service singleton on the persistent object.
//
// So far it holds the support uploads: an "InquiryData" record with the player's data under the inquiry id,
// and, after a failed save, the texts of the two errors. No result reaches the caller; a failure is logged.

#include <exception>
#include <string>
#include <string_view>

#include "core/extensions/SceneSingleton.h"
#include "platform/services/CloudStore.h"

namespace qv {

class NCMBRequestManager : public SceneSingleton<NCMBRequestManager> {
 public:
  static constexpr std::string_view InquiryDataClassName = "InquiryData";
  static constexpr std::string_view PlayDataKey = "playData";
  static constexpr std::string_view PassKey = "pass";
  static constexpr std::string_view ExceptionMainKey = "exceptionMain";
  static constexpr std::string_view ExceptionBackupKey = "exceptionBackup";

  // The store the calls go to (the shared stand-in unless set).
  void SetCloudStore(platform::CloudStore& cloud) { cloud_ = &cloud; }

  void Awake() override { CheckInstance(); }

  void NCMBInquiryDataUpload(std::string_view pass, std::string_view data);
  // The same with the errors of a failed save; an absent error leaves its key out.
  void NCMBInquiryDataUpload(std::string_view pass, std::string_view data, std::exception_ptr exceptionMain,
                             std::exception_ptr exceptionBackup);

 private:
  platform::CloudStore* cloud_ = &platform::CloudStore::Shared();
};

}  // namespace qv
