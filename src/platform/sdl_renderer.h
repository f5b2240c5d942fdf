// Draws the scene layer's quads and text as triangles. SDL joins those that follow each other on one texture into a
// single batch.
#pragma once

#include <SDL_render.h>

#include "engine/renderer.h"
#include "platform/glyph_atlas.h"
#include "platform/picture_cache.h"

namespace tolvaret::platform {

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

  void BeginFrame(const Viewport& viewport) override;
  void SetClip(const Rect& clip) override;
  void DrawQuads(const PictureRef& picture, std::span<const Quad> quads, Color color, Blend blend) override;
  void DrawText(Font font, float size, std::string_view line, const Affine& transform, Color color) override;
  /// The frame is then ready for the window to show.
  void EndFrame() override;
  void ReleasePictures() override;

 private:
  /// `texels` runs from the top left corner of the texture, 0 to 1 each way.
  void _Submit(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& texels, SDL_Color color);

  SDL_Renderer* _renderer;
  FontLibrary& _fonts;
  Blending _blending;
  PictureCache _pictures;
  GlyphAtlas _glyphs;

  Affine _toScreen;
  float _pixelsPerUnit = 1;
  Rect _canvas, _clip;
};

}  // namespace tolvaret::platform
