// Shows a picture over its node's rectangle: plain, nine-sliced or partly filled.
#pragma once

#include "engine/component.h"
#include "engine/picture.h"
#include "engine/renderer.h"

namespace tolvaret {

class Image final : public Component {
 public:
  /// Which part shows while the fill amount is below 1.
  enum class Fill { FromLeft, FromBottom };

  struct Style {
    PictureRef picture;  // none: a rectangle in the node's tint
    Fill fill = Fill::FromLeft;
    float amount = 1;
    bool keepAspect = false;  // as large as fits in the rectangle, undistorted
    Blend blend = Blend::Normal;
  };

  Image(Node& node, Style style) : Component(node), _style(std::move(style)) {}

  const PictureRef& GetPicture() const { return _style.picture; }
  /// The node keeps its size.
  void SetPicture(PictureRef picture) { _style.picture = std::move(picture); }
  void SetPicture(std::string_view name) { SetPicture(PictureNamed(name)); }
  void SetNativeSize();

  void SetFill(Fill fill) { _style.fill = fill; }
  float FillAmount() const { return _style.amount; }
  void SetFillAmount(float amount) { _style.amount = amount; }

  void Draw(Renderer& renderer, const Affine& transform, Color tint) const override;

 private:
  Rect _Area() const;

  Style _style;
};

}  // namespace tolvaret
