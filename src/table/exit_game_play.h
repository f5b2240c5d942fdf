// The popup that asks before the player leaves the table for the menu.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class VeltoExitGamePlay final : public Component {
 public:
  explicit VeltoExitGamePlay(Node& root);

  /// Opens silently, so it may be asked to in every frame; closes with a click.
  void SwitchPopup(bool value);
  /// A match in progress is stored already, and the menu will offer to resume it.
  void Exit();

 private:
  NodeRef _ExitPopup, _ShowingText;
};

}  // namespace tolvaret
