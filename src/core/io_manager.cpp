/*
 * Serves typed values from a cache laid over the preferences, each under a scrambled key. A getter
 * fills the cache from the store or from its default, and a setter changes only the cache. Both
 * put changed entries on one unsaved list, which SaveAll compares with the store, writes and
 * clears. An entry stays in the map even after Delete, so pointers on that list remain valid.
 */
#include "core/io_manager.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/encrypt.h"
#include "core/web_config.h"
#include "engine/utf8.h"

namespace tolvaret {
namespace {

// The length goes into the scramble, so counting bytes or characters instead would give non-ASCII
// names other keys and lose their values.
std::size_t Utf16Length(std::string_view text) {
  constexpr char32_t kFirstPaired = 0x10000;
  std::size_t length = 0;
  while (!text.empty()) length += PopCharacter(text) < kFirstPaired ? 1 : 2;
  return length;
}

/// The stored value as a T, if it is one.
template <class T>
std::optional<T> As(const Preferences::Value& stored) {
  const auto* whole = std::get_if<std::int64_t>(&stored);
  if constexpr (std::same_as<T, int>) {
    if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
  } else if constexpr (std::same_as<T, float>) {
    // A whole number also serves as a float, but a real number never serves as an int.
    if (whole) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(&stored);
    // The comparison also turns away NaN and infinity.
    if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
  } else if (const auto* text = std::get_if<std::string>(&stored)) {
    return *text;
  }
  return std::nullopt;
}

Preferences::Value ToStored(int value) { return std::int64_t{value}; }
Preferences::Value ToStored(float value) { return double{value}; }
Preferences::Value ToStored(const std::string& value) { return value; }

}  // namespace

void ReportDamage(std::string_view name, std::string_view problem) {
  Log("the stored value " + std::string(name) + " is damaged: " + std::string(problem));
}

IOManager::IOManager(Preferences& preferences) : _preferences(preferences) { Initialize(); }

// Making the records calls this store's getters, which fixes the stored keys of their names at
// this moment.
void IOManager::Initialize() {
  _player.emplace(*this);
  for (int index = 1; index <= IORobot::kCount; ++index) _robots.emplace_back(*this, index);
}

std::string IOManager::EncryptKey(std::string_view key, std::string_view data) {
  return Encrypt::EncryptName(key, data);
}

// The key is worked out once per name, so a later change of the identifier does not move it. A
// name of four letters is scrambled with the identifier followed by "4".
IOManager::Entry& IOManager::_Entry(std::string_view name) {
  if (const auto known = _entries.find(name); known != _entries.end()) return known->second;
  const std::string scramble = WebConfig::Instance().BuildID() + std::to_string(Utf16Length(name));
  return _entries.emplace(name, Entry{EncryptKey(scramble, name)}).first->second;
}

template <class T, class Default>
const T& IOManager::_Get(std::string_view name, Default defaultValue) {
  Entry& entry = _Entry(name);
  // A cached value of another type does not count: the store is read again and the result replaces
  // it.
  if (const T* cached = entry.cached ? std::get_if<T>(&*entry.cached) : nullptr) return *cached;

  const Preferences::Value* stored = _preferences.Find(entry.storedKey);
  std::optional<T> value = stored ? As<T>(*stored) : std::nullopt;
  if (!value) {
    if (stored) ReportDamage(name, "it has the wrong type");
    value = T(defaultValue);
    _MarkUnsaved(entry);
  }
  return std::get<T>(entry.cached.emplace(std::move(*value)));
}

int IOManager::GetInt(std::string_view name, int defaultValue) { return _Get<int>(name, defaultValue); }

int IOManager::GetInt(std::string_view name, int defaultValue, IntRange range) {
  const int value = GetInt(name, defaultValue);
  if (range.Contains(value)) return value;
  ReportDamage(name, std::to_string(value) + " is out of range");
  // The default should lie within the range, or each call would report damage again.
  Set(name, defaultValue, false);
  return defaultValue;
}

float IOManager::GetFloat(std::string_view name, float defaultValue) { return _Get<float>(name, defaultValue); }

const std::string& IOManager::GetString(std::string_view name, std::string_view defaultValue) {
  return _Get<std::string>(name, defaultValue);
}

void IOManager::_Set(std::string_view name, Value value, bool save) {
  Entry& entry = _Entry(name);
  // The type is part of the comparison, so int 1 and float 1 differ. A name not cached yet counts
  // as changed.
  if (entry.cached != value) {
    entry.cached = std::move(value);
    _MarkUnsaved(entry);
  }
  if (save) SaveAll();
}

void IOManager::_MarkUnsaved(Entry& entry) {
  // The flag keeps an entry from being listed twice.
  if (!std::exchange(entry.unsaved, true)) _unsaved.push_back(&entry);
}

bool IOManager::HasKey(std::string_view name) {
  const Entry& entry = _Entry(name);
  // A default cached by an earlier getter counts as present too.
  return entry.cached || _preferences.Find(entry.storedKey);
}

bool IOManager::Delete(std::string_view name) {
  const bool existed = HasKey(name);
  Entry& entry = _Entry(name);
  // The entry may still be on the unsaved list; SaveAll skips it because its cache is empty.
  entry.cached.reset();
  if (_preferences.Find(entry.storedKey)) _preferences.Delete(entry.storedKey);
  return existed;
}

void IOManager::SaveAll() {
  for (Entry* entry : _unsaved) {
    entry->unsaved = false;
    if (!entry->cached) continue;
    Preferences::Value value = std::visit([](const auto& cached) { return ToStored(cached); }, *entry->cached);
    const Preferences::Value* stored = _preferences.Find(entry->storedKey);
    if (!stored || *stored != value) _preferences.Set(entry->storedKey, std::move(value));
  }
  _unsaved.clear();
  // Runs even when nothing was listed, since Delete changes the preferences without listing
  // anything.
  _preferences.Flush();
}

}  // namespace tolvaret
