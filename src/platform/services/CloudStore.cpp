#include "platform/services/CloudStore.h"

#include <chrono>

#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/services/SqliteDatabase.h"

namespace qv::platform {

namespace {

constexpr std::string_view kRecords =
    "CREATE TABLE IF NOT EXISTS records (object_id TEXT PRIMARY KEY, class TEXT NOT NULL, create_date INTEGER NOT "
    "NULL, update_date INTEGER NOT NULL)";
constexpr std::string_view kFields =
    "CREATE TABLE IF NOT EXISTS fields (object_id TEXT NOT NULL, name TEXT NOT NULL, int_value INTEGER, text_value "
    "TEXT, PRIMARY KEY (object_id, name))";
constexpr std::string_view kWrongPasses =
    "CREATE TABLE IF NOT EXISTS wrong_passes (code TEXT NOT NULL, at INTEGER NOT NULL)";

constexpr std::int64_t kHourMillis = 60LL * 60 * 1000;

template <class T>
CloudAnswer<T> Error(CloudErrorKind kind, std::string message) {
  return {std::nullopt, {kind, std::move(message)}};
}
template <class T>
CloudAnswer<T> Value(T value) {
  return {std::move(value), {}};
}

SqliteDatabase::Value ToSql(const CloudValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
  return std::get<std::string>(value);
}

bool IsInt(const CloudValue& value) { return std::holds_alternative<std::int64_t>(value); }

}  // namespace

CloudStore& CloudStore::Shared() { return LocalCloudStore::SharedLocal(); }

LocalCloudStore& LocalCloudStore::SharedLocal() { return Engine::Current().Get<LocalCloudStore>(); }

LocalCloudStore::LocalCloudStore() = default;
LocalCloudStore::~LocalCloudStore() = default;

void LocalCloudStore::SetPassOfObjectId(std::function<std::string(std::string_view)> rule) {
  passOfObjectId_ = std::move(rule);
}
void LocalCloudStore::SetServerFile(std::filesystem::path path) { serverFile_ = std::move(path); }
void LocalCloudStore::SetClock(std::function<std::int64_t()> nowMillis) { clock_ = std::move(nowMillis); }

std::int64_t LocalCloudStore::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

SqliteDatabase& LocalCloudStore::Server() {
  const std::filesystem::path path =
      serverFile_.empty() ? Application::PersistentDataPath() / ServerFileName : serverFile_;
  return OpenServerDatabaseAt(server_, path, {kRecords, kFields, kWrongPasses});
}

template <class T, class Work>
void LocalCloudStore::Run(std::string_view operation, Callback<T> done, Work work) {
  Answer(
      operation,
      [done, work = std::move(work), name = std::string(operation)]() mutable {
        CloudAnswer<T> answer;
        try {
          answer = work();
        } catch (const std::exception& e) {
          Log::Error("the cloud store's server side failed in {}: {}", name, e.what());
          answer = Error<T>(CloudErrorKind::Internal, "internal server error");
        }
        if (done) done(answer);
      },
      [done](ScriptedAnswer::Kind kind, const std::string& reason) {
        if (done)
          done(Error<T>(kind == ScriptedAnswer::Kind::Refuse ? CloudErrorKind::Refused : CloudErrorKind::Unreachable,
                        reason));
      });
}

std::optional<CloudRecord> LocalCloudStore::ReadRecord(std::string_view className, std::string_view objectId) {
  auto rows = Server().Query("SELECT create_date, update_date FROM records WHERE object_id = ?1 AND class = ?2",
                             {std::string(objectId), std::string(className)});
  if (rows.empty()) return std::nullopt;
  CloudRecord record{std::string(className), std::string(objectId), {}, AsInt(rows[0][0]), AsInt(rows[0][1])};
  for (const auto& row :
       Server().Query("SELECT name, int_value, text_value FROM fields WHERE object_id = ?1", {std::string(objectId)})) {
    if (std::holds_alternative<std::nullptr_t>(row[1]))
      record.fields[AsText(row[0])] = AsText(row[2]);
    else
      record.fields[AsText(row[0])] = AsInt(row[1]);
  }
  return record;
}

void LocalCloudStore::WriteFields(std::string_view objectId, const CloudFields& fields) {
  for (const auto& [name, value] : fields) {
    Server().Execute(
        "INSERT INTO fields (object_id, name, int_value, text_value) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (object_id, name) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value",
        {std::string(objectId), name, IsInt(value) ? ToSql(value) : SqliteDatabase::Value(nullptr),
         IsInt(value) ? SqliteDatabase::Value(nullptr) : ToSql(value)});
  }
}

std::vector<CloudRecord> LocalCloudStore::RunQuery(std::string_view className,
                                                   const std::vector<CloudCondition>& conditions) {
  std::string sql = "SELECT r.object_id FROM records r WHERE r.class = ?1";
  std::vector<SqliteDatabase::Value> parameters{std::string(className)};
  for (const CloudCondition& condition : conditions) {
    const char* column = IsInt(condition.value) ? "f.int_value" : "f.text_value";
    const char* compare = condition.compare == CloudCompare::Equal         ? " = "
                          : condition.compare == CloudCompare::LessOrEqual ? " <= "
                                                                           : " >= ";
    const std::size_t nameIndex = parameters.size() + 1;
    sql += " AND EXISTS (SELECT 1 FROM fields f WHERE f.object_id = r.object_id AND f.name = ?" +
           std::to_string(nameIndex) + " AND " + column + compare + "?" + std::to_string(nameIndex + 1) + ")";
    parameters.push_back(condition.field);
    parameters.push_back(ToSql(condition.value));
  }
  sql += " ORDER BY r.create_date, r.rowid";
  std::vector<CloudRecord> records;
  for (const auto& row : Server().Query(sql, parameters)) {
    if (auto record = ReadRecord(className, AsText(row[0]))) records.push_back(std::move(*record));
  }
  return records;
}

void LocalCloudStore::Create(std::string_view className, CloudFields fields, Callback<CloudRecord> done) {
  Run<CloudRecord>("Create", std::move(done), [this, cls = std::string(className), fields = std::move(fields)] {
    if (cls.empty()) return Error<CloudRecord>(CloudErrorKind::BadRequest, "no class name");
    const std::string objectId = RandomToken(8);
    Server().Transaction([&] {
      const std::int64_t now = Now();
      Server().Execute("INSERT INTO records (object_id, class, create_date, update_date) VALUES (?1, ?2, ?3, ?3)",
                       {objectId, cls, now});
      WriteFields(objectId, fields);
    });
    return Value(*ReadRecord(cls, objectId));
  });
}

void LocalCloudStore::Save(std::string_view className, std::string_view objectId, CloudFields fields,
                           Callback<CloudRecord> done) {
  Run<CloudRecord>("Save", std::move(done),
                   [this, cls = std::string(className), id = std::string(objectId), fields = std::move(fields)] {
                     if (!ReadRecord(cls, id)) return Error<CloudRecord>(CloudErrorKind::NotFound, "no such record");
                     Server().Transaction([&] {
                       Server().Execute("UPDATE records SET update_date = ?1 WHERE object_id = ?2", {Now(), id});
                       WriteFields(id, fields);
                     });
                     return Value(*ReadRecord(cls, id));
                   });
}

void LocalCloudStore::Query(std::string_view className, std::vector<CloudCondition> conditions,
                            Callback<std::vector<CloudRecord>> done) {
  Run<std::vector<CloudRecord>>("Query", std::move(done),
                                [this, cls = std::string(className), conditions = std::move(conditions)] {
                                  return Value(RunQuery(cls, conditions));
                                });
}

void LocalCloudStore::Increment(std::string_view className, std::string_view objectId, std::string_view field,
                                std::int64_t amount, Callback<CloudRecord> done) {
  Run<CloudRecord>(
      "Increment", std::move(done),
      [this, cls = std::string(className), id = std::string(objectId), field = std::string(field), amount] {
        if (!ReadRecord(cls, id)) return Error<CloudRecord>(CloudErrorKind::NotFound, "no such record");
        Server().Transaction([&] {
          Server().Execute(
              "INSERT INTO fields (object_id, name, int_value, text_value) VALUES (?1, ?2, ?3, NULL) "
              "ON CONFLICT (object_id, name) DO UPDATE SET int_value = COALESCE(int_value, 0) + excluded.int_value",
              {id, field, amount});
          Server().Execute("UPDATE records SET update_date = ?1 WHERE object_id = ?2", {Now(), id});
        });
        return Value(*ReadRecord(cls, id));
      });
}

void LocalCloudStore::FetchFile(std::string_view fileName, Callback<std::string> done) {
  Run<std::string>("FetchFile", std::move(done), [this, name = std::string(fileName)] {
    const std::filesystem::path relative = SafeRelativePath(name);
    if (relative.empty()) return Error<std::string>(CloudErrorKind::BadRequest, "not a file name of the store");
    const std::filesystem::path folder =
        (serverFile_.empty() ? Application::PersistentDataPath() : serverFile_.parent_path()) / FilesFolderName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / relative, error))
      return Error<std::string>(CloudErrorKind::NotFound, "no such file");
    return Value(ReadFile(folder / relative));
  });
}

