// A burst or a stream of small pictures. Where each one is follows from the time alone, so it costs nothing unseen.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/renderer.h"

namespace tolvaret {

class Particles final : public Component {
 public:
  /// Each pair is a range, from which every particle takes its own value.
  struct Style {
    PictureRef picture;
    int count = 20;
    bool loops = false;  // a steady stream, not one burst
    Vec2 life{0.6f, 1}, speed{100, 200}, direction{0, 360}, size{16, 32}, spin{0, 0};
    Vec2 gravity{};
    std::vector<Color> colors{kWhite};
    Blend blend = Blend::Normal;
  };

  /// Particles start anywhere in the node's rectangle.
  Particles(Node& node, Style style) : Component(node), _style(std::move(style)) {}

  void Play();
  void Stop() { _startedAt.reset(); }

  void Draw(Renderer& renderer, const Affine& transform, Color tint) const override;

 private:
  Style _style;
  std::optional<Micros> _startedAt;
};

}  // namespace tolvaret
