// Pixels on the graphics device, and how they are laid over the frame.
#pragma once

#include <SDL_render.h>

#include "engine/renderer.h"
#include "platform/bitmap.h"
#include "platform/owned.h"

namespace tolvaret::platform {

/// Blends with premultiplied alpha or, on SDL's software renderer, which cannot, with straight alpha.
class Blending {
 public:
  explicit Blending(SDL_Renderer* renderer);

  bool Premultiplied() const { return _premultiplied; }
  SDL_BlendMode Mode(Blend blend) const;
  SDL_Color VertexColor(Color color, Blend blend = Blend::Normal) const;

 private:
  bool _premultiplied;
};

class Texture {
 public:
  /// With linear filtering. Its pixels are undefined until they are written.
  Texture(SDL_Renderer* renderer, const Blending& blending, glm::ivec2 size);

  SDL_Texture* Get() const { return _texture.get(); }
  glm::ivec2 Size() const { return _size; }
  /// Linear filtering, or none.
  void SetFiltered(bool filtered) const;
  /// Writes premultiplied pixels with a clear frame one pixel wide around them; `at` is the frame's corner.
  void WriteFramed(glm::ivec2 at, const Bitmap& bitmap);

 private:
  void _Write(glm::ivec2 at, const Bitmap& bitmap);

  SDL_Renderer* _renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> _texture;
  glm::ivec2 _size;
  bool _premultiplied;
};

}  // namespace tolvaret::platform