void LocalCloudStore::DownloadTransfer(std::string_view className, std::string_view code, std::string_view pass,
                                       int filterMinutes, Callback<std::vector<CloudRecord>> done) {
  Run<std::vector<CloudRecord>>(
      "DownloadTransfer", std::move(done),
      [this, cls = std::string(className), code = std::string(code), pass = std::string(pass), filterMinutes] {
        using Answer = CloudAnswer<std::vector<CloudRecord>>;
        const std::int64_t now = Now();
        Server().Execute("DELETE FROM wrong_passes WHERE at < ?1", {now - kHourMillis});
        const auto wrong = Server().Query("SELECT COUNT(*) FROM wrong_passes WHERE code = ?1", {code});
        if (AsInt(wrong[0][0]) >= MaxWrongPasses)
          return Error<std::vector<CloudRecord>>(CloudErrorKind::Refused, "too many wrong passes for this code");
        const std::int64_t limit = now - std::int64_t{filterMinutes} * 60 * 1000;
        std::vector<CloudRecord> kept;
        bool anyFound = false;
        for (CloudRecord& record : RunQuery(cls, {{"pass", CloudCompare::Equal, code},
                                                  {"downloadFlag", CloudCompare::LessOrEqual, std::int64_t{0}}})) {
          anyFound = true;
          const auto flag = record.fields.find("downloadFlag");
          const std::int64_t flagValue =
              flag != record.fields.end() && IsInt(flag->second) ? std::get<std::int64_t>(flag->second) : 0;
          const bool passMatches = passOfObjectId_ && passOfObjectId_(record.objectId) == pass;
          if (flagValue == -2 || (flagValue == -1 && passMatches) || (passMatches && record.updateDate >= limit))
            kept.push_back(std::move(record));
        }
        if (anyFound && kept.empty())
          Server().Execute("INSERT INTO wrong_passes (code, at) VALUES (?1, ?2)", {code, now});
        return Answer{std::move(kept), {}};
      });
}

std::optional<CloudRecord> LocalCloudStore::ServerRecord(std::string_view className, std::string_view objectId) {
  return ReadRecord(className, objectId);
}

void LocalCloudStore::ServerSetField(std::string_view className, std::string_view objectId, std::string_view field,
                                     CloudValue value) {
  if (!ReadRecord(className, objectId)) return;
  WriteFields(objectId, CloudFields{{std::string(field), std::move(value)}});
}

}  // namespace qv::platform
