// Breaks text into lines and places them in a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/renderer.h"

namespace tolvaret {

struct TextStyle {
  Font font = Font::Body;
  float size = 24;
  float lineHeight = 1.25f;  // in ems
  Vec2 align{0.5f, 0.5f};    // 0 is left or bottom, 1 is right or top
  bool wrap = false;
  bool fit = true;
  float outline = 0;
  Vec2 shadow{};
  Color edgeColor{0.14f, 0.10f, 0.24f, 1};  // of outline and shadow
};

struct TextLayout {
  struct Run {
    std::string text;
    Vec2 origin;
  };

  std::vector<Run> runs;
  float size = 0;  // after best fit
  Rect box, extent;
};

/// A box without width or height puts no limit on the text that way. Tabs at the start of a paragraph indent all of
/// its lines.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box, Typesetter& typesetter);

}  // namespace tolvaret
