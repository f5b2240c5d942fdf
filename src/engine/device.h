// Everything the game knows of the machine it runs on. src/platform implements it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/archive_source.h"
#include "engine/picture.h"
#include "engine/renderer.h"

namespace tolvaret {

/// The calendar clock. Game time is the engine's own.
class Clock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  virtual ~Clock() = default;
  /// The local date and time in ticks of 100 ns since 1 January of year 1.
  virtual std::int64_t LocalTicks() const = 0;
  virtual std::int64_t UnixSeconds() const = 0;
};

/// The key-value store, mirrored in memory.
class Preferences {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  virtual ~Preferences() = default;
  /// Null when the key is absent. Valid until the next change.
  virtual const Value* Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, Value value) = 0;
  virtual void Delete(const std::string& key) = 0;
  /// Marks every change so far for the next commit.
  virtual void Flush() = 0;
  /// Stores all that was flushed as one transaction. The engine calls it at the end of every frame.
  virtual void Commit() = 0;
  /// What the player must be told about the store, such as that it cannot be written. Each warning comes once.
  virtual std::optional<std::string> TakeWarning() { return std::nullopt; }
};

struct HttpReply {
  bool done = false;
  int status = 0;     // of an answer that arrived whole; 0 after a network failure
  std::string error;  // empty after a 2xx answer that arrived whole
  std::string body;
};

class Http {
 public:
  virtual ~Http() = default;
  /// The reply is filled in by a later Poll. Dropping it cancels the request.
  virtual std::shared_ptr<const HttpReply> Get(const std::string& url, float timeoutSeconds) = 0;
  /// The engine calls it at the start of every frame.
  virtual void Poll() = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  /// The read-only folder of the application. The bundles lie in its "StreamingAssets".
  virtual std::filesystem::path ApplicationFolder() const = 0;
  virtual std::filesystem::path StreamingFolder() const = 0;
  /// The player's private data folder.
  virtual std::filesystem::path DataFolder() const = 0;

  virtual bool Exists(const std::filesystem::path& path) const = 0;
  virtual std::optional<Bytes> Read(const std::filesystem::path& path) const = 0;
  /// Opens a file to be read a stretch at a time, so that it need not lie in memory whole. Null when it cannot.
  virtual std::unique_ptr<ArchiveSource> Open(const std::filesystem::path& path) const = 0;
  /// Reads a file inside the application package by an address such as "jar:file://...!/assets/name".
  virtual std::optional<Bytes> ReadPacked(const std::string& address) const = 0;
  /// Writes the whole file, and the folders it needs, or leaves the old one as it was.
  virtual bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
  virtual bool Remove(const std::filesystem::path& path) = 0;
};

enum class PlatformKind { Desktop, Android, IOS };

struct DeviceInfo {
  PlatformKind platform = PlatformKind::Desktop;
  std::string applicationId, applicationVersion;
  std::string deviceId, model, operatingSystem;
};

class System {
 public:
  virtual ~System() = default;
  virtual const DeviceInfo& Info() const = 0;
  virtual bool InternetReachable() const = 0;
  /// False for anything but a web or app-store address.
  virtual bool OpenUrl(const std::string& url) = 0;
  /// Shows a notification outside the game, if the system has a way to.
  virtual void Notify(const std::string& title, const std::string& text) = 0;
  /// Shows or hides the on-screen keyboard, and with it typed text.
  virtual void SetTextInput(bool wanted) = 0;
  /// Makes a picture, one unit to the pixel, of a PNG or JPEG from outside. Null when it is damaged or too large.
  virtual PictureRef DecodePicture(std::span<const std::uint8_t> file) const = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  /// Effects overlap.
  virtual void PlayEffect(const Sound& sound) = 0;
  /// From the beginning, in a loop.
  virtual void PlayMusic(const Sound& sound) = 0;
  virtual void StopMusic() = 0;
};

/// The parts outlive the engine that is given them.
struct Device {
  Clock& clock;
  Preferences& preferences;
  Http& http;
  Files& files;
  System& system;
  Audio& audio;
  Typesetter& typesetter;
};

/// One line on standard error.
void Log(std::string_view line);

}  // namespace tolvaret
