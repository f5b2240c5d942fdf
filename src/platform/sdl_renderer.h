// Draws the scene layer's quads and text as triangles. SDL joins those that follow each other on one texture into a
// single batch. Nothing is drawn before EndFrame, so that all the pictures a frame brings can be decoded together.
#pragma once

#include <SDL_render.h>

#include <functional>
#include <vector>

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
  /// The driver has lost every texture: frees the pictures and the glyphs.
  void ReleaseTextures();
  bool DrawsInParts() const { return _drawsInParts; }

 private:
  /// Draws next to nothing, once as a backdrop and once as any other picture, and waits until the driver has done so.
  /// Only then does the driver let go of the freed textures that it last drew with.
  void _DrawSpecks();
  /// Returns once the driver has drawn all that it has been given.
  void _WaitForDriver();
  void _ApplyClip(const Rect& clip);
  void _Fill(std::span<const Quad> quads, Color color, Blend blend);
  void _Paint(const PictureCache::Level& level, std::span<const Quad> quads, Color color, Blend blend);
  void _Write(Font font, std::string_view line, const Affine& emsToCanvas, Color color);
  /// How many pixels of the screen the whole picture would cover, at the scale of this part of it.
  Vec2 _ScreenSize(const Quad& quad) const;
  bool _IsPixelForPixel(const PictureCache::Level& level, const Quad& quad) const;
  /// `texels` runs from the top left corner of the texture, 0 to 1 each way.
  void _Submit(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& texels, SDL_Color color);

  SDL_Renderer* _renderer;
  FontLibrary& _fonts;
  Blending _blending;
  PictureCache _pictures;
  std::optional<GlyphAtlas> _glyphs;  // made by the first text, for the size of the screen

  bool _hasDrawn = false;
  Affine _toScreen;
  float _pixelsPerUnit = 1;
  Rect _canvas, _clip;
  std::vector<std::function<void()>> _drawing;  // of this frame, back to front
  // Without a graphics card, Mesa gathers all of a frame before it draws any of it, and keeps a copy of its state,
  // about 55 KB, for each change of texture. A frame of a hundred cards is therefore drawn in parts.
  bool _drawsInParts;
  SDL_Texture* _lastTexture = nullptr;  // of this frame
  int _textureChanges = 0;
};

}  // namespace tolvaret::platform
