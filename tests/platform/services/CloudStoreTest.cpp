/*
 * Drives the local cloud store both as the game and as the server's operator, and checks what it
 * hands out, refuses and counts. The game's calls answer through a callback while the store is
 * pumped, and Wait turns that into a plain return value. The calls beginning with Server act on
 * records directly, so they can prepare or inspect what the game itself may not touch. Time is the
 * fixture's now, which tests push forward to age a record or let a refusal run out. The last two
 * tests point several stores at one server file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "platform/io/FileIO.h"
#include "platform/services/CloudStore.h"
#include "platform/services/ServiceFixture.h"

using namespace qv::platform;

namespace {

// In milliseconds, the unit of now and of the records' update dates.
constexpr std::int64_t kMinute = 60 * 1000;

class LocalCloudStoreTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The clock reads the member at each call, so adding to now takes effect on the store's next
    // look at the time.
    cloud.SetClock([this] { return now; });
    // Makes the pass predictable from the record's id: an id of "x7" has the pass "p-x7". Tests
    // build the right pass this way.
    cloud.SetPassOfObjectId([](std::string_view id) { return "p-" + std::string(id); });
  }
  // Starts the request, then pumps until the callback has filled answer, at most five times. If
  // nothing comes, the test is marked as failed and a default answer is returned, so the caller
  // can still go on. T must be named at each call, since it cannot be deduced from a lambda.
  template <class T>
  CloudAnswer<T> Wait(std::function<void(CloudStore::Callback<T>)> call) {
    std::optional<CloudAnswer<T>> answer;
    call([&](const CloudAnswer<T>& a) { answer = a; });
    for (int i = 0; i < 5 && !answer; ++i) cloud.Pump();
    EXPECT_TRUE(answer) << "no answer";
    return answer.value_or(CloudAnswer<T>{});
  }
  // An upload as the game makes it (flag 0), then the operator's flag when it is another.
  CloudRecord Upload(const std::string& code, std::int64_t flag) {
    CloudRecord record =
        *Wait<CloudRecord>([&](auto cb) {
           cloud.Create("SaveData",
                        {{"playData", std::string("data " + code)}, {"pass", code}, {"downloadFlag", std::int64_t{0}}},
                        cb);
         }).value;
    // Set from the server's side because the game's own Create is refused for a record that starts
    // with an open flag such as -1.
    if (flag != 0) cloud.ServerSetField("SaveData", record.objectId, "downloadFlag", flag);
    return record;
  }
  // The 60 is the age in minutes up to which an ordinary upload is handed out. Failed finds are
  // counted per installation, so tests that make many of them pass a name of their own instead of
  // the default.
  CloudAnswer<std::vector<CloudRecord>> Find(const std::string& code, const std::string& pass,
                                             const std::string& installation = "device-A") {
    return Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.DownloadTransfer(code, pass, 60, installation, cb); });
  }
  // Drops the error: a refusal and a search without a match both come out as an empty list. Where
  // the difference matters, use Find.
  std::vector<CloudRecord> Download(const std::string& code, const std::string& pass) {
    return Find(code, pass).value.value_or(std::vector<CloudRecord>{});
  }
  std::int64_t now = 1'700'000'000'000;
  LocalCloudStore cloud;
};

}  // namespace

TEST_F(LocalCloudStoreTest, RecordsAreCreatedQueriedSavedAndIncremented) {
  CloudRecord gift =
      *Wait<CloudRecord>([&](auto cb) {
         cloud.Create(
             "Coupon",
             {{"pass", std::string("PR123")}, {"downloadFlag", std::int64_t{0}}, {"giftData", std::string("3_100")}},
             cb);
       }).value;
  EXPECT_FALSE(gift.objectId.empty());
  EXPECT_EQ(gift.updateDate, now);
  auto found = Wait<std::vector<CloudRecord>>([&](auto cb) {
    cloud.Query(
        "Coupon",
        {{"pass", CloudCompare::Equal, std::string("PR123")}, {"downloadFlag", CloudCompare::Equal, std::int64_t{0}}},
        cb);
  });
  ASSERT_EQ(found.value->size(), 1u);
  EXPECT_EQ(std::get<std::string>(found.value->at(0).fields.at("giftData")), "3_100");

  // Moves the clock so that the new update date can be told from the one set at creation.
  now += kMinute;
  // The answer carries the record as it stands after the change, 0 + 1 = 1, so no second query is
  // needed.
  auto taken = Wait<CloudRecord>([&](auto cb) { cloud.Increment("Coupon", gift.objectId, "downloadFlag", 1, cb); });
  EXPECT_EQ(std::get<std::int64_t>(taken.value->fields.at("downloadFlag")), 1);
  EXPECT_EQ(taken.value->updateDate, now);
  auto none = Wait<std::vector<CloudRecord>>([&](auto cb) {
    // The flag is 1 by now and 1 <= 0 does not hold, so the only coupon drops out.
    cloud.Query("Coupon", {{"downloadFlag", CloudCompare::LessOrEqual, std::int64_t{0}}}, cb);
  });
  EXPECT_TRUE(none.value->empty());

  auto saved = Wait<CloudRecord>([&](auto cb) {
    cloud.Save("Coupon", gift.objectId, {{"giftData", std::string("1_5")}}, cb);
  });
  EXPECT_EQ(std::get<std::string>(saved.value->fields.at("giftData")), "1_5");
  EXPECT_EQ(std::get<std::string>(saved.value->fields.at("pass")), "PR123");  // other fields stay
  // Saving to an id that does not exist is an error and does not create a record.
  EXPECT_EQ(Wait<CloudRecord>([&](auto cb) { cloud.Save("Coupon", "missing", {}, cb); }).error.kind,
            CloudErrorKind::NotFound);

  // A field name or value is data, never SQL.
  auto odd = Wait<std::vector<CloudRecord>>([&](auto cb) {
    // Were either text pasted into the statement, '1'='1' would hold for every row and the coupon
    // would come back. An empty result shows that both were taken as plain values.
    cloud.Query("Coupon", {{"pass' OR '1'='1", CloudCompare::Equal, std::string("x' OR '1'='1")}}, cb);
  });
  EXPECT_TRUE(odd.value->empty());
}

TEST_F(LocalCloudStoreTest, TheTransferDownloadChecksPassFlagAndAgeOnTheServer) {
  // One upload and one attempt to fetch it: the record's flag, whether the pass is right, the
  // record's age at the attempt, and whether it should be found.
  struct Case {
    std::int64_t flag;
    bool rightPass;
    int ageMinutes;
    bool found;
  };
  const Case cases[] = {
      {-2, false, 600, true},                       // the operator's open record: any pass, any age
      {-1, true, 600, true},                        // the operator's record: the right pass at any age
      {-1, false, 0, false},  {0, true, 60, true},  // an upload is good for 60 minutes
      {0, true, 61, false},   {0, false, 0, false}, {1, true, 0, false},  // already downloaded
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " right pass " << c.rightPass << " age " << c.ageMinutes);
    // A new code for every case keeps the records of earlier cases out of the result and gives
    // each code its own count of wrong passes.
    const std::string code = std::to_string(100000 + n++);
    const CloudRecord record = Upload(code, c.flag);
    // now keeps growing over the loop, but each record is uploaded just before this line, so its
    // age is exactly ageMinutes.
    now += c.ageMinutes * kMinute;
    // The installation differs per case too, so the wrong passes in the table do not add up to a
    // refusal.
    auto found = Find(code, c.rightPass ? "p-" + record.objectId : "000000", "device-" + code);
    // A wrong pass or an expired upload is a successful answer with an empty list, not an error.
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value->size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_EQ(std::get<std::string>(found.value->at(0).fields.at("playData")), "data " + code);
    }
  }
  // Two records under one code are both handed out; the caller refuses them as too many.
  Upload("777777", -2);
  Upload("777777", -2);
  EXPECT_EQ(Download("777777", "x").size(), 2u);
}

TEST_F(LocalCloudStoreTest, ACodeIsRefusedAfterTooManyWrongPassesForAnHour) {
  // Flag -1 lets the right pass work at any age. The record is therefore still available after the
  // hour below, and the refusal is all that stands in the way.
  const CloudRecord record = Upload("555555", -1);
  // Every guess comes from a different device, so it is the code's own count that fills up, not
  // that of an installation.
  for (int i = 0; i < LocalCloudStore::MaxWrongPasses; ++i)
    EXPECT_TRUE(Find("555555", "guess", "device-" + std::to_string(i)).value->empty());
  // The sixth try is refused, whoever asks and even with the right pass.
  EXPECT_EQ(Find("555555", "p-" + record.objectId, "device-new").error.kind, CloudErrorKind::Refused);
  // One minute past the hour, after which the right pass works again.
  now += 61 * kMinute;
  EXPECT_EQ(Download("555555", "p-" + record.objectId).size(), 1u);
}

TEST_F(LocalCloudStoreTest, AnInstallationIsRefusedAfterTooManyFailedFinds) {
  const CloudRecord record = Upload("123456", -1);
  // A gift that really exists, so the refusal further down comes from the failed finds and not
  // from a wrong code.
  const std::string gift = cloud.ServerCreateGift("PR777", "7_100");
  // Codes tried one after another from one installation: transfer codes and gift codes count together.
  for (int i = 0; i < LocalCloudStore::MaxFailedFindsPerInstallation; ++i) {
    // The codes are all different, so none reaches its own limit. Even rounds try a transfer code
    // and odd ones a gift code, and the limit is reached only if both kinds go into the same
    // count.
    if (i % 2 == 0) {
      EXPECT_TRUE(Find(std::to_string(200000 + i), "000000", "guesser").value->empty());
    } else {
      EXPECT_TRUE(Wait<std::vector<CloudRecord>>([&](auto cb) {
                    cloud.DownloadGift("PR" + std::to_string(i), "guesser", cb);
                  }).value->empty());
    }
  }
  EXPECT_EQ(Find("123456", "p-" + record.objectId, "guesser").error.kind, CloudErrorKind::Refused);
  EXPECT_EQ(Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.DownloadGift("PR777", "guesser", cb); }).error.kind,
            CloudErrorKind::Refused);
  // Another installation is not held up, and a find without an installation is refused.
  EXPECT_EQ(Find("123456", "p-" + record.objectId, "honest").value->size(), 1u);
  EXPECT_EQ(Find("123456", "p-" + record.objectId, "").error.kind, CloudErrorKind::Refused);
  now += 61 * kMinute;
  // The installation's count runs out after an hour as well, and the find that was refused above
  // now succeeds.
  EXPECT_EQ(Find("123456", "p-" + record.objectId, "guesser").value->size(), 1u);
}

TEST_F(LocalCloudStoreTest, TransferRecordsAndGiftsAreNeverReadOrWrittenPlainly) {
  const CloudRecord record = Upload("654321", 0);
  const std::string gift = cloud.ServerCreateGift("PR1", "7_100");
  using Call = std::function<CloudError()>;
  // Wraps a request into a call that returns just its error. The body is captured by copy because
  // the returned lambda outlives this parameter; everything else is a local of the test and can be
  // taken by reference.
  auto recordCall = [&](auto body) { return [&, body]() { return Wait<CloudRecord>(body).error; }; };
  const std::vector<std::pair<std::string, Call>> refused = {
      {"query transfer records",
       [&] { return Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.Query("SaveData", {}, cb); }).error; }},
      {"query gifts",
       [&] { return Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.Query("Gift", {}, cb); }).error; }},
      {"make a gift", recordCall([&](auto cb) {
         cloud.Create("Gift", {{"pass", std::string("PR2")}, {"downloadFlag", std::int64_t{0}}}, cb);
       })},
      {"reopen a gift", recordCall([&](auto cb) {
         cloud.Save("Gift", gift, {{"downloadFlag", std::int64_t{0}}}, cb);
       })},
      {"count a gift down", recordCall([&](auto cb) { cloud.Increment("Gift", gift, "downloadFlag", -1, cb); })},
      {"open an upload to any pass", recordCall([&](auto cb) {
         cloud.Save("SaveData", record.objectId, {{"downloadFlag", std::int64_t{-2}}}, cb);
       })},
      {"upload an open record", recordCall([&](auto cb) {
         cloud.Create("SaveData", {{"pass", std::string("1")}, {"downloadFlag", std::int64_t{-1}}}, cb);
       })},
      {"count a transfer flag",
       recordCall([&](auto cb) { cloud.Increment("SaveData", record.objectId, "downloadFlag", -2, cb); })},
  };
  for (const auto& [what, call] : refused) EXPECT_EQ(call().kind, CloudErrorKind::Refused) << what;
  // A refusal must also leave the record as it was. Both flags still read 0 after all the attempts
  // above.
  EXPECT_EQ(std::get<std::int64_t>(cloud.ServerRecord("Gift", gift)->fields.at("downloadFlag")), 0);
  EXPECT_EQ(std::get<std::int64_t>(cloud.ServerRecord("SaveData", record.objectId)->fields.at("downloadFlag")), 0);
  // What the game does write: the download's mark.
  EXPECT_TRUE(Wait<CloudRecord>([&](auto cb) {
                cloud.Save("SaveData", record.objectId, {{"downloadFlag", std::int64_t{1}}}, cb);
              }).ok());
}

TEST_F(LocalCloudStoreTest, AGiftIsFoundByItsCodeAndTakenOnce) {
  const std::string gift = cloud.ServerCreateGift("PR55", "7_100");
  auto found = Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.DownloadGift("PR55", "device-A", cb); });
  ASSERT_EQ(found.value->size(), 1u);
  EXPECT_EQ(std::get<std::string>(found.value->at(0).fields.at("giftData")), "7_100");
  // The same request made twice: the first take moves the flag from 0 to 1.
  auto take = [&] { return Wait<CloudRecord>([&](auto cb) { cloud.TakeGift(gift, cb); }); };
  auto first = take();
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(std::get<std::int64_t>(first.value->fields.at("downloadFlag")), 1);
  // A gift already taken answers just like an id that does not exist.
  EXPECT_EQ(take().error.kind, CloudErrorKind::NotFound);
  EXPECT_TRUE(
      Wait<std::vector<CloudRecord>>([&](auto cb) { cloud.DownloadGift("PR55", "device-A", cb); }).value->empty());
  // A transfer record is no gift.
  const CloudRecord record = Upload("111222", -2);
  EXPECT_EQ(Wait<CloudRecord>([&](auto cb) { cloud.TakeGift(record.objectId, cb); }).error.kind,
            CloudErrorKind::NotFound);
  // The id belongs to a transfer record, so the take must neither succeed nor count its flag up
  // from -2.
  EXPECT_EQ(std::get<std::int64_t>(cloud.ServerRecord("SaveData", record.objectId)->fields.at("downloadFlag")), -2);
}

// Two processes on one server file take the same gifts at once: each gift has exactly one winner.
TEST_F(LocalCloudStoreTest, TwoProcessesRacingForTheSameGiftsGetOneWinnerEach) {
  const std::filesystem::path server = folder / "shared" / "cloud.sqlite";
  // Set before the gifts are made, so that they land in the file both children will open.
  cloud.SetServerFile(server);
  std::vector<std::string> gifts;
  for (int i = 0; i < 40; ++i) gifts.push_back(cloud.ServerCreateGift("PR" + std::to_string(i), "7_1"));
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    // From here the child has a copy of the whole test process. It must leave through _exit on
    // every path: returning would run the rest of the tests a second time and destroy the parent's
    // fixture from the child.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Exit codes: 0 when each gift was won or cleanly lost, 2 for any other error from the
      // store, 3 for an exception.
      int status = 0;
      try {
        // Each child opens a store of its own instead of using the inherited one, as an SQLite
        // connection must not be carried across a fork.
        LocalCloudStore racer;
        racer.SetServerFile(server);
        // Lives inside the try block, so it is flushed and closed before _exit, which would not do
        // that itself.
        std::ofstream won(folder / ("won-" + std::to_string(p)));
        for (const std::string& id : gifts) {
          std::optional<CloudAnswer<CloudRecord>> answer;
          racer.TakeGift(id, [&](const CloudAnswer<CloudRecord>& a) { answer = a; });
          while (!answer) racer.Pump();
          // Losing the race has to look like NotFound, the same as for any gift already taken.
          if (answer->ok())
            won << id << "\n";
          else if (answer->error.kind != CloudErrorKind::NotFound)
            status = 2;  // a lock not waited out, or another fault
        }
      } catch (...) {
        status = 3;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    // Waits for both children before their files are read, so the lists of wins are complete.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  // A multiset, because a gift won by both processes must count as 2; a plain set would hide it.
  std::multiset<std::string> winners;
  for (int p = 0; p < 2; ++p) {
    std::ifstream won(folder / ("won-" + std::to_string(p)));
    for (std::string id; std::getline(won, id);) winners.insert(id);
  }
  for (const std::string& id : gifts) {
    EXPECT_EQ(winners.count(id), 1u) << id;
    // Exactly 1: a flag of 2 would mean that both takes were written.
    EXPECT_EQ(std::get<std::int64_t>(cloud.ServerRecord("Gift", id)->fields.at("downloadFlag")), 1);
  }
}

TEST_F(LocalCloudStoreTest, AServerFileIsSharedBetweenDataFoldersAndFilesAreServedByName) {
  cloud.SetServerFile(folder / "server" / "cloud.sqlite");
  const CloudRecord record = Upload("666666", -2);
  // A second store with its own state, sharing nothing with the first but the server file. Finding
  // the record there shows that it was written to the file and not just kept in memory.
  LocalCloudStore otherDevice;
  otherDevice.SetServerFile(folder / "server" / "cloud.sqlite");
  EXPECT_TRUE(otherDevice.ServerRecord("SaveData", record.objectId));

  // Served files lie in a folder next to the server file.
  std::filesystem::create_directories(folder / "server" / LocalCloudStore::FilesFolderName);
  WriteFileAtomically(folder / "server" / LocalCloudStore::FilesFolderName / "notice.txt", "hello");
  EXPECT_EQ(*Wait<std::string>([&](auto cb) { cloud.FetchFile("notice.txt", cb); }).value, "hello");
  // That path would lead from the files folder to the server file itself, which does exist. The
  // name is refused as a bad request and not looked up.
  EXPECT_EQ(Wait<std::string>([&](auto cb) { cloud.FetchFile("../cloud.sqlite", cb); }).error.kind,
            CloudErrorKind::BadRequest);
  // A scripted failure reaches the caller as Unreachable, even though the file was served a moment
  // ago.
  cloud.Script().Push("FetchFile", ScriptedAnswer::Failure("offline"));
  EXPECT_EQ(Wait<std::string>([&](auto cb) { cloud.FetchFile("notice.txt", cb); }).error.kind,
            CloudErrorKind::Unreachable);
}
