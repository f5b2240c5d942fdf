/*
 * Draws text from a cached layout. The setters only drop it, and _Layout makes it anew at the next
 * drawing or measuring, also when the node's rectangle is no longer the one it was made for.
 */
#include "engine/widgets/text.h"

#include "engine/engine.h"

namespace tolvaret {

void Text::Set(std::string value) {
  // Setting the same text again costs no new layout.
  if (value == _value) return;
  _value = std::move(value);
  _layout.reset();
}

void Text::SetFontSize(float size) {
  _style.size = size;
  _layout.reset();
}

void Text::SetBestFit(bool fit) {
  _style.fit = fit;
  _layout.reset();
}

const TextLayout& Text::_Layout() const {
  const Rect box = node().LocalRect();
  if (!_layout || _layout->box != box)
    _layout = LayOutText(_value, _style, box, Engine::Instance().device().typesetter);
  return *_layout;
}

void Text::Draw(Renderer& renderer, const Affine& transform, Color tint) const {
  const TextLayout& layout = _Layout();
  const auto draw = [&](Vec2 offset, Color color) {
    for (const TextLayout::Run& run : layout.runs) {
      renderer.DrawText(_style.font, layout.size, run.text, transform * Affine::Translation(run.origin + offset),
                        color);
    }
  };

  // Shadow and outline are given for the full size: if 40 was fitted down to 20, an outline of 4
  // is drawn as 2.
  const float shrink = layout.size / _style.size;
  if (_style.shadow != Vec2(0)) draw(_style.shadow * shrink, _style.edgeColor * kWhite.WithAlpha(tint.a));
  if (_style.outline > 0) {
    // The copies pile up, so they must fade faster than the letters over them.
    const Color edge = _style.edgeColor * kWhite.WithAlpha(tint.a * tint.a * tint.a);
    // Eight copies around the letters, drawn first so that the letters lie on top.
    for (int degrees = 0; degrees < 360; degrees += 45) draw(Direction(degrees) * _style.outline * shrink, edge);
  }
  draw({}, tint);
}

}  // namespace tolvaret
