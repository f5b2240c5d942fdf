// The message box for the outcome of a rewarded video. A scene that has one uses the template "reward-popup" under that
// same name. Set the message and open it, in either order.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoReward final : public Popup {
 public:
  /// The play scene asks for one that leaves HavePopupOpen alone.
  explicit VeltoReward(Node& node, PopupManner manner = {});

  void NoHaveAds();
  void ViewAdsCompleted(bool completed);
  void TakeSpinCompleted(bool completed);

 private:
  void _Say(std::string_view message, bool rewarded);

  NodeRef _AlertText, _prize, _noPrize;
};

}  // namespace tolvaret
