/*
 * Plays a cloud server on top of an SQLite file. The public operations copy their arguments into a
 * piece of work and hand it to Run, which executes it when the answer is due and turns exceptions
 * into error answers. The work reads and writes through a few shared helpers (ReadRecord,
 * WriteFields, RunQuery), and the finds by code also pass through GuardedFind, which keeps its
 * count of failures in the same database. The Server... calls use the helpers directly, so they
 * skip both the delay and the write rules.
 */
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

// The object id is the key across all classes, so no two classes can share one. The table keeps
// SQLite's implicit rowid, which RunQuery needs for its order.
constexpr std::string_view kRecords =
    "CREATE TABLE IF NOT EXISTS records (object_id TEXT PRIMARY KEY, class TEXT NOT NULL, create_date INTEGER NOT "
    "NULL, update_date INTEGER NOT NULL)";
// One row per field, with the value in the column of its type and NULL in the other. The ON
// CONFLICT clauses in WriteFields and Increment depend on this two-column key.
constexpr std::string_view kFields =
    "CREATE TABLE IF NOT EXISTS fields (object_id TEXT NOT NULL, name TEXT NOT NULL, int_value INTEGER, text_value "
    "TEXT, PRIMARY KEY (object_id, name))";
// One row per failed find: the installation that asked, the code, whether the code was right and its pass wrong.
constexpr std::string_view kFailedFinds =
    "CREATE TABLE IF NOT EXISTS failed_finds (installation TEXT NOT NULL, code TEXT NOT NULL, wrong_pass INTEGER NOT "
    "NULL, at INTEGER NOT NULL)";

constexpr std::int64_t kHourMillis = 60LL * 60 * 1000;

template <class T>
CloudAnswer<T> Error(CloudErrorKind kind, std::string message) {
  return {std::nullopt, {kind, std::move(message)}};
}
template <class T>
CloudAnswer<T> Value(T value) {
  return {std::move(value), {}};
}

// Integers are tried first; what is left can only be the string, so the std::get cannot throw.
SqliteDatabase::Value ToSql(const CloudValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
  return std::get<std::string>(value);
}

bool IsInt(const CloudValue& value) { return std::holds_alternative<std::int64_t>(value); }

// Names the classes that Query and Increment refuse outright. Create and Save go by WriteRefusal
// instead, which still lets the game write transfer records.
bool IsGuarded(std::string_view className) {
  return className == LocalCloudStore::TransferClassName || className == LocalCloudStore::GiftClassName;
}

// What the game itself may write to a class: no gifts, and a transfer record's flag only as an upload (0) or a
// download (1) sets it; the other values are the operator's.
std::optional<std::string> WriteRefusal(std::string_view className, const CloudFields& fields) {
  if (className == LocalCloudStore::GiftClassName) return "gifts are made by the operator";
  if (className != LocalCloudStore::TransferClassName) return std::nullopt;
  const auto flag = fields.find(LocalCloudStore::FlagField);
  // A write without the flag has nothing to check: Save leaves the stored flag as it is, and a
  // record created without one is not found by DownloadTransfer, whose condition needs a flag row.
  if (flag == fields.end()) return std::nullopt;
  const auto* value = std::get_if<std::int64_t>(&flag->second);
  // A text flag such as "1" gives a null pointer here and is refused as well; stored, it would
  // leave int_value NULL and drop the record out of the integer comparisons.
  if (!value || (*value != 0 && *value != 1)) return "a transfer record's flag is 0 or 1";
  return std::nullopt;
}

// A missing or text flag reads as 0, the value that puts a record under both the pass and the age
// check.
std::int64_t FlagOf(const CloudRecord& record) {
  const auto flag = record.fields.find(LocalCloudStore::FlagField);
  return flag != record.fields.end() && IsInt(flag->second) ? std::get<std::int64_t>(flag->second) : 0;
}

}  // namespace

CloudStore& CloudStore::Shared() { return LocalCloudStore::SharedLocal(); }

LocalCloudStore& LocalCloudStore::SharedLocal() { return Engine::Current().Get<LocalCloudStore>(); }

