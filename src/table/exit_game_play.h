// The popup that asks before the player leaves the table for the menu. It opens silently and closes with a click.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoExitGamePlay final : public Popup {
 public:
  explicit VeltoExitGamePlay(Node& root);

  /// A match in progress is stored already, and the menu will offer to resume it.
  static void Exit();

 private:
  void OnOpen() override;

  NodeRef _ShowingText;
};

}  // namespace tolvaret
