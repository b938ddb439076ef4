#include "services/transfer/NCMBRequestManager.h"

#include "core/save/GameDataManager.h"
#include "platform/io/Log.h"

namespace qv {

void NCMBRequestManager::NCMBInquiryDataUpload(std::string_view pass, std::string_view data) {
  NCMBInquiryDataUpload(pass, data, nullptr, nullptr);
}

void NCMBRequestManager::NCMBInquiryDataUpload(std::string_view pass, std::string_view data,
                                               std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  platform::CloudFields fields{{std::string(PlayDataKey), std::string(data)},
                               {std::string(PassKey), std::string(pass)}};
  if (exceptionMain) fields[std::string(ExceptionMainKey)] = ErrorText(exceptionMain);
  if (exceptionBackup) fields[std::string(ExceptionBackupKey)] = ErrorText(exceptionBackup);
  cloud_->Create(InquiryDataClassName, std::move(fields),
                 [](const platform::CloudAnswer<platform::CloudRecord>& answer) {
                   if (!answer.ok())
                     platform::Log::Warning("the support data could not be uploaded: {}", answer.error.message);
                 });
}

}  // namespace qv
