#include <gtest/gtest.h>

#include "platform/io/FileIO.h"
#include "platform/services/CloudStore.h"
#include "platform/services/ServiceFixture.h"

using namespace qv::platform;

namespace {

constexpr std::int64_t kMinute = 60 * 1000;

class LocalCloudStoreTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    cloud.SetClock([this] { return now; });
    cloud.SetPassOfObjectId([](std::string_view id) { return "p-" + std::string(id); });
  }
  template <class T>
  CloudAnswer<T> Wait(std::function<void(CloudStore::Callback<T>)> call) {
    std::optional<CloudAnswer<T>> answer;
    call([&](const CloudAnswer<T>& a) { answer = a; });
    for (int i = 0; i < 5 && !answer; ++i) cloud.Pump();
    EXPECT_TRUE(answer) << "no answer";
    return answer.value_or(CloudAnswer<T>{});
  }
  CloudRecord Upload(const std::string& code, std::int64_t flag) {
    return *Wait<CloudRecord>([&](auto cb) {
              cloud.Create("SaveData",
                           {{"playData", std::string("data " + code)}, {"pass", code}, {"downloadFlag", flag}}, cb);
            }).value;
  }
  std::vector<CloudRecord> Download(const std::string& code, const std::string& pass) {
    auto answer =
        Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.DownloadTransfer("SaveData", code, pass, 60, cb); });
    return answer.value.value_or(std::vector<CloudRecord>{});
  }
  std::int64_t now = 1'700'000'000'000;
  LocalCloudStore cloud;
};

}  // namespace

TEST_F(LocalCloudStoreTest, RecordsAreCreatedQueriedSavedAndIncremented) {
  CloudRecord gift =
      *Wait<CloudRecord>([&](auto cb) {
         cloud.Create(
             "Gift",
             {{"pass", std::string("PR123")}, {"downloadFlag", std::int64_t{0}}, {"giftData", std::string("3_100")}},
             cb);
       }).value;
  EXPECT_FALSE(gift.objectId.empty());
  EXPECT_EQ(gift.updateDate, now);
  auto found = Wait<std::vector<CloudRecord>>([&](auto cb) {
    cloud.Query(
        "Gift",
        {{"pass", CloudCompare::Equal, std::string("PR123")}, {"downloadFlag", CloudCompare::Equal, std::int64_t{0}}},
        cb);
  });
  ASSERT_EQ(found.value->size(), 1u);
  EXPECT_EQ(std::get<std::string>(found.value->at(0).fields.at("giftData")), "3_100");

  now += kMinute;
  auto taken = Wait<CloudRecord>([&](auto cb) { cloud.Increment("Gift", gift.objectId, "downloadFlag", 1, cb); });
  EXPECT_EQ(std::get<std::int64_t>(taken.value->fields.at("downloadFlag")), 1);
  EXPECT_EQ(taken.value->updateDate, now);
  auto none = Wait<std::vector<CloudRecord>>([&](auto cb) {
    cloud.Query("Gift", {{"downloadFlag", CloudCompare::LessOrEqual, std::int64_t{0}}}, cb);
  });
  EXPECT_TRUE(none.value->empty());

  auto saved = Wait<CloudRecord>([&](auto cb) {
    cloud.Save("Gift", gift.objectId, {{"giftData", std::string("1_5")}}, cb);
  });
  EXPECT_EQ(std::get<std::string>(saved.value->fields.at("giftData")), "1_5");
  EXPECT_EQ(std::get<std::string>(saved.value->fields.at("pass")), "PR123");  // other fields stay
  EXPECT_EQ(Wait<CloudRecord>([&](auto cb) { cloud.Save("Gift", "missing", {}, cb); }).error.kind,
            CloudErrorKind::NotFound);

  // A field name or value is data, never SQL.
  auto odd = Wait<std::vector<CloudRecord>>([&](auto cb) {
    cloud.Query("Gift", {{"pass' OR '1'='1", CloudCompare::Equal, std::string("x' OR '1'='1")}}, cb);
  });
  EXPECT_TRUE(odd.value->empty());
}

TEST_F(LocalCloudStoreTest, TheTransferDownloadChecksPassFlagAndAgeOnTheServer) {
  const CloudRecord fresh = Upload("111111", 0);
  EXPECT_EQ(Download("111111", "p-" + fresh.objectId).size(), 1u);
  EXPECT_TRUE(Download("111111", "wrong").empty());
  now += 61 * kMinute;
  EXPECT_TRUE(Download("111111", "p-" + fresh.objectId).empty());  // too old

  const CloudRecord operatorOpen = Upload("222222", -1);
  EXPECT_EQ(Download("222222", "p-" + operatorOpen.objectId).size(), 1u);  // any age, right pass
  EXPECT_TRUE(Download("222222", "wrong").empty());
  Upload("333333", -2);
  EXPECT_EQ(Download("333333", "anything").size(), 1u);
  const CloudRecord taken = Upload("444444", 1);
  EXPECT_TRUE(Download("444444", "p-" + taken.objectId).empty());  // already downloaded
}

TEST_F(LocalCloudStoreTest, ACodeIsRefusedAfterTooManyWrongPassesForAnHour) {
  const CloudRecord record = Upload("555555", -1);
  for (int i = 0; i < LocalCloudStore::MaxWrongPasses; ++i) EXPECT_TRUE(Download("555555", "guess").empty());
  auto refused = Wait<std::vector<CloudRecord>>(
      [&](auto cb) { cloud.DownloadTransfer("SaveData", "555555", "p-" + record.objectId, 60, cb); });
  EXPECT_EQ(refused.error.kind, CloudErrorKind::Refused);
  now += 61 * kMinute;
  EXPECT_EQ(Download("555555", "p-" + record.objectId).size(), 1u);
}

TEST_F(LocalCloudStoreTest, AServerFileIsSharedBetweenDataFoldersAndFilesAreServedByName) {
  cloud.SetServerFile(folder / "server" / "cloud.sqlite");
  const CloudRecord record = Upload("666666", -2);
  LocalCloudStore otherDevice;
  otherDevice.SetServerFile(folder / "server" / "cloud.sqlite");
  EXPECT_TRUE(otherDevice.ServerRecord("SaveData", record.objectId));

  std::filesystem::create_directories(folder / "server" / LocalCloudStore::FilesFolderName);
  WriteFileAtomically(folder / "server" / LocalCloudStore::FilesFolderName / "notice.txt", "hello");
  EXPECT_EQ(*Wait<std::string>([&](auto cb) { cloud.FetchFile("notice.txt", cb); }).value, "hello");
  EXPECT_EQ(Wait<std::string>([&](auto cb) { cloud.FetchFile("../cloud.sqlite", cb); }).error.kind,
            CloudErrorKind::BadRequest);
  cloud.Script().Push("FetchFile", ScriptedAnswer::Failure("offline"));
  EXPECT_EQ(Wait<std::string>([&](auto cb) { cloud.FetchFile("notice.txt", cb); }).error.kind,
            CloudErrorKind::Unreachable);
}
