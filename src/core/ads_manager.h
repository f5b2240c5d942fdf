// Shows a rewarded video when the player asks for one, and tells the asking screen how it ended.
#pragma once

#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/services.h"

namespace tolvaret {

class VeltoAdsManager : public PerRun<VeltoAdsManager> {
 public:
  explicit VeltoAdsManager(Ads& ads);

  bool IsVideoReady() const { return _ads.IsRewardedVideoReady(); }
  /// Clicks, and shows a video if one is ready. Its end raises EventDoubleCoin, if asked for, and EventRewardComplete.
  void ShowRewardBasedVideo();
  /// The same for a spin of the wheel. Its end raises only EventLuckyWheel.
  void ShowRewardBasedVideoTakeSpin();
  /// At the bottom of the screen. No screen of the game asks for one.
  void ShowBanner() { _ads.SetBannerShown(true); }
  void HideBanner() { _ads.SetBannerShown(false); }

  /// Whether the last ShowRewardBasedVideo found a video.
  bool isHadAds = false;
  /// Set by the result screen: the next video doubles a win.
  bool isDoubleCoin = false;

  /// Each passes whether the video was watched to its end.
  Event<bool> EventRewardComplete, EventDoubleCoin, EventLuckyWheel;

 private:
  void CompleteMethod(bool completed);
  void CompleteMethodTakeSpin(bool completed) { EventLuckyWheel.Raise(completed); }

  Ads& _ads;
};

}  // namespace tolvaret
