// Offers the saved match of the chosen mode: go on with it, or give it up for the points left in the human's hand.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoResumeGame final : public Popup {
 public:
  explicit VeltoResumeGame(Node& node);

  /// The price of giving the match up.
  static int GetPoint();
  void ResumeGameButton();
  void NewGameButton();

 private:
  void OnOpen() override;

  NodeRef _AlertText;
};

}  // namespace tolvaret
