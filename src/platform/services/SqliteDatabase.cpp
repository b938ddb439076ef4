/*
 * Runs SQL over one SQLite connection per object and copies result rows into variants, so callers
 * never touch SQLite's own types. Query does the work: it prepares one statement, binds the
 * parameters, steps to the end and collects the columns; Execute is Query with the rows dropped.
 * Failures along that path surface as SqliteError with SQLite's message. The free functions open a
 * file on demand into a slot the caller owns and convert single column values.
 */
#include "platform/services/SqliteDatabase.h"

#include <sqlite3.h>

#include <iomanip>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/scene/Application.h"

namespace qv::platform {

namespace {

// Finalizes on every way out of Query, also when binding or stepping throws. Finalizing a null
// pointer does nothing, so a failed prepare needs no special case.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw SqliteError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// Only the first statement in the text is compiled, as no tail pointer is taken, so a schema has
// to arrive as a list of single statements.
void Prepare(sqlite3* db, std::string_view sql, const std::vector<SqliteDatabase::Value>& parameters,
             Statement& statement) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement.stmt, nullptr) != SQLITE_OK)
    Fail(db, "a statement could not be prepared");
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // SQLite counts parameters from 1: parameters[0] fills ?1.
    const int index = static_cast<int>(i + 1);
    const int rc = std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return sqlite3_bind_null(statement.stmt, index);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return sqlite3_bind_int64(statement.stmt, index, value);
          } else if constexpr (std::is_same_v<T, double>) {
            return sqlite3_bind_double(statement.stmt, index, value);
          } else {
            // SQLITE_TRANSIENT makes SQLite copy the text during the call, and the explicit length
            // keeps zero bytes inside it.
            return sqlite3_bind_text(statement.stmt, index, value.data(), static_cast<int>(value.size()),
                                     SQLITE_TRANSIENT);
          }
        },
        parameters[i]);
    if (rc != SQLITE_OK) Fail(db, "a parameter could not be bound");
  }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path) : path_(path) {
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  if (sqlite3_open_v2(path.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // The message must be read before the handle is closed, and the handle closed here, because a
    // throwing constructor never reaches the destructor.
    std::string message = "the database " + path.string() + " could not be opened: " + sqlite3_errmsg(db_);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(message);
  }
  // A statement waits up to 2000 ms for a lock held by another connection before it fails as busy.
  sqlite3_busy_timeout(db_, 2000);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::Execute(std::string_view sql, const std::vector<Value>& parameters) { Query(sql, parameters); }

std::vector<SqliteDatabase::Row> SqliteDatabase::Query(std::string_view sql, const std::vector<Value>& parameters) {
  Statement statement;
  Prepare(db_, sql, parameters, statement);
  std::vector<Row> rows;
  for (;;) {
    const int rc = sqlite3_step(statement.stmt);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail(db_, "a statement failed");
    Row row;
    const int columns = sqlite3_column_count(statement.stmt);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(statement.stmt, c)) {
        case SQLITE_INTEGER:
          row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement.stmt, c)));
          break;
        case SQLITE_FLOAT:
          row.emplace_back(sqlite3_column_double(statement.stmt, c));
          break;
        case SQLITE_NULL:
          row.emplace_back(nullptr);
          break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.stmt, c));
          row.emplace_back(
              std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement.stmt, c))));
        }
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::int64_t SqliteDatabase::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteDatabase::Changes() const { return sqlite3_changes(db_); }

// BEGIN IMMEDIATE takes the write lock before `body` runs. Calls do not nest: an inner BEGIN
// fails, and its exception rolls the outer transaction back.
void SqliteDatabase::Transaction(const std::function<void()>& body) {
  Execute("BEGIN IMMEDIATE");
  try {
    body();
  } catch (...) {
    // Called directly with its result ignored, so a failing rollback cannot replace the exception
    // on its way to the caller.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  Execute("COMMIT");
}

// A double loses its fraction toward zero: 2.9 gives 2, -2.9 gives -2.
std::int64_t AsInt(const SqliteDatabase::Value& value) {
  if (std::holds_alternative<std::nullptr_t>(value)) return 0;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
  throw SqliteError("a column holds text where a number was expected");
}

// Integers are accepted and written in decimal, but a double throws.
std::string AsText(const SqliteDatabase::Value& value) {
  if (std::holds_alternative<std::nullptr_t>(value)) return {};
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  throw SqliteError("a column holds a number where text was expected");
}

SqliteDatabase& OpenServerDatabase(std::unique_ptr<SqliteDatabase>& slot, std::string_view fileName,
                                   std::initializer_list<std::string_view> schema) {
  return OpenServerDatabaseAt(slot, Application::PersistentDataPath() / fileName, schema);
}

SqliteDatabase& OpenServerDatabaseAt(std::unique_ptr<SqliteDatabase>& slot, const std::filesystem::path& path,
                                     std::initializer_list<std::string_view> schema) {
  // The old connection closes first, and the slot is filled only after the whole schema ran; if a
  // step throws, the slot stays empty and the next call starts over. References returned earlier
  // die with the old connection.
  if (!slot || slot->Path() != path) {
    slot.reset();
    auto db = std::make_unique<SqliteDatabase>(path);
    for (std::string_view statement : schema) db->Execute(statement);
    slot = std::move(db);
  }
  return *slot;
}

std::string RandomToken(std::size_t bytes) {
  std::random_device source;
  std::ostringstream text;
  for (std::size_t i = 0; i < bytes; ++i) {
    // The width applies to one output only, so it is set for each byte; 5 becomes "05", and the
    // text has twice `bytes` characters.
    text << std::hex << std::setw(2) << std::setfill('0') << (source() & 0xFFu);
  }
  return text.str();
}

}  // namespace qv::platform
