// Analytics that go nowhere: each event is a line of JSON in a file of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/device.h"
#include "engine/services.h"

namespace tolvaret::platform {

class LocalAnalytics final : public Analytics {
 public:
  /// A file that would grow beyond this becomes "analytics.old.jsonl", in place of the one before.
  static constexpr std::uintmax_t kLargestFile = 256 << 10;

  LocalAnalytics(const std::filesystem::path& dataFolder, const Clock& clock)
      : _file(dataFolder / "analytics.jsonl"), _clock(clock) {}

  bool IsInitialized() const override { return _initialized; }
  /// It has no screen, so `onHide` never comes.
  void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onHide) override;
  /// Only the first activation of a run is written down.
  void ActivateApp() override;
  void LogEvent(std::string_view name, float valueToSum) override;

 private:
  std::filesystem::path _file;
  const Clock& _clock;
  bool _initialized = false, _activated = false, _failureLogged = false;
};

}  // namespace tolvaret::platform
