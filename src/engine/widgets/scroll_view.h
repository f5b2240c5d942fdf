// Scrolls its node's first child by drag or wheel, as far as what is shown in that child reaches.
#pragma once

#include "engine/component.h"

namespace tolvaret {

class ScrollView final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  /// `margin` is kept free beyond the far end of the content.
  ScrollView(Node& node, Axis axis, float margin);

  /// 1 is the top (or the left end), 0 the bottom (or the right end).
  void SetScrollPosition(float position);
  /// Whether the content reaches beyond the view in the direction of that movement.
  bool Scrolls(Vec2 movement) const;

  /// Moves the content by a movement on the canvas.
  void Drag(Vec2 movement);
  /// Lets the content glide on.
  void Release();
  void Wheel(float notches);

  void Update() override;
  void Draw(Renderer& renderer, const Affine& transform, Color tint) const override;

 private:
  Vec2 _Forwards() const;
  float _Range() const;
  void _ScrollTo(float offset);

  Axis _axis;
  float _margin;
  float _offset = 0;
  float _speed = 0;  // units a frame
  float _draggedThisFrame = 0;
  bool _held = false;
};

}  // namespace tolvaret
