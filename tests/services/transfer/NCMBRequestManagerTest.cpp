#include <gtest/gtest.h>

#include <stdexcept>

#include "core/StorageFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/CloudStore.h"
#include "services/transfer/NCMBRequestManager.h"

using namespace qv;
using namespace qv::platform;

using InquiryUpload = StorageFixture;

TEST_F(InquiryUpload, StoresThePlayersDataUnderTheInquiryIdWithTheErrorsGiven) {
  Engine engine;
  LocalCloudStore cloud;
  auto* manager = GameObject::Create("Services")->AddComponent<NCMBRequestManager>();
  manager->SetCloudStore(cloud);
  manager->NCMBInquiryDataUpload("Q-1", "player data");
  manager->NCMBInquiryDataUpload("Q-2", "more data", std::make_exception_ptr(std::runtime_error("disk full")), nullptr);
  cloud.Pump();

  std::vector<CloudRecord> records;
  cloud.Query("InquiryData", {}, [&](const CloudAnswer<std::vector<CloudRecord>>& a) { records = *a.value; });
  cloud.Pump();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields, (CloudFields{{"pass", std::string("Q-1")}, {"playData", std::string("player data")}}));
  EXPECT_EQ(records[1].fields, (CloudFields{{"exceptionMain", std::string("disk full")},
                                            {"pass", std::string("Q-2")},
                                            {"playData", std::string("more data")}}));

  cloud.Script().Push("Create", ScriptedAnswer::Failure("offline"));
  LogCapture log;
  manager->NCMBInquiryDataUpload("Q-3", "data");
  cloud.Pump();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the support data could not be uploaded: offline"));
}
