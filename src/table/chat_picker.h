// The small panel from which the human picks a chat line or an emoji.
#pragma once

#include <utility>

#include "engine/scene.h"

namespace tolvaret {

class ChatPicker {
 public:
  explicit ChatPicker(NodeRef panel) : _panel(std::move(panel)) {}

  /// True toggles the picker with a click; false closes it silently.
  void Switch(bool status) const;
  bool Showing() const { return _panel->Shown(); }
  /// The button of a choice. What it offers is shown by its first child.
  NodeRef Choice(int index) const { return _panel->Find("choices")->Child(index); }

 private:
  NodeRef _panel;
};

}  // namespace tolvaret
