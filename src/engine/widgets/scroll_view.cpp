/*
 * Scrolls by moving the first child and keeping in _offset how far it has gone, from 0 to a range
 * measured afresh from the shown content. A drag moves the content at once and leaves a speed
 * behind, while the wheel only adds speed. Update turns that speed into a glide once the pointer
 * is released, and switches itself off when the glide has died down.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/node.h"
#include "engine/widgets/text.h"

namespace tolvaret {
namespace {

constexpr float kWheelNotch = 10;  // the speed that one notch adds
constexpr float kFriction = 0.92f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kBarThickness = 5;
constexpr Color kBarColor{0.55f, 0.45f, 0.75f, 0.6f};

/// Grows `reach` around everything shown in the node, as `toView` maps it.
void Enclose(const Node& node, const Affine& toView, Rect& reach) {
  if (!node.Shown()) return;
  const Affine map = toView * node.LocalTransform();
  if (const auto* text = node.TryGet<Text>()) reach = reach.Union(map.Bounds(text->Extent()));
  if (!node.LocalRect().Empty()) reach = reach.Union(map.Bounds(node.LocalRect()));
  // Children of a clipping node cannot show outside it, so its own rectangle is enough.
  if (node.Clips()) return;
  for (const auto& child : node.Children()) Enclose(*child, map, reach);
}

}  // namespace

ScrollView::ScrollView(Node& node, Axis axis, float margin) : Component(node), _axis(axis), _margin(margin) {
  node.SetBlocks(true);
}

void ScrollView::SetScrollPosition(float position) {
  // Otherwise a glide still under way would carry the content off the new place.
  _speed = 0;
  // With a range of 200, position 0.25 becomes an offset of 150.
  _ScrollTo(position < 1 ? (1 - position) * _Range() : 0);
}

bool ScrollView::Scrolls(Vec2 movement) const {
  const float along = std::abs(glm::dot(movement, _Forwards()));
  // True within 60 degrees of the axis. The range comes last because it walks the whole content.
  return along * 2 >= glm::length(movement) && _Range() > 0;
}

void ScrollView::Drag(Vec2 movement) {
  const Affine toView = node().WorldTransform().Inverse();
  // Subtracting the origin leaves a pure movement: in a view shown at double size, 10 on the
  // canvas is 5 here.
  const float distance = glm::dot(toView * movement - toView.origin, _Forwards());
  _held = true;
  // Several drags can arrive in one frame, so Update gets their sum.
  _draggedThisFrame += distance;
  _ScrollTo(_offset + distance);
  SetUpdating(true);
}

void ScrollView::Release() { _held = false; }

void ScrollView::Wheel(float notches) {
  _speed -= notches * kWheelNotch;
  SetUpdating(true);
}

void ScrollView::Update() {
  const float dragged = std::exchange(_draggedThisFrame, 0);
  if (_held) {
    // A running average: a steady 8 a frame gives 4, 6, 7. Holding still halves the speed each
    // frame, so a pointer that rests before release leaves hardly any glide.
    _speed = (_speed + dragged) / 2;
    return;
  }
  _ScrollTo(_offset + _speed);
  _speed *= kFriction;
  // One notch from rest, a speed of 10, glides for 56 frames.
  SetUpdating(std::abs(_speed) > kRestingSpeed);
}

// The way the content moves to bring its far end into view.
Vec2 ScrollView::_Forwards() const { return _axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

float ScrollView::_Range() const {
  const Rect view = node().LocalRect();
  Rect reach = view;
  // Undoes the current scroll, so that the range does not depend on the offset.
  Enclose(*node().Child(0), Affine::Translation(-_Forwards() * _offset), reach);
  const float beyond = _axis == Axis::Vertical ? view.min.y - reach.min.y : reach.max.x - view.max.x;
  return beyond > 0.5f ? beyond + _margin : 0;
}

void ScrollView::_ScrollTo(float offset) {
  // Going to the start needs no measuring.
  offset = offset > 0 ? std::min(offset, _Range()) : 0;
  const NodeRef content = node().Child(0);
  // Moves by the difference, which keeps the place the child had before any scrolling.
  content->SetPosition(content->Position() + _Forwards() * (offset - _offset));
  _offset = offset;
}

void ScrollView::Draw(Renderer& renderer, const Affine& transform, Color tint) const {
  const float range = _Range();
  if (range <= 0) return;
  const Rect view = node().LocalRect();
  const float length = std::abs(glm::dot(view.Size(), _Forwards()));
  // A view of 300 with a range of 300 gets a bar of 150, which starts at 150 when scrolled to the
  // end.
  const float from = length * _offset / (length + range);
  const float to = std::min(from + length * length / (length + range), length);
  const Rect bar = _axis == Axis::Vertical
                       ? Rect{{view.max.x - kBarThickness, view.max.y - to}, {view.max.x, view.max.y - from}}
                       : Rect{{view.min.x + from, view.min.y}, {view.min.x + to, view.min.y + kBarThickness}};
  const Quad quad = Quad::Of(transform, bar);
  renderer.DrawQuads(nullptr, {&quad, 1}, kBarColor * kWhite.WithAlpha(tint.a), Blend::Normal);
}

}  // namespace tolvaret
