/*
 * Keeps key-value preferences in an SQLite table and answers reads from a copy in memory, filled
 * when the database opens. A change enters that copy at once and then waits in two steps: Flush
 * moves it from the unflushed changes to the flushed ones, and Commit writes those in one
 * transaction. What was set but not yet flushed is therefore left out of a commit. Changes are
 * held by key, so only the last one to each key is written.
 */
#include "platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/owned.h"

namespace tolvaret::platform {
namespace {

namespace fs = std::filesystem;

// With a write-ahead log, a commit that has returned survives a kill, and a power cut loses only whole commits.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value ANY) STRICT";

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(sqlite3* connection)
      : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

  /// The file is at fault, not the disk. Our statements are fixed, so a plain error means a foreign table.
  bool Damaged() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

  int code;
};

// The length comes from SQLite, so text with zero bytes inside survives. An empty value may arrive
// as a null pointer.
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The table is STRICT and its value column ANY, so SQLite keeps the type that was bound: the text
// "12" comes back as text, not as a number.
Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    default: return ColumnText(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) { return sqlite3_bind_int64(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, double value) { return sqlite3_bind_double(statement, index, value); }
// SQLite keeps only the pointer here, so the string must stay alive and unchanged until the
// statement has run.
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Renames the database, with its log, to the first free name, which it returns.
fs::path SetAside(const fs::path& file) {
  const auto with = [](fs::path path, const std::string& suffix) { return path += suffix; };
  int number = 1;
  while (fs::exists(with(file, ".damaged-" + std::to_string(number)))) ++number;
  fs::path aside = with(file, ".damaged-" + std::to_string(number));
  // The database moves last. If the move is cut short before that, its new name is still free, so
  // a later try picks the same number and reunites it with its log.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(with(file, suffix))) fs::rename(with(file, suffix), with(aside, suffix));
  }
  return aside;
}

}  // namespace

/// Every failure throws a DatabaseError.
class SqlitePreferences::Database {
 public:
  /// Reads all that is stored into `values`.
  Database(const fs::path& file, Values& values) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // Even a failed open usually gives a connection, which must be closed and holds the error
    // text, so it is taken over before the result is checked.
    _connection.reset(connection);
    _Expect(SQLITE_OK, opened);
    // SQLite opens a write-protected file for reading only and reports success. This error is no
    // DatabaseError, so the store's constructor lets it through and the file stays in place.
    if (sqlite3_db_readonly(connection, "main") == 1) throw std::runtime_error(file.string() + " cannot be written");

    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _Expect(SQLITE_OK, sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr));
    _begin = _Prepare("BEGIN IMMEDIATE");
    _put = _Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    _erase = _Prepare("DELETE FROM prefs WHERE key = ?1");
    _commit = _Prepare("COMMIT");
    values = _ReadAll();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  /// All of the changes or none.
  void Write(const Changes& changes) {
    try {
      _Run(_begin);
      for (const auto& [key, value] : changes) _WriteOne(key, value);
      _Run(_commit);
    } catch (const DatabaseError&) {
      // If BEGIN itself failed there is nothing to roll back, and the error of this call is
      // ignored. The exception already holds its own message and code.
      sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

  void _Expect(int expected, int result) const {
    if (result != expected) throw DatabaseError(_connection.get());
  }

  Statement _Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    _Expect(SQLITE_OK, sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  void _Run(const Statement& statement) const {
    sqlite3_step(statement.get());
    _Expect(SQLITE_OK, sqlite3_reset(statement.get()));  // repeats the error of the step
  }

  Values _ReadAll() const {
    Values values;
    const Statement rows = _Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
      values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
    // The loop also ends on an error. Throwing then leaves the caller's values untouched, so part
    // of a damaged table is not taken for the whole.
    _Expect(SQLITE_DONE, result);
    return values;
  }

  void _WriteOne(const std::string& key, const std::optional<Value>& value) const {
    const Statement& statement = value ? _put : _erase;
    _Expect(SQLITE_OK, Bind(statement.get(), 1, key));
    if (value) _Expect(SQLITE_OK, std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    _Run(statement);
  }

  // Declared before the statements so that it is destroyed after them: sqlite3_close refuses a
  // connection that still has unfinalized statements.
  Owned<sqlite3, sqlite3_close> _connection;
  Statement _begin, _put, _erase, _commit;
};

SqlitePreferences::SqlitePreferences(const fs::path& folder) {
  const fs::path file = folder / "prefs.db";
  try {
    _database = std::make_unique<Database>(file, _values);
  } catch (const DatabaseError& error) {
    if (!error.Damaged()) throw std::runtime_error(file.string() + " cannot be opened: " + error.what());
    // The failed Database has closed its connection by now, before its files are renamed.
    const fs::path aside = SetAside(file);
    _database = std::make_unique<Database>(file, _values);
    _Warn("Your saved game could not be read, so a new one has begun. The old file is kept in the data folder as " +
          aside.filename().string() + ".");
  }
}

SqlitePreferences::~SqlitePreferences() = default;

const Preferences::Value* SqlitePreferences::Find(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void SqlitePreferences::Set(const std::string& key, Value value) {
  if (const Value* present = Find(key); present && *present == value) return;
  _unflushed.insert_or_assign(key, value);
  _values.insert_or_assign(key, std::move(value));
}

void SqlitePreferences::Delete(const std::string& key) {
  if (_values.erase(key) != 0) _unflushed.insert_or_assign(key, std::nullopt);
}

void SqlitePreferences::Flush() {
  // Newer changes replace those still waiting after a failed commit: with 5 flushed earlier and 7
  // now, 7 is written.
  for (auto& [key, value] : _unflushed) _flushed.insert_or_assign(key, std::move(value));
  _unflushed.clear();
}

void SqlitePreferences::Commit() {
  if (_flushed.empty()) return;
  try {
    _database->Write(_flushed);
    _flushed.clear();
    _failing = false;
  } catch (const DatabaseError& error) {
    if (std::exchange(_failing, true)) return;
    _Warn(std::string("Your progress cannot be saved just now (") + error.what() + "). The game will keep trying.");
  }
}

void SqlitePreferences::_Warn(std::string warning) {
  Log(warning);
  _warning = std::move(warning);
}

}  // namespace tolvaret::platform