// Constructor and destructor are defined here because the header only declares SqliteDatabase, and
// the unique_ptr member needs the complete type to delete it.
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
  // The path is worked out on every call, so a new server file or data folder is passed on with
  // the next operation.
  const std::filesystem::path path =
      serverFile_.empty() ? Application::PersistentDataPath() / ServerFileName : serverFile_;
  return OpenServerDatabaseAt(server_, path, {kRecords, kFields, kFailedFinds});
}

// Gives each operation its three outcomes: the work's own answer, an Internal error if the work
// throws, or a scripted error. The work runs after the caller has returned, so it must own
// everything it captures; this is why the callers turn their string_views into strings first.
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
        // The callback is called outside the try block, so an exception from the game's own code
        // is not taken for a server error.
        if (done) done(answer);
      },
      [done](ScriptedAnswer::Kind kind, const std::string& reason) {
        if (done)
          done(Error<T>(kind == ScriptedAnswer::Kind::Refuse ? CloudErrorKind::Refused : CloudErrorKind::Unreachable,
                        reason));
      });
}

// Both id and class must match: the id of a gift asked for as another class gives nullopt.
// Operations rely on this to check a record before they change it.
std::optional<CloudRecord> LocalCloudStore::ReadRecord(std::string_view className, std::string_view objectId) {
  auto rows = Server().Query("SELECT create_date, update_date FROM records WHERE object_id = ?1 AND class = ?2",
                             {std::string(objectId), std::string(className)});
  if (rows.empty()) return std::nullopt;
  CloudRecord record{std::string(className), std::string(objectId), {}, AsInt(rows[0][0]), AsInt(rows[0][1])};
  for (const auto& row :
       Server().Query("SELECT name, int_value, text_value FROM fields WHERE object_id = ?1", {std::string(objectId)})) {
    // A NULL int_value marks a text field. The integer column decides, so it wins if both columns
    // are filled.
    if (std::holds_alternative<std::nullptr_t>(row[1]))
      record.fields[AsText(row[0])] = AsText(row[2]);
    else
      record.fields[AsText(row[0])] = AsInt(row[1]);
  }
  return record;
}

// Adds or replaces the given fields and leaves the others alone. Both columns are written each
// time, so a field going from 5 to "a" ends with int_value NULL and no old number behind. It
// neither opens a transaction nor touches update_date; a caller that needs either does it itself.
void LocalCloudStore::WriteFields(std::string_view objectId, const CloudFields& fields) {
  for (const auto& [name, value] : fields) {
    Server().Execute(
        "INSERT INTO fields (object_id, name, int_value, text_value) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (object_id, name) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value",
        {std::string(objectId), name, IsInt(value) ? ToSql(value) : SqliteDatabase::Value(nullptr),
         IsInt(value) ? SqliteDatabase::Value(nullptr) : ToSql(value)});
  }
}

// Builds one EXISTS test per condition, joined by AND, so a record lacking a named field never
// matches. With no conditions it gives the whole class.
std::vector<CloudRecord> LocalCloudStore::RunQuery(std::string_view className,
                                                   const std::vector<CloudCondition>& conditions) {
  std::string sql = "SELECT r.object_id FROM records r WHERE r.class = ?1";
  std::vector<SqliteDatabase::Value> parameters{std::string(className)};
  for (const CloudCondition& condition : conditions) {
    // The type of the condition's value picks the column. An integer condition cannot match a text
    // field, because comparing with its NULL int_value is not true.
    const char* column = IsInt(condition.value) ? "f.int_value" : "f.text_value";
    const char* compare = condition.compare == CloudCompare::Equal         ? " = "
                          : condition.compare == CloudCompare::LessOrEqual ? " <= "
                                                                           : " >= ";
    // ?1 is the class, so the first condition gets ?2 for its name and ?3 for its value, the
    // second ?4 and ?5. The two push_backs must follow in that same order. Names and values are
    // bound, never put into the SQL text.
    const std::size_t nameIndex = parameters.size() + 1;
    sql += " AND EXISTS (SELECT 1 FROM fields f WHERE f.object_id = r.object_id AND f.name = ?" +
           std::to_string(nameIndex) + " AND " + column + compare + "?" + std::to_string(nameIndex + 1) + ")";
    parameters.push_back(condition.field);
    parameters.push_back(ToSql(condition.value));
  }
  // Records made in the same millisecond fall back to rowid, the order of insertion, so the result
  // order is stable.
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
    if (auto refusal = WriteRefusal(cls, fields)) return Error<CloudRecord>(CloudErrorKind::Refused, *refusal);
    // The record is read back from the database, so the answer carries the new id and the stored
    // dates.
    return Value(*ReadRecord(cls, CreateRecord(cls, fields)));
  });
}

