// Lets its node be dragged. The handler only reports; whoever listens moves the node.
#pragma once

#include <functional>

#include "engine/component.h"

namespace tolvaret {

class DragHandler final : public Component {
 public:
  explicit DragHandler(Node& node);

  /// Disabling the handler keeps drags from beginning. One under way goes on until it ends or is cancelled.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool Dragging() const { return _dragging; }
  /// Lets go of the pointer without OnEnd.
  void Cancel() { _dragging = false; }

  /// Each is given the pointer's place on the canvas.
  std::function<void(Vec2)> OnBegin, OnDrag, OnEnd;

  void Begin(Vec2 point);
  void Move(Vec2 point);
  void End(Vec2 point);

 private:
  bool _enabled = true;
  bool _dragging = false;
};

}  // namespace tolvaret
