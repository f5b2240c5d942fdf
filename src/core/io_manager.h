// The one door to the preferences store. It scrambles key names, caches every value and writes only what changed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/int_range.h"
#include "core/io_user.h"
#include "engine/device.h"
#include "engine/per_run.h"

namespace tolvaret {

class IOManager : public PerRun<IOManager> {
 public:
  explicit IOManager(Preferences& preferences);

  /// A getter's default is cached like any value, and so written by the next save. A stored value of another type is
  /// reported and replaced by the default.
  int GetInt(std::string_view name, int defaultValue);
  /// So is one that is out of range.
  int GetInt(std::string_view name, int defaultValue, IntRange range);
  bool GetBool(std::string_view name, bool defaultValue) { return GetInt(name, defaultValue ? 1 : 0) != 0; }
  float GetFloat(std::string_view name, float defaultValue);
  /// The reference is good until the value changes.
  const std::string& GetString(std::string_view name, std::string_view defaultValue);

  /// With `save`, SaveAll follows; without, the value waits in the cache for the next save of any kind.
  void Set(std::string_view name, int value, bool save) { _Set(name, value, save); }
  void Set(std::string_view name, bool value, bool save) { Set(name, value ? 1 : 0, save); }
  void Set(std::string_view name, float value, bool save) { _Set(name, value, save); }
  void Set(std::string_view name, std::string_view value, bool save) { _Set(name, std::string(value), save); }
  /// Keeps a literal from being taken for a bool.
  void Set(std::string_view name, const char* value, bool save) { Set(name, std::string_view(value), save); }

  bool HasKey(std::string_view name);
  /// Whether there was such a value. The removal reaches the disk with the next save.
  bool Delete(std::string_view name);
  /// Writes every cached value that the store lacks or holds differently, and flushes.
  void SaveAll();

  /// The key under which a name is stored. It is made of the application identifier as WebConfig holds it at the
  /// name's first use, which is empty until the web client wakes: see GameCore for the order that this relies on.
  const std::string& ParseKey(std::string_view name) { return _Entry(name).storedKey; }
  /// The scramble, which is also that of the bundles' file names.
  static std::string EncryptKey(std::string_view key, std::string_view data);

 private:
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    std::string storedKey;
    std::optional<Value> cached;
    bool unsaved = false;
  };
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  void Initialize();
  Entry& _Entry(std::string_view name);
  template <class T, class Default>
  const T& _Get(std::string_view name, Default defaultValue);
  void _Set(std::string_view name, Value value, bool save);
  void _MarkUnsaved(Entry& entry);

  Preferences& _preferences;
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> _entries;  // by plain name
  std::vector<Entry*> _unsaved;  // so that a save costs what changed, not what was ever read
  std::optional<IOPlayer> _player;
  std::vector<IORobot> _robots;
};

/// One line on standard error about a stored value that could not be used.
void ReportDamage(std::string_view name, std::string_view problem);

}  // namespace tolvaret
