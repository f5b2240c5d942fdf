// What the game learns of a desktop computer, and asks of it.
#pragma once

#include "engine/device.h"

namespace tolvaret::platform {

/// Whether the address is a web page or an app-store page, and nothing a launcher could read as more than that.
bool IsSafeLink(std::string_view url);

/// A device identifier: 32 hexadecimal digits that depend on the seed alone.
std::string MakeDeviceId(std::uint64_t seed);
/// The identifier kept in the data folder. The first call makes it, from the seed.
std::string StoredDeviceId(Files& files, std::uint64_t seed);

class DesktopSystem : public System {
 public:
  explicit DesktopSystem(std::string deviceId);

  const DeviceInfo& Info() const override { return _info; }
  /// Whether a network other than the loopback is up. Nothing is sent to find out.
  bool InternetReachable() const override;
  bool OpenUrl(const std::string& url) override;
  /// Through notify-send, where that is installed.
  void Notify(const std::string& title, const std::string& text) override;
  void SetTextInput(bool wanted) override;
  PictureRef DecodePicture(std::span<const std::uint8_t> file) const override;

 private:
  DeviceInfo _info;
};

}  // namespace tolvaret::platform
