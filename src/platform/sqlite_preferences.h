// The preferences store: one SQLite table, mirrored in memory.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/device.h"

namespace tolvaret::platform {

class SqlitePreferences final : public Preferences {
 public:
  /// Opens the folder's prefs.db. One that is damaged is set aside, with a warning; any other trouble throws.
  explicit SqlitePreferences(const std::filesystem::path& folder);
  /// Stores nothing: what was not committed is lost, as in a kill.
  ~SqlitePreferences() override;

  const Value* Find(const std::string& key) const override;
  void Set(const std::string& key, Value value) override;
  void Delete(const std::string& key) override;
  void Flush() override;
  /// What cannot be stored stays marked for the next commit. A series of failures gives one warning.
  void Commit() override;
  std::optional<std::string> TakeWarning() override { return std::exchange(_warning, std::nullopt); }

 private:
  class Database;
  using Values = std::unordered_map<std::string, Value>;
  /// A key without a value is to be deleted.
  using Changes = std::map<std::string, std::optional<Value>>;

  void _Warn(std::string warning);

  std::unique_ptr<Database> _database;
  Values _values;
  Changes _unflushed, _flushed;
  bool _failing = false;
  std::optional<std::string> _warning;
};

}  // namespace tolvaret::platform