// Applies no write rule of its own: Create checks WriteRefusal before calling it, and
// ServerCreateGift uses it precisely to make what Create refuses.
std::string LocalCloudStore::CreateRecord(std::string_view className, const CloudFields& fields) {
  const std::string objectId = RandomToken(8);
  Server().Transaction([&] {
    // ?3 is used twice, so a new record starts with equal create and update dates. Sharing a
    // transaction with WriteFields keeps a record from appearing without its fields.
    Server().Execute("INSERT INTO records (object_id, class, create_date, update_date) VALUES (?1, ?2, ?3, ?3)",
                     {objectId, std::string(className), Now()});
    WriteFields(objectId, fields);
  });
  return objectId;
}

void LocalCloudStore::Save(std::string_view className, std::string_view objectId, CloudFields fields,
                           Callback<CloudRecord> done) {
  Run<CloudRecord>("Save", std::move(done),
                   [this, cls = std::string(className), id = std::string(objectId), fields = std::move(fields)] {
                     if (auto refusal = WriteRefusal(cls, fields))
                       return Error<CloudRecord>(CloudErrorKind::Refused, *refusal);
                     // This check must come before the write: for an unknown id the UPDATE would
                     // change nothing, but WriteFields would still insert fields that belong to no
                     // record.
                     if (!ReadRecord(cls, id)) return Error<CloudRecord>(CloudErrorKind::NotFound, "no such record");
                     Server().Transaction([&] {
                       // For a transfer record the new update time also restarts the age window
                       // that DownloadTransfer measures.
                       Server().Execute("UPDATE records SET update_date = ?1 WHERE object_id = ?2", {Now(), id});
                       WriteFields(id, fields);
                     });
                     return Value(*ReadRecord(cls, id));
                   });
}

void LocalCloudStore::Query(std::string_view className, std::vector<CloudCondition> conditions,
                            Callback<std::vector<CloudRecord>> done) {
  Run<std::vector<CloudRecord>>(
      "Query", std::move(done), [this, cls = std::string(className), conditions = std::move(conditions)] {
        // A plain query would hand out these records without the pass check and without counting a
        // miss.
        if (IsGuarded(cls))
          return Error<std::vector<CloudRecord>>(CloudErrorKind::Refused, "this class is found only by its code");
        return Value(RunQuery(cls, conditions));
      });
}

