// Makes its node's rectangle tappable.
#pragma once

#include <functional>

#include "engine/component.h"

namespace tolvaret {

class Button final : public Component {
 public:
  /// `gives`: the node shrinks a little under the finger.
  explicit Button(Node& node, bool gives = true);

  /// A disabled button looks the same and still covers what lies under it, but does nothing.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

  std::function<void()> OnClick;
  /// The pointer went down on the enabled button (true), and has let go of it or begun to drag (false).
  std::function<void(bool)> OnPress;
  /// The pointer entered (true) or left (false), whether or not the button is enabled.
  std::function<void(bool)> OnHover;

  void SetPressed(bool pressed);
  /// The scale at which the node is drawn now.
  float Give() const;

 private:
  bool _gives;
  bool _enabled = true;
  bool _pressed = false;
  Micros _changedAt = -kMicrosPerSecond;
};

}  // namespace tolvaret
