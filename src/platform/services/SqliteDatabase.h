#pragma once
// A small handle on one SQLite file: the server side of the backend and cloud stand-ins.
//
// Every value reaches SQL as a bound parameter; the statement texts are the stand-ins' own constants.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace qv::platform {

class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteDatabase {
 public:
  using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
  using Row = std::vector<Value>;

  // Opens the file, creating it (and its folder) when missing. Throws SqliteError.
  explicit SqliteDatabase(const std::filesystem::path& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Runs one statement with its parameters bound in order (?1, ?2, ...); throws SqliteError.
  void Execute(std::string_view sql, const std::vector<Value>& parameters = {});
  std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters = {});
  std::int64_t LastInsertRowId() const;
  // Rows changed by the last statement.
  int Changes() const;
  // Runs `body` inside one transaction; an exception rolls it back and goes on to the caller.
  void Transaction(const std::function<void()>& body);

 private:
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
};

// The value of a column as text or integer (0 / "" for a null); throws SqliteError for another type.
std::int64_t AsInt(const SqliteDatabase::Value& value);
std::string AsText(const SqliteDatabase::Value& value);

// The server file `fileName` in the current data folder, opened into `slot` (again when the data folder changed
// since) with its schema statements run once per opening.
SqliteDatabase& OpenServerDatabase(std::unique_ptr<SqliteDatabase>& slot, std::string_view fileName,
                                   std::initializer_list<std::string_view> schema);

// The same for a server file at `path`.
SqliteDatabase& OpenServerDatabaseAt(std::unique_ptr<SqliteDatabase>& slot, const std::filesystem::path& path,
                                     std::initializer_list<std::string_view> schema);

// A fresh random token of `bytes` random bytes as lower-case hex, from the operating system's source.
std::string RandomToken(std::size_t bytes);

}  // namespace qv::platform
