#pragma once
// The cloud data store: records of named classes with text and integer fields, an object id and an update time;
// create, save, query, increment, and files by name.
//
// The local stand-in keeps its server side in "cloud-server.sqlite" in the data folder, so a record made from
// one data folder's run can be found from another pointing at the same server file (SetServerFile). Files are
// read from the folder "cloud-files" beside it. Answers arrive on later frames.
//
// The transfer records ("SaveData") and the gifts ("Gift") are guarded on the server side: they cannot be
// queried plainly, only found by their code through DownloadTransfer and DownloadGift, which check the code,
// the pass and the record's age themselves and hand out only the matching records. Failed finds are counted per
// code and per installation (an id every find carries), and a code or an installation over its limit is refused
// for an hour, so codes cannot be tried one after another. A gift is taken by TakeGift in one transaction: of
// any number of callers, in any number of processes, exactly one sees its flag go from 0 to 1. Gifts are made,
// and flags set to the operator's values, only by the operator (the Server... calls).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

class SqliteDatabase;

using CloudValue = std::variant<std::int64_t, std::string>;
using CloudFields = std::map<std::string, CloudValue, std::less<>>;

struct CloudRecord {
  std::string className;
  std::string objectId;
  CloudFields fields;
  std::int64_t createDate = 0;  // milliseconds since 1970 UTC
  std::int64_t updateDate = 0;
};

enum class CloudCompare { Equal = 0, LessOrEqual = 1, GreaterOrEqual = 2 };

struct CloudCondition {
  std::string field;
  CloudCompare compare = CloudCompare::Equal;
  CloudValue value;
};

enum class CloudErrorKind { None = 0, Unreachable = 1, Refused = 2, NotFound = 3, BadRequest = 4, Internal = 5 };

struct CloudError {
  CloudErrorKind kind = CloudErrorKind::None;
  std::string message;
};

template <class T>
struct CloudAnswer {
  std::optional<T> value;
  CloudError error;
  bool ok() const { return value.has_value(); }
};

class CloudStore {
 public:
  template <class T>
  using Callback = std::function<void(const CloudAnswer<T>&)>;

  virtual ~CloudStore() = default;
  virtual void Create(std::string_view className, CloudFields fields, Callback<CloudRecord> done) = 0;
  // Sets the given fields of an existing record (others stay) and its update time.
  virtual void Save(std::string_view className, std::string_view objectId, CloudFields fields,
                    Callback<CloudRecord> done) = 0;
  // Records of the class meeting every condition, oldest first.
  virtual void Query(std::string_view className, std::vector<CloudCondition> conditions,
                     Callback<std::vector<CloudRecord>> done) = 0;
  virtual void Increment(std::string_view className, std::string_view objectId, std::string_view field,
                         std::int64_t amount, Callback<CloudRecord> done) = 0;
  virtual void FetchFile(std::string_view fileName, Callback<std::string> done) = 0;

  // The transfer download, run on the server: the "SaveData" records whose field "pass" is `code` and
  // "downloadFlag" ≤ 0, kept as the flag says: −2 always; −1 when the pass of its object id is `pass`;
  // otherwise when that pass matches and it was updated at most `filterMinutes` ago. Answers the kept records
  // (the caller tells one from several); Refused for a code or an installation over its limit of failed finds.
  virtual void DownloadTransfer(std::string_view code, std::string_view pass, int filterMinutes,
                                std::string_view installationId, Callback<std::vector<CloudRecord>> done) = 0;
  // The "Gift" records whose "pass" is `code` and whose "downloadFlag" is 0; Refused as above.
  virtual void DownloadGift(std::string_view code, std::string_view installationId,
                            Callback<std::vector<CloudRecord>> done) = 0;
  // Takes a gift: its "downloadFlag" from 0 to 1 in one transaction. NotFound when it is no gift or already
  // taken (another caller won it).
  virtual void TakeGift(std::string_view objectId, Callback<CloudRecord> done) = 0;

  static CloudStore& Shared();
};

