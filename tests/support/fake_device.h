// A device made of plain memory, for tests that need an engine but no platform.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device.h"

namespace tolvaret {

// Time stands still until a test changes ticks. Both readings come from that one field, so they
// move together.
struct FakeClock : Clock {
  std::int64_t ticks = 639'000'000'000'000'000;

  std::int64_t LocalTicks() const override { return ticks; }
  std::int64_t UnixSeconds() const override { return ticks / kTicksPerSecond - 62'135'596'800; }
};

struct FakePreferences : Preferences {
  // Three stages of the same data. Flush copies values to flushed, and Commit copies flushed, not
  // values. After Set to 1, Flush, Set to 2 and Commit, Find gives 2 while committed holds 1.
  std::map<std::string, Value> values, flushed, committed;

  // The pointer leads into the map. It stays good while other keys come and go, shows a later Set
  // of the same key, and dangles once the key is deleted.
  const Value* Find(const std::string& key) const override {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }
  void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
  void Delete(const std::string& key) override { values.erase(key); }
  void Flush() override { flushed = values; }
  void Commit() override { committed = flushed; }
};

// The reply is already done, with an error, when Get returns, so a caller sees the failure without
// a Poll.
struct OfflineHttp : Http {
  std::shared_ptr<const HttpReply> Get(const std::string&, float) override {
    return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "offline"});
  }
  void Poll() override {}
};

// A flat map from path to bytes. Folders are not entries, so Exists is false for one, and a path
// has to be spelled as it was when stored.
struct FakeFiles : Files {
  std::map<std::filesystem::path, Bytes> contents;

  std::filesystem::path ApplicationFolder() const override { return "/app"; }
  std::filesystem::path StreamingFolder() const override { return "/app/StreamingAssets"; }
  std::filesystem::path DataFolder() const override { return "/data"; }
  bool Exists(const std::filesystem::path& path) const override { return contents.contains(path); }
  std::optional<Bytes> Read(const std::filesystem::path& path) const override {
    return Exists(path) ? std::optional(contents.at(path)) : std::nullopt;
  }
  std::unique_ptr<ArchiveSource> Open(const std::filesystem::path& path) const override {
    return Exists(path) ? std::make_unique<MemorySource>(contents.at(path)) : nullptr;
  }
  // The address is used as a path, so a test puts packed files into contents under their address.
  std::optional<Bytes> ReadPacked(const std::string& address) const override { return Read(address); }
  // Replaces the former content, needs no folder and does not fail.
  bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override {
    contents[path].assign(bytes.begin(), bytes.end());
    return true;
  }
  bool Remove(const std::filesystem::path& path) override { return contents.erase(path) > 0; }
};

// Records what it is asked to do, for a test to look at, and reports success.
struct FakeSystem : System {
  DeviceInfo info;
  std::vector<std::string> opened, notified;
  bool textInput = false;

  const DeviceInfo& Info() const override { return info; }
  bool InternetReachable() const override { return true; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void Notify(const std::string& title, const std::string& text) override { notified.push_back(title + ": " + text); }
  void SetTextInput(bool wanted) override { textInput = wanted; }
  // The same answer as for a file that is no picture, whatever the bytes are.
  PictureRef DecodePicture(std::span<const std::uint8_t>) const override { return nullptr; }
};

// Effects pile up in the order they were played, while music holds just the name of the current
// piece and is empty after a stop.
struct FakeAudio : Audio {
  std::vector<std::string> effects;
  std::string music;

  void PlayEffect(const Sound& sound) override { effects.push_back(sound.name); }
  void PlayMusic(const Sound& sound) override { music = sound.name; }
  void StopMusic() override { music.clear(); }
};

/// Every byte is half an em wide.
struct FakeTypesetter : Typesetter {
  void LoadFont(Font, Bytes) override {}
  // Counts bytes, not characters: "abcd" is 2 em wide, and a single Cyrillic letter, two bytes in
  // UTF-8, is 1 em.
  float Width(Font, std::string_view line) override { return 0.5f * static_cast<float>(line.size()); }
};

struct FakeDevice {
  FakeClock clock;
  FakePreferences preferences;
  OfflineHttp http;
  FakeFiles files;
  FakeSystem system;
  FakeAudio audio;
  FakeTypesetter typesetter;

  // The order has to match the one in which Device takes its parts.
  Device Parts() { return {clock, preferences, http, files, system, audio, typesetter}; }
};

}  // namespace tolvaret
