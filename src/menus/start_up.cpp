/*
 * Answers the popup's two offers: a tap on the free gold pays 10 and leads straight into a match,
 * while a tap on the video only starts the advertisement.
 */
#include "menus/start_up.h"

#include <cstdint>

#include "core/ads_manager.h"
#include "core/data_manager.h"
#include "core/reward.h"
#include "core/sound_manager.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

constexpr std::uint64_t kFreeGold = 10;
static_assert(kFreeGold >= VeltoMainMenuManager::kEntryGold, "the free gold must buy a way into a match");

}  // namespace

VeltoStartUp::VeltoStartUp(Node& node) : Popup(node, "low-gold-popup") {
  OnTap("free", [this] { FreeGold(); });
  OnTap("video", [this] { AdsGold(); });
  CloseOnTap("close");
}

void VeltoStartUp::FreeGold() {
  PlayClick();
  // Stored before PlayGame is called, so that even a balance of 0 then covers the entry.
  Data().AddGoldUser(Player, kFreeGold);
  Menu().UpdateMoney();
  SwitchPopup(false);
  Menu().PlayGame(MainMode());
}

void VeltoStartUp::AdsGold() {
  PlayClick();
  VeltoAdsManager& ads = VeltoAdsManager::Instance();
  if (ads.IsVideoReady()) {
    ads.ShowRewardBasedVideo();
  } else {
    SceneComponent<VeltoReward>().TellNoAds();
  }
}

}  // namespace tolvaret
