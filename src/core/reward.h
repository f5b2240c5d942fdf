// The message box for the outcome of a rewarded video. A scene that has one uses the template "reward-popup" under that
// same name. Set the message and open it, in either order.
#pragma once

#include "core/prize_popup.h"

namespace tolvaret {

class VeltoReward final : public PrizePopup {
 public:
  /// The play scene asks for one that leaves HavePopupOpen alone.
  explicit VeltoReward(Node& node, PopupManner manner = {});

  void NoHaveAds();
  void ViewAdsCompleted(bool completed);
  void TakeSpinCompleted(bool completed);

  /// Opens the popup to say that there is no video.
  void TellNoAds();
};

}  // namespace tolvaret
