/*
 * Passes pointer calls on as drag callbacks, but only between Begin and the next End or Cancel.
 */
#include "engine/widgets/drag_handler.h"

#include <utility>

#include "engine/node.h"

namespace tolvaret {

DragHandler::DragHandler(Node& node) : Component(node) { node.SetBlocks(true); }

void DragHandler::Begin(Vec2 point) {
  _dragging = true;
  if (OnBegin) OnBegin(point);
}

void DragHandler::Move(Vec2 point) {
  if (_dragging && OnDrag) OnDrag(point);
}

void DragHandler::End(Vec2 point) {
  // Cleared before the callback, so OnEnd already finds Dragging() false.
  if (std::exchange(_dragging, false) && OnEnd) OnEnd(point);
}

}  // namespace tolvaret
