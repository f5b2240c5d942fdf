// The small panel from which the human picks a chat line or an emoji.
#pragma once

#include "engine/scene.h"

namespace tolvaret {

class ChatPicker {
 public:
  explicit ChatPicker(NodeRef panel);

  /// True toggles the picker with a click; false closes it silently.
  void Switch(bool status);
  bool Showing() const { return _panel->Shown(); }

 private:
  NodeRef _panel;
};

}  // namespace tolvaret
