/*
 * Turns the outcome of a rewarded video into a message and a matching picture; apart from
 * TellNoAds, the methods only set these and leave the opening to the caller.
 */
#include "core/reward.h"

namespace tolvaret {
namespace {

constexpr std::string_view strNoHaveAds = "No ads available";
constexpr std::string_view strViewAdsCompleted = "Congratulations!\nYou have received 20 GOLD";
constexpr std::string_view strViewAdsNotComplete = "Video not complete";
constexpr std::string_view strTakeSpinCompeted = "You have received 1 spin";

}  // namespace

VeltoReward::VeltoReward(Node& node, PopupManner manner) : PrizePopup(node, "reward-popup", manner) {}

void VeltoReward::NoHaveAds() { Say(strNoHaveAds, false); }

void VeltoReward::ViewAdsCompleted(bool completed) {
  Say(completed ? strViewAdsCompleted : strViewAdsNotComplete, completed);
}

// An unfinished video gets the same words whether gold or a spin was at stake.
void VeltoReward::TakeSpinCompleted(bool completed) {
  Say(completed ? strTakeSpinCompeted : strViewAdsNotComplete, completed);
}

void VeltoReward::TellNoAds() {
  NoHaveAds();
  SwitchPopup(true);
}

}  // namespace tolvaret
