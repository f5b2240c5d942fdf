#include "core/reward.h"

namespace tolvaret {
namespace {

constexpr std::string_view strNoHaveAds = "No ads available";
constexpr std::string_view strViewAdsCompleted = "Congratulations!\nYou have received 20 GOLD";
constexpr std::string_view strViewAdsNotComplete = "Video not complete";
constexpr std::string_view strTakeSpinCompeted = "You have received 1 spin";

}  // namespace

VeltoReward::VeltoReward(Node& node, PopupManner manner)
    : Popup(node, "reward-popup", manner),
      _AlertText(Panel()->Find("message")),
      _prize(Panel()->Find("prize")),
      _noPrize(Panel()->Find("no-prize")) {
  CloseOnTap("ok");
}

void VeltoReward::NoHaveAds() { _Say(strNoHaveAds, false); }

void VeltoReward::ViewAdsCompleted(bool completed) {
  _Say(completed ? strViewAdsCompleted : strViewAdsNotComplete, completed);
}

void VeltoReward::TakeSpinCompleted(bool completed) {
  _Say(completed ? strTakeSpinCompeted : strViewAdsNotComplete, completed);
}

void VeltoReward::_Say(std::string_view message, bool rewarded) {
  _AlertText->text().Set(std::string(message));
  _prize->SetActive(rewarded);
  _noPrize->SetActive(!rewarded);
}

}  // namespace tolvaret
