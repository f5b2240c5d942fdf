/*
 * Turns the end of each video into events; a request that finds no video ready raises none.
 */
#include "core/ads_manager.h"

#include <utility>

#include "core/sound_manager.h"

namespace tolvaret {

VeltoAdsManager::VeltoAdsManager(Ads& ads) : _ads(ads) { _ads.Initialize(); }

void VeltoAdsManager::ShowRewardBasedVideo() {
  PlayClick();
  isHadAds = IsVideoReady();
  if (isHadAds) _ads.ShowRewardedVideo([this](bool completed) { CompleteMethod(completed); });
}

void VeltoAdsManager::CompleteMethod(bool completed) {
  // The flag is cleared before any handler runs, so a video started from a handler does not
  // inherit it.
  if (std::exchange(isDoubleCoin, false)) EventDoubleCoin.Raise(completed);
  EventRewardComplete.Raise(completed);
}

void VeltoAdsManager::ShowRewardBasedVideoTakeSpin() {
  PlayClick();
  if (IsVideoReady()) _ads.ShowRewardedVideo([this](bool completed) { CompleteMethodTakeSpin(completed); });
}

}  // namespace tolvaret
