/*
 * Watches, copies and damages the SQLite database in a data folder through a connection of its
 * own. Each statement goes through _Run, which throws unless it ran to its end. Changes are
 * noticed by comparing a version number with the one from the call before; such numbers mean
 * something on one connection only, so the object must live as long as the watching.
 */
#include "soak/store_file.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace tolvaret::soak {
namespace {

constexpr const char* kFileName = "prefs.db";

/// What may become of a value, in SQL. ?2 is the key of another value, and ?3 and ?4 are digits. The damage that is
/// hardest to notice leaves a value well-formed.
constexpr std::array kDamages{
    "NULL",
    "'rubbish'",
    "-1",
    "2147483647",
    "1e300",
    "CAST(?3 AS INTEGER)",
    "(SELECT value FROM prefs WHERE key = ?2)",
    "substr(value, 1, length(value) / 2)",
    "iif(typeof(value) = 'text', replace(value, ?3, ?4), value + 1)",
    "iif(typeof(value) = 'text', replace(value, ?3 || ',', ?3 || ?4 || ','), value + ?3)",
    "iif(typeof(value) = 'text', replace(value, '[', '[' || ?3 || ?4 || ','), 1 - value)",
    "iif(typeof(value) = 'text', replace(value, ':', ':-'), value * 10)",
};

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& dataFolder) {
  sqlite3* connection = nullptr;
  // Without the flag to create it, a missing file is an error and no empty store appears; the
  // first statement then throws.
  sqlite3_open_v2((dataFolder / kFileName).c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // Taken over even after a failed open, since SQLite wants the handle closed then too.
  _connection.reset(connection);
  // Notes the present version, so that the next call tells of later writes alone.
  Changed();
}

bool StoreFile::Changed() {
  // Moves when another connection commits, not when this one does. Several commits between two
  // calls show as one change.
  const std::string version = _Run("PRAGMA data_version").at(0);
  return std::exchange(_version, version) != version;
}

void StoreFile::CopyTo(const std::filesystem::path& dataFolder) {
  std::filesystem::create_directories(dataFolder);
  // Writes the committed state as one whole file. SQLite refuses a target that already has
  // content, so each copy needs a new folder.
  _Run("VACUUM INTO ?1", {(dataFolder / kFileName).native()});
}

void StoreFile::Damage(Random& dice) {
  // Sorted, because a replay must find the same key at the same place.
  const std::vector<std::string> keys = _Run("SELECT key FROM prefs ORDER BY key");
  const std::string damage = dice.Pick(kDamages);
  // An expression cannot be bound, so the damage is joined into the statement; keys and digits are
  // bound. The braces are evaluated from left to right, which fixes the order of the draws.
  _Run("UPDATE prefs SET value = " + damage + " WHERE key = ?1",
       {dice.Pick(keys), dice.Pick(keys), std::to_string(dice.Int(0, 9)), std::to_string(dice.Int(0, 9))});
}

std::vector<std::string> StoreFile::_Run(const std::string& sql, std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &prepared, nullptr);
  const platform::Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);

  std::vector<std::string> rows;
  if (result == SQLITE_OK) {
    // The count is the highest number used in the statement: for a damage with ?3 alone it is 3,
    // and the fourth parameter stays unused.
    for (int i = 0; i < sqlite3_bind_parameter_count(prepared); ++i) {
      const std::string_view text = std::data(parameters)[i];
      // SQLITE_STATIC makes no copy, so the caller's texts must last until the statement is done.
      sqlite3_bind_text(prepared, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
    }
  }
  // A failed prepare skips the block above and ends here with its own code.
  if (result != SQLITE_DONE) throw std::runtime_error(sql + ": " + sqlite3_errmsg(_connection.get()));
  return rows;
}

}  // namespace tolvaret::soak
