// The player's input: one pointer (mouse or finger), the back key and typed text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace tolvaret {

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerGone,  // the pointer left the window, or a finger left the glass: ends hovering, cancels a press
    Wheel,
    BackDown,
    BackUp,
    Text,
    Backspace,
    Enter,
  };

  Kind kind;
  Vec2 pixel{};       // from the top left corner
  float notches = 0;  // of the wheel, positive away from the player
  std::string text;
};

/// Routes input events to the widgets under the pointer.
class Input {
 public:
  /// Delivered at the start of the next frame.
  void Post(InputEvent event) { _queue.push_back(std::move(event)); }
  /// Stops at a request for another scene, and keeps the rest for it.
  void Dispatch(Node& root, const Viewport& viewport);

  /// True in every frame in which the key is down, however short the press.
  bool BackKeyHeld() const { return _backHeld || _backPressed; }
  /// Until it is released or `owner` ends, a press of the back key calls the handler and nobody else learns of it.
  void CaptureBackKey(Tracked& owner, std::function<void()> handler);
  void ReleaseBackKey() { _backOwner = nullptr; }
  /// Sends typed text to the node's input field; empty for none.
  void Focus(const NodeRef& field);
  bool HasFocus(const Node& field) const { return _focus.Get() == &field; }

 private:
  void _Hover(const NodeRef& node);
  void _Press(const NodeRef& node, Vec2 point);
  void _Move(Vec2 point);
  void _BeginDrag(Vec2 point, Vec2 movement);
  void _Release(const NodeRef& under, Vec2 point, bool cancelled);
  void _BackDown();
  void _Type(const InputEvent& event);

  std::vector<InputEvent> _queue;
  NodeRef _hovered, _pressed, _dragged, _focus;
  std::optional<Vec2> _pressPoint;  // while the pointer is down
  Vec2 _lastPoint{};                // of the press, or of the hover
  bool _movedOff = false, _mayClick = false;
  bool _backHeld = false, _backPressed = false;
  Handle<Tracked> _backOwner;
  std::function<void()> _backHandler;
};

}  // namespace tolvaret