void LocalCloudStore::Increment(std::string_view className, std::string_view objectId, std::string_view field,
                                std::int64_t amount, Callback<CloudRecord> done) {
  Run<CloudRecord>(
      "Increment", std::move(done),
      [this, cls = std::string(className), id = std::string(objectId), field = std::string(field), amount] {
        // An increment does not go through WriteRefusal, so without this check an amount of -1
        // could turn a taken gift's flag from 1 back to 0.
        if (IsGuarded(cls))
          return Error<CloudRecord>(CloudErrorKind::Refused, "this class's counters are the server's own");
        if (!ReadRecord(cls, id)) return Error<CloudRecord>(CloudErrorKind::NotFound, "no such record");
        Server().Transaction([&] {
          // The sum is made inside SQL, not from a value read earlier, so increments do not
          // overwrite each other. A stored 5 and an amount of 3 give 8; a missing field starts at
          // the amount; a text field counts as 0 and reads as an integer afterwards.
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
    // With the server file set to "a/b.sqlite" the files come from "a/cloud-files"; otherwise from
    // the folder of that name in the data folder.
    const std::filesystem::path folder =
        (serverFile_.empty() ? Application::PersistentDataPath() : serverFile_.parent_path()) / FilesFolderName;
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined is answered as
    // NotFound instead of Internal.
    if (!std::filesystem::is_regular_file(folder / relative, error))
      return Error<std::string>(CloudErrorKind::NotFound, "no such file");
    return Value(ReadFile(folder / relative));
  });
}

std::optional<std::string> LocalCloudStore::FindRefusal(std::string_view code, std::string_view installationId,
                                                        std::int64_t now) {
  if (installationId.empty()) return "a find carries its installation";
  // Dropping rows older than an hour first makes the two counts below counts of the last hour. The
  // window slides: a refusal ends once enough old rows have aged out, and refused finds add no
  // rows that would prolong it.
  Server().Execute("DELETE FROM failed_finds WHERE at < ?1", {now - kHourMillis});
  const auto byCode =
      Server().Query("SELECT COUNT(*) FROM failed_finds WHERE code = ?1 AND wrong_pass = 1", {std::string(code)});
  // With five wrong passes stored, the sixth find of this code is refused from every installation,
  // even with the right pass.
  if (AsInt(byCode[0][0]) >= MaxWrongPasses) return "too many wrong passes for this code";
  const auto byInstallation =
      Server().Query("SELECT COUNT(*) FROM failed_finds WHERE installation = ?1", {std::string(installationId)});
  // Transfer and gift misses count together here, whatever their codes: six of one and four of the
  // other reach the limit of ten.
  if (AsInt(byInstallation[0][0]) >= MaxFailedFindsPerInstallation) return "too many failed finds from here";
  return std::nullopt;
}

void LocalCloudStore::CountFailedFind(std::string_view code, std::string_view installationId, bool wrongPass,
                                      std::int64_t now) {
  Server().Execute("INSERT INTO failed_finds (installation, code, wrong_pass, at) VALUES (?1, ?2, ?3, ?4)",
                   {std::string(installationId), std::string(code), std::int64_t{wrongPass ? 1 : 0}, now});
}

CloudAnswer<std::vector<CloudRecord>> LocalCloudStore::GuardedFind(const std::string& code,
                                                                   const std::string& installation,
                                                                   const GuardedSearch& search) {
  CloudAnswer<std::vector<CloudRecord>> answer;
  // The check, the find and the count of a failure in one transaction, so parallel guesses all count.
  Server().Transaction([&] {
    const std::int64_t now = Now();
    if (auto refusal = FindRefusal(code, installation, now)) {
      answer = Error<std::vector<CloudRecord>>(CloudErrorKind::Refused, *refusal);
      // This leaves only the lambda; the refusal already sits in `answer`. Neither the search nor
      // the count is reached.
      return;
    }
    bool wrongPass = false;
    std::vector<CloudRecord> kept = search(now, wrongPass);
    // A miss is counted but still answered as a success with an empty list, so callers must look
    // at the list and not only at ok().
    if (kept.empty()) CountFailedFind(code, installation, wrongPass, now);
    answer = Value(std::move(kept));
  });
  return answer;
}

void LocalCloudStore::DownloadTransfer(std::string_view code, std::string_view pass, int filterMinutes,
                                       std::string_view installationId, Callback<std::vector<CloudRecord>> done) {
  Run<std::vector<CloudRecord>>(
      "DownloadTransfer", std::move(done),
      [this, code = std::string(code), pass = std::string(pass), filterMinutes,
       installation = std::string(installationId)] {
        return GuardedFind(code, installation, [&](std::int64_t now, bool& wrongPass) {
          // The minutes are widened to 64 bits before multiplying, so large values do not overflow
          // an int. For 30 minutes and now = 10000000 the limit is 8200000, and a record updated
          // exactly then is still kept.
          const std::int64_t limit = now - std::int64_t{filterMinutes} * 60 * 1000;
          std::vector<CloudRecord> kept;
          // Only flags of 0 or below are fetched. A record already marked 1 looks like an unknown
          // code, so its miss counts for the installation but not as a wrong pass.
          for (CloudRecord& record :
               RunQuery(TransferClassName, {{std::string(CodeField), CloudCompare::Equal, code},
                                            {std::string(FlagField), CloudCompare::LessOrEqual, std::int64_t{0}}})) {
            wrongPass = true;  // the code is right: a miss now is the pass's or the age's
            const std::int64_t flag = FlagOf(record);
            const bool passMatches = passOfObjectId_ && passOfObjectId_(record.objectId) == pass;
            // With a limit of 8200000, a record updated at 8100000 and asked for with the right
            // pass is kept at flag -1 but dropped at flag 0. Flag -2 needs neither pass nor age,
            // so it works even when no pass rule is installed.
            if (flag == -2 || (flag == -1 && passMatches) || (passMatches && record.updateDate >= limit))
              kept.push_back(std::move(record));
          }
          return kept;
        });
      });
}

// Only finds the gift; its flag stays 0 until TakeGift. There is no pass to get wrong, so
// wrongPass stays false and a miss counts against the installation alone.
void LocalCloudStore::DownloadGift(std::string_view code, std::string_view installationId,
                                   Callback<std::vector<CloudRecord>> done) {
  Run<std::vector<CloudRecord>>(
      "DownloadGift", std::move(done), [this, code = std::string(code), installation = std::string(installationId)] {
        return GuardedFind(code, installation, [&](std::int64_t, bool&) {
          return RunQuery(GiftClassName, {{std::string(CodeField), CloudCompare::Equal, code},
                                          {std::string(FlagField), CloudCompare::Equal, std::int64_t{0}}});
        });
      });
}

void LocalCloudStore::TakeGift(std::string_view objectId, Callback<CloudRecord> done) {
  Run<CloudRecord>("TakeGift", std::move(done), [this, id = std::string(objectId)] {
    bool taken = false;
    // BEGIN IMMEDIATE takes the write lock first (waiting out another process's take within the busy timeout), so
    // the flag read as 0 is still 0 when it becomes 1.
    Server().Transaction([&] {
      // The test and the change are one statement: id, class and flag 0 must all hold for a row to
      // change. Of two callers with the same id, the first changes one row and the second none.
      Server().Execute(
          "UPDATE fields SET int_value = int_value + 1 WHERE object_id = ?1 AND name = ?2 AND int_value = 0 AND "
          "EXISTS (SELECT 1 FROM records r WHERE r.object_id = ?1 AND r.class = ?3)",
          {id, std::string(FlagField), std::string(GiftClassName)});
      // Must be read before the next UPDATE, which would replace the count with its own.
      taken = Server().Changes() == 1;
      if (taken) Server().Execute("UPDATE records SET update_date = ?1 WHERE object_id = ?2", {Now(), id});
    });
    if (!taken) return Error<CloudRecord>(CloudErrorKind::NotFound, "no gift to take");
    return Value(*ReadRecord(GiftClassName, id));
  });
}

// Reads guarded classes too, and at once, as it goes through neither Run nor the find limits.
std::optional<CloudRecord> LocalCloudStore::ServerRecord(std::string_view className, std::string_view objectId) {
  return ReadRecord(className, objectId);
}

void LocalCloudStore::ServerSetField(std::string_view className, std::string_view objectId, std::string_view field,
                                     CloudValue value) {
  // An unknown record is ignored silently, which also keeps WriteFields from leaving fields
  // without a record.
  if (!ReadRecord(className, objectId)) return;
  // The update date stays as it was, so setting a flag this way does not make an old transfer
  // record count as recent.
  WriteFields(objectId, CloudFields{{std::string(field), std::move(value)}});
}

std::string LocalCloudStore::ServerCreateGift(std::string_view code, std::string_view giftData) {
  // The flag has to be stored as an integer 0, because DownloadGift and TakeGift both compare
  // int_value; a gift without it could be neither found nor taken.
  return CreateRecord(GiftClassName, {{std::string(CodeField), std::string(code)},
                                      {std::string(FlagField), std::int64_t{0}},
                                      {std::string(GiftDataField), std::string(giftData)}});
}

}  // namespace qv::platform
