// Rewarded video without an advertiser: a five-second clip of the game's own.
#pragma once

#include "engine/services.h"
#include "platform/overlay.h"

namespace tolvaret::platform {

class LocalAds final : public Ads {
 public:
  /// Without `available`, no video is ever ready.
  explicit LocalAds(bool available) : _available(available) {}

  void Initialize() override { _initialized = true; }
  bool IsRewardedVideoReady() const override { return _available && _initialized && !(_video && _video->IsOpen()); }
  void ShowRewardedVideo(std::function<void(bool completed)> done) override;

 private:
  bool _available;
  bool _initialized = false;
  Handle<Overlay> _video;
};

}  // namespace tolvaret::platform