class LocalCloudStore final : public CloudStore, public ServiceStandIn {
 public:
  static constexpr std::string_view ServerFileName = "cloud-server.sqlite";
  static constexpr std::string_view FilesFolderName = "cloud-files";
  static constexpr std::string_view TransferClassName = "SaveData";
  static constexpr std::string_view GiftClassName = "Gift";
  static constexpr std::string_view CodeField = "pass";
  static constexpr std::string_view FlagField = "downloadFlag";
  static constexpr std::string_view GiftDataField = "giftData";
  // Wrong passes for one code within an hour before the code is refused.
  static constexpr int MaxWrongPasses = 5;
  // Failed finds (no such code, a wrong pass, no such gift) of one installation within an hour before its finds
  // are refused.
  static constexpr int MaxFailedFindsPerInstallation = 10;

  LocalCloudStore();
  ~LocalCloudStore() override;

  // The server's own rule from object id to pass (the game installs its rule; until then no pass matches).
  void SetPassOfObjectId(std::function<std::string(std::string_view objectId)> rule);
  // The server file; empty (the default) means the one in the current data folder.
  void SetServerFile(std::filesystem::path path);
  // The server's clock in milliseconds since 1970 UTC (the system clock unless set).
  void SetClock(std::function<std::int64_t()> nowMillis);

  void Create(std::string_view className, CloudFields fields, Callback<CloudRecord> done) override;
  void Save(std::string_view className, std::string_view objectId, CloudFields fields,
            Callback<CloudRecord> done) override;
  void Query(std::string_view className, std::vector<CloudCondition> conditions,
             Callback<std::vector<CloudRecord>> done) override;
  void Increment(std::string_view className, std::string_view objectId, std::string_view field, std::int64_t amount,
                 Callback<CloudRecord> done) override;
  void FetchFile(std::string_view fileName, Callback<std::string> done) override;
  void DownloadTransfer(std::string_view code, std::string_view pass, int filterMinutes,
                        std::string_view installationId, Callback<std::vector<CloudRecord>> done) override;
  void DownloadGift(std::string_view code, std::string_view installationId,
                    Callback<std::vector<CloudRecord>> done) override;
  void TakeGift(std::string_view objectId, Callback<CloudRecord> done) override;

  // Server-side reads and writes for tests and the operator (no frame delay). ServerCreateGift makes a gift that
  // can be taken (flag 0) and gives its object id.
  std::optional<CloudRecord> ServerRecord(std::string_view className, std::string_view objectId);
  void ServerSetField(std::string_view className, std::string_view objectId, std::string_view field, CloudValue value);
  std::string ServerCreateGift(std::string_view code, std::string_view giftData);

  static LocalCloudStore& SharedLocal();

 private:
  SqliteDatabase& Server();
  std::optional<CloudRecord> ReadRecord(std::string_view className, std::string_view objectId);
  void WriteFields(std::string_view objectId, const CloudFields& fields);
  std::vector<CloudRecord> RunQuery(std::string_view className, const std::vector<CloudCondition>& conditions);
  std::string CreateRecord(std::string_view className, const CloudFields& fields);
  // Why the server refuses a find of `code` from `installationId` now (nullopt: it may go ahead).
  std::optional<std::string> FindRefusal(std::string_view code, std::string_view installationId, std::int64_t now);
  void CountFailedFind(std::string_view code, std::string_view installationId, bool wrongPass, std::int64_t now);
  // A find of `code` under the limits: `search(now, wrongPass)` gives the records kept and says whether a miss was
  // a wrong pass for a code that exists.
  using GuardedSearch = std::function<std::vector<CloudRecord>(std::int64_t now, bool& wrongPass)>;
  CloudAnswer<std::vector<CloudRecord>> GuardedFind(const std::string& code, const std::string& installation,
                                                    const GuardedSearch& search);
  std::int64_t Now() const;
  template <class T, class Work>
  void Run(std::string_view operation, Callback<T> done, Work work);

  std::function<std::string(std::string_view)> passOfObjectId_;
  std::function<std::int64_t()> clock_;
  std::filesystem::path serverFile_;
  std::unique_ptr<SqliteDatabase> server_;
};

}  // namespace qv::platform
