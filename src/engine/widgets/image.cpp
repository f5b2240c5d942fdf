#include "engine/widgets/image.h"

#include <algorithm>
#include <array>

#include "engine/node.h"

namespace tolvaret {
namespace {

/// A stretch along one axis: where it lies in the node, and which part of the picture it shows.
struct Band {
  float from, to, partFrom, partTo;
};

/// The two borders and the middle. Borders that do not fit shrink by `fit`, and all is cut off at the fill amount.
std::array<Band, 3> BandsOf(float from, float to, float native, Vec2 borders, float fit, float amount) {
  const std::array edges{from, from + borders.x * fit, to - borders.y * fit, to};
  const std::array parts{0.f, borders.x / native, 1 - borders.y / native, 1.f};
  const float end = std::lerp(from, to, amount);

  std::array<Band, 3> bands{};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const float cut = std::min(edges[i + 1], end);
    if (cut <= edges[i]) continue;
    const float share = (cut - edges[i]) / (edges[i + 1] - edges[i]);
    bands[i] = {edges[i], cut, parts[i], std::lerp(parts[i], parts[i + 1], share)};
  }
  return bands;
}

}  // namespace

void Image::SetNativeSize() {
  if (_style.picture) node().SetSize(_style.picture->size);
}

Rect Image::_Area() const {
  const Rect rect = node().LocalRect();
  if (!_style.keepAspect || !_style.picture) return rect;
  const Vec2 room = rect.Size() / _style.picture->size;
  const Vec2 half = _style.picture->size * std::min(room.x, room.y) * 0.5f;
  return {rect.Centre() - half, rect.Centre() + half};
}

void Image::Draw(Renderer& renderer, const Affine& transform, Color tint) const {
  const Rect area = _Area();
  if (area.Empty()) return;
  const Vec2 native = _style.picture ? _style.picture->size : Vec2(1);
  const Picture::Slice slice = _style.picture ? _style.picture->slice : Picture::Slice{};
  // Both axes shrink alike, so that corners stay round.
  const float fit = std::min({1.f, area.Size().x / std::max(slice.left + slice.right, 1e-3f),
                              area.Size().y / std::max(slice.bottom + slice.top, 1e-3f)});
  const float amount = std::clamp(_style.amount, 0.f, 1.f);
  const Vec2 filled = _style.fill == Fill::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);

  std::array<Quad, 9> quads{};
  std::size_t count = 0;
  for (const Band& row : BandsOf(area.min.y, area.max.y, native.y, {slice.bottom, slice.top}, fit, filled.y)) {
    for (const Band& column : BandsOf(area.min.x, area.max.x, native.x, {slice.left, slice.right}, fit, filled.x)) {
      const Rect cell{{column.from, row.from}, {column.to, row.to}};
      if (cell.Empty()) continue;
      quads[count++] = Quad::Of(transform, cell, {{column.partFrom, row.partFrom}, {column.partTo, row.partTo}});
    }
  }
  if (count > 0) renderer.DrawQuads(_style.picture, {quads.data(), count}, tint, _style.blend);
}

}  // namespace tolvaret
