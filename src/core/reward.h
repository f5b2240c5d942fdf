// The message box for the outcome of a rewarded video. A scene that has one uses the template "reward-popup" under that
// same name. Set the message and open it, in either order.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoReward final : public Popup {
 public:
  explicit VeltoReward(Node& node);

  void NoHaveAds();
  void ViewAdsCompleted(bool completed);
  void TakeSpinCompleted(bool completed);

 private:
  void _Say(std::string_view message, std::string_view picture);

  NodeRef _AlertText, _picture;
};

}  // namespace tolvaret
