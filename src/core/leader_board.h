// The way to the leaderboard, and the popup for a failed sign-in. The menu uses the template "sign-in-popup" under that
// name.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoLeaderBoard final : public Popup {
 public:
  explicit VeltoLeaderBoard(Node& node);

  void Show(bool open) { SwitchPopup(open); }
  /// Opens the leaderboard view, or this popup when signing in fails.
  void OpenLeaderboard();
  void TryAgain();
};

}  // namespace tolvaret
