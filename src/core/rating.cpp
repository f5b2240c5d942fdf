#include "core/rating.h"

#include "core/config.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"

namespace tolvaret {
namespace {

constexpr int kWinsBeforeAsking = 23;

constexpr std::string_view kNotAsked = "FIRSTTIME";
constexpr std::string_view kRateNow = "RATENOW";
constexpr std::string_view kLater = "REMINDMELATER";
constexpr std::string_view kNoThanks = "NOTHANKS";

void OpenRatingPage() {
  using namespace VeltoConfig::KEY_LINK;
  System& system = Engine::Instance().device().system;
  system.OpenUrl(std::string(system.Info().platform == PlatformKind::IOS ? KEY_LINK_RATE_IOS : KEY_LINK_RATE_ANDROID));
}

}  // namespace

VeltoRating::VeltoRating(Node& node)
    : Popup(node, "rating-popup", {.click = PopupManner::Click::OnOpen, .setsHavePopupOpen = false}) {
  OnTap("now", [this] { RatingPopupClick(kRateNow); });
  OnTap("later", [this] { RatingPopupClick(kLater); });
  OnTap("never", [this] { RatingPopupClick(kNoThanks); });
}

void VeltoRating::CheckShowPopup() {
  const int wins = Data().GetCountWinRating();
  if (wins > kWinsBeforeAsking || !Data().GetLastGameIsWin()) return;
  const std::string answer = Data().GetRating();
  if (answer == kNotAsked || answer == kLater || answer == kNoThanks) {
    if (wins == kWinsBeforeAsking) SwitchPopup(true);
  } else if (answer == kRateNow) {
    // A player who has rated is never asked again; the answer is confirmed instead.
    Data().SetRating(kRateNow);
  }
}

// Forgetting the win keeps the popup from coming again until the next, which takes the count past its mark.
void VeltoRating::OnOpen() { Data().SetLastGameIsWin(false); }

void VeltoRating::RatingPopupClick(std::string_view answer) {
  PlayClick();
  Data().SetRating(answer);
  Data().SetLastGameIsWin(false);
  if (answer == kRateNow) OpenRatingPage();
  SwitchPopup(false);
}

}  // namespace tolvaret
