/*
 * Runs the cloud requests for support data, transfers and gifts against a local store, without the
 * dialog. A request is answered when the store is pumped, so each test sends it, pumps, and then
 * looks at what the callback received or at the record on the server. Scripted failures are queued
 * under the name of a store operation before the request that should meet them. The download flag
 * links the transfer and gift steps: it is 0 on a fresh record and becomes 1 when the take is
 * completed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/StorageFixture.h"
#include "core/save/VorelStorageManager.h"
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
  // The message of the first exception becomes the field exceptionMain. The null second one adds
  // no field, as the exact comparison further down shows.
  manager->NCMBInquiryDataUpload("Q-2", "more data", std::make_exception_ptr(std::runtime_error("disk full")), nullptr);
  cloud.Pump();

  std::vector<CloudRecord> records;
  // The query is answered by a pump too, so records is still empty right after this call.
  cloud.Query("InquiryData", {}, [&](const CloudAnswer<std::vector<CloudRecord>>& a) { records = *a.value; });
  cloud.Pump();
  ASSERT_EQ(records.size(), 2u);
  // The inquiry id is stored under "pass". Comparing the whole field map also proves that an
  // upload without errors carries no exception field.
  EXPECT_EQ(records[0].fields, (CloudFields{{"pass", std::string("Q-1")}, {"playData", std::string("player data")}}));
  EXPECT_EQ(records[1].fields, (CloudFields{{"exceptionMain", std::string("disk full")},
                                            {"pass", std::string("Q-2")},
                                            {"playData", std::string("more data")}}));

  cloud.Script().Push("Create", ScriptedAnswer::Failure("offline"));
  LogCapture log;
  // No callback is passed here, so the failure is looked for in the log. The capture has to exist
  // before the call.
  manager->NCMBInquiryDataUpload("Q-3", "data");
  cloud.Pump();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the support data could not be uploaded: offline"));
}

// ---- Codes, passes and the calls of the transfer and the gifts ----

namespace {

// Turns the callback requests into plain calls: a helper sends the request, pumps the store and
// returns what the callback was given. The callbacks write to locals by reference, so they have to
// run before the helper returns.
class TransferCalls : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    cloud.SetPassOfObjectId([](std::string_view id) { return NCMBRequestManager::ObjectIdToPass(id); });
    manager = GameObject::Create("Services")->AddComponent<NCMBRequestManager>();
    manager->SetCloudStore(cloud);
  }
  void Pump() {
    // More than one round, to leave room for a request whose answer sends another one.
    for (int i = 0; i < 3; ++i) cloud.Pump();
  }
  struct Found {
    NCMBRequestResult result;
    std::string text, objectId;
  };
  Found Download(const std::string& code, const std::string& pass) {
    // The dashes stay if the callback never runs, which can then be told apart from an answer with
    // empty texts.
    Found found{NCMBRequestResult::Unknown, "-", "-"};
    manager->NCMBDataDownload(code, pass, 60, [&](NCMBRequestResult r, const std::string& t, const std::string& id) {
      found = {r, t, id};
    });
    Pump();
    return found;
  }
  Found Gift(const std::string& code) {
    Found found{NCMBRequestResult::Unknown, "-", "-"};
    manager->NCMBGiftDownload(code, [&](NCMBRequestResult r, const std::string& t, const std::string& id) {
      found = {r, t, id};
    });
    Pump();
    return found;
  }
  NCMBRequestResult Complete(const std::string& objectId, bool gift) {
    // No test expects NoData from a completion, so a callback that never ran cannot pass for an
    // answer.
    NCMBRequestResult result = NCMBRequestResult::NoData;
    auto done = [&](NCMBRequestResult r) { result = r; };
    if (gift)
      manager->NCMBGiftComplete(objectId, done);
    else
      manager->NCMBDataComplete(objectId, done);
    Pump();
    return result;
  }
  std::int64_t Flag(std::string_view className, const std::string& objectId) {
    return std::get<std::int64_t>(cloud.ServerRecord(className, objectId)->fields.at("downloadFlag"));
  }
  // The object id of a transfer whose completion still has to reach the store, or an empty text
  // when none is waiting.
  std::string PendingComplete() {
    return VorelStorageManager::LoadOrDefault<std::string>(VorelStorageFilename::Settings_Data,
                                                           NCMBRequestManager::PendingCompleteTag, "");
  }

  Engine engine;
  LocalCloudStore cloud;
  // Belongs to its game object. A test that destroys that object has to set this pointer again
  // before using the helpers.
  NCMBRequestManager* manager = nullptr;
};

}  // namespace

// The pass is the first six decimal digits of the 32-bit hash. An empty id leaves the hash at its
// start value 2166136261, which gives 216613; "a" hashes to 3826002220, which gives 382600.
TEST(TransferPasses, CodesArePaddedAndPassesFollowTheObjectId) {
  for (auto [number, code] : std::vector<std::pair<std::uint32_t, std::string>>{
           {0, "000000"}, {42, "000042"}, {99999, "099999"}, {999999, "999999"}})
    EXPECT_EQ(NCMBRequestManager::PassFromNumber(number), code) << number;
  // The codes are not predictable, so fifty of them are checked for their form only: six
  // characters, all of them digits.
  for (int i = 0; i < 50; ++i) {
    const std::string code = NCMBRequestManager::CreatePass();
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
  }
  // FNV-1a over UTF-16 code units; every installation and the store's server side compute the same.
  for (auto [id, pass] : std::vector<std::pair<std::string, std::string>>{
           {"", "216613"},
           {"a", "382600"},
           {"0123456789abcdef", "227725"},
           {"bj5i", "063043"},  // a hash of five digits gets a zero in front
           {"h\xC3\xA9llo", "405836"},
           {"\xF0\x9F\x98\x80", "340903"}})  // a surrogate pair: two code units
    EXPECT_EQ(NCMBRequestManager::ObjectIdToPass(id), pass) << id;
}

TEST_F(TransferCalls, AnUploadIsFoundByItsCodeAndPassAndOverwrittenWithANewCode) {
  std::string objectId, code;
  manager->NCMBDataUpload("data-1", [&](NCMBRequestResult r, const std::string& id, const std::string& c) {
    EXPECT_EQ(r, NCMBRequestResult::Succeeded);
    objectId = id;
    code = c;
  });
  Pump();
  ASSERT_FALSE(objectId.empty());
  const std::string pass = NCMBRequestManager::ObjectIdToPass(objectId);
  const Found found = Download(code, pass);
  EXPECT_EQ(found.result, NCMBRequestResult::Succeeded);
  EXPECT_EQ(found.text, "data-1");
  EXPECT_EQ(found.objectId, objectId);
  // The right code with a wrong pass finds nothing. The real pass could happen to be 000000, and
  // then 000001 serves as the wrong one.
  EXPECT_EQ(Download(code, pass == "000000" ? "000001" : "000000").result, NCMBRequestResult::NoData);

  std::string newCode;
  manager->NCMBDataOverwrite(objectId, "data-2", [&](NCMBRequestResult r, const std::string& c) {
    EXPECT_EQ(r, NCMBRequestResult::Succeeded);
    newCode = c;
  });
  Pump();
  ASSERT_EQ(newCode.size(), 6u);
  // The new code may by chance equal the old one. The old code would then rightly find the record,
  // so the check is left out.
  if (newCode != code) {
    EXPECT_EQ(Download(code, pass).result, NCMBRequestResult::NoData);
  }
  // The overwritten record keeps its object id, and therefore the old pass still fits the new
  // code.
  EXPECT_EQ(Download(newCode, pass).text, "data-2");

  cloud.Script().Push("Save", ScriptedAnswer::Failure("offline"));
  NCMBRequestResult failed = NCMBRequestResult::Succeeded;
  manager->NCMBDataOverwrite(objectId, "data-3", [&](NCMBRequestResult r, const std::string&) { failed = r; });
  Pump();
  // A failing store gives Unknown. NoData is kept for a store that answered but found no match.
  EXPECT_EQ(failed, NCMBRequestResult::Unknown);
  cloud.Script().Push("DownloadTransfer", ScriptedAnswer::Failure("offline"));
  EXPECT_EQ(Download(newCode, pass).result, NCMBRequestResult::Unknown);
}

TEST_F(TransferCalls, TwoRecordsUnderOneCodeAreTooMany) {
  std::vector<std::string> ids;
  for (int i = 0; i < 2; ++i)
    manager->NCMBDataUpload("d",
                            [&](NCMBRequestResult, const std::string& id, const std::string&) { ids.push_back(id); });
  Pump();
  ASSERT_EQ(ids.size(), 2u);
  for (const auto& id : ids) {
    // The codes come from the manager, so a clash has to be made by hand: both records get the
    // same code and the same flag on the server.
    cloud.ServerSetField("SaveData", id, "pass", std::string("424242"));
    cloud.ServerSetField("SaveData", id, "downloadFlag", std::int64_t{-2});
  }
  EXPECT_EQ(Download("424242", "anything").result, NCMBRequestResult::ToManyData);
}

TEST_F(TransferCalls, AFailedCompleteIsSentAgainAtTheNextStart) {
  std::string objectId;
  manager->NCMBDataUpload("d", [&](NCMBRequestResult, const std::string& id, const std::string&) { objectId = id; });
  Pump();
  cloud.Script().Push("Save", ScriptedAnswer::Failure("offline"));
  EXPECT_EQ(Complete(objectId, false), NCMBRequestResult::Unknown);
  EXPECT_EQ(Flag("SaveData", objectId), 0);
  // The failed save left the server's flag at 0, so the id is kept in the settings as a mark still
  // owed. It is stored outside the manager and outlives it.
  EXPECT_EQ(PendingComplete(), objectId);

  // The next start: a new persistent object sends the mark again.
  DestroyImmediate(&manager->gameObject());
  manager = GameObject::Create("Services")->AddComponent<NCMBRequestManager>();
  manager->SetCloudStore(cloud);
  // This frame lets the new manager start and send the pending mark. The store is set before it,
  // since the mark goes there.
  PlayerLoop::StepFrame(1.0 / 60);
  Pump();
  EXPECT_EQ(Flag("SaveData", objectId), 1);
  // Cleared once the store has taken the mark; otherwise it would still be waiting at later
  // starts.
  EXPECT_EQ(PendingComplete(), "");
}

TEST_F(TransferCalls, AGiftIsTakenOnce) {
  const std::string gift = cloud.ServerCreateGift("PR100", "7_100");
  const Found found = Gift("PR100");
  EXPECT_EQ(found.result, NCMBRequestResult::Succeeded);
  // The content comes back just as it was stored. Splitting it into category and value is left to
  // ParseGift.
  EXPECT_EQ(found.text, "7_100");
  EXPECT_EQ(found.objectId, gift);
  EXPECT_EQ(Complete(gift, true), NCMBRequestResult::Succeeded);
  EXPECT_EQ(Flag("Gift", gift), 1);
  // A gift whose flag is already 1 cannot be completed again, so of two attempts on one gift only
  // the first succeeds.
  EXPECT_EQ(Complete(gift, true), NCMBRequestResult::Unknown);
  EXPECT_EQ(Flag("Gift", gift), 1);
  EXPECT_EQ(Gift("PR100").result, NCMBRequestResult::NoData);
  // Finds carry this installation's id, made once.
  EXPECT_EQ(NCMBRequestManager::InstallationId(), NCMBRequestManager::InstallationId());
  EXPECT_EQ(NCMBRequestManager::InstallationId().size(), 32u);
}
