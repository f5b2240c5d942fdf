// Shows UTF-8 text in its node's rectangle, in the node's tint.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/widgets/text_layout.h"

namespace tolvaret {

class Text final : public Component {
 public:
  Text(Node& node, std::string value, TextStyle style) : Component(node), _value(std::move(value)), _style(style) {}

  const std::string& Value() const { return _value; }
  void Set(std::string value);
  void SetFontSize(float size);
  /// Whether the text shrinks until it fits the rectangle.
  void SetBestFit(bool fit);
  /// The box around the lines, in the node's space. It can be larger than the node.
  Rect Extent() const { return _Layout().extent; }

  void Draw(Renderer& renderer, const Affine& transform, Color tint) const override;

 private:
  const TextLayout& _Layout() const;

  std::string _value;
  TextStyle _style;
  mutable std::optional<TextLayout> _layout;  // made when first needed: a run without a window measures little
};

}  // namespace tolvaret
