#pragma once
// The cloud data store: records of named classes with text and integer fields, an object id and an update time;
// create, save, query, increment, and files by name.
//
// The local stand-in keeps its server side in "cloud-server.sqlite" in the data folder, so a record made from
// one data folder's run can be found from another pointing at the same server file (SetServerFile). Files are
// read from the folder "cloud-files" beside it. The transfer download runs on the server side: the store
// checks the code, the pass and the record's age itself and hands out only the one matching record, and it
// refuses a code after too many wrong passes. Answers arrive on later frames.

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

  // The transfer download, run on the server: the records of `className` whose field "pass" is `code` and
  // "downloadFlag" ≤ 0, kept as the flag says: −2 always; −1 when the pass of its object id is `pass`;
  // otherwise when that pass matches and it was updated at most `filterMinutes` ago. Answers the kept records
  // (the caller tells one from several), and Refused after too many wrong passes for a code.
  virtual void DownloadTransfer(std::string_view className, std::string_view code, std::string_view pass,
                                int filterMinutes, Callback<std::vector<CloudRecord>> done) = 0;

  static CloudStore& Shared();
};

class LocalCloudStore final : public CloudStore, public ServiceStandIn {
 public:
  static constexpr std::string_view ServerFileName = "cloud-server.sqlite";
  static constexpr std::string_view FilesFolderName = "cloud-files";
  // Wrong passes for one code within an hour before the code is refused.
  static constexpr int MaxWrongPasses = 5;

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
  void DownloadTransfer(std::string_view className, std::string_view code, std::string_view pass, int filterMinutes,
                        Callback<std::vector<CloudRecord>> done) override;

  // Server-side reads and writes for tests and the operator (no frame delay).
  std::optional<CloudRecord> ServerRecord(std::string_view className, std::string_view objectId);
  void ServerSetField(std::string_view className, std::string_view objectId, std::string_view field, CloudValue value);

  static LocalCloudStore& SharedLocal();

 private:
  SqliteDatabase& Server();
  std::optional<CloudRecord> ReadRecord(std::string_view className, std::string_view objectId);
  void WriteFields(std::string_view objectId, const CloudFields& fields);
  std::vector<CloudRecord> RunQuery(std::string_view className, const std::vector<CloudCondition>& conditions);
  std::int64_t Now() const;
  template <class T, class Work>
  void Run(std::string_view operation, Callback<T> done, Work work);

  std::function<std::string(std::string_view)> passOfObjectId_;
  std::function<std::int64_t()> clock_;
  std::filesystem::path serverFile_;
  std::unique_ptr<SqliteDatabase> server_;
};

}  // namespace qv::platform
