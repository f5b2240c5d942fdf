#include "platform/sdl_renderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string_view>
#include <utility>

#include "platform/memory.h"

namespace tolvaret::platform {
namespace {

using Corners = std::array<Vec2, 4>;

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr std::size_t kWorthWaitingFor = 2 << 20;  // bytes of freed textures
constexpr int kTexturesInAPart = 48;

/// Where the picture's own axes point on the canvas, each as long as the whole picture is there.
std::array<Vec2, 2> AxesOf(const Quad& quad) {
  const Vec2 part = quad.part.Size();
  return {(quad.corners[1] - quad.corners[0]) / part.x, (quad.corners[3] - quad.corners[0]) / part.y};
}

bool IsUpright(const Quad& quad) {
  constexpr float kTolerance = 0.01f;
  const Vec2 base = glm::abs(quad.corners[1] - quad.corners[0]);
  return std::min(base.x, base.y) < kTolerance;
}

bool Shows(const Corners& corners, const Rect& clip) {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return !bounds.Intersection(clip).Empty();
}

/// Deals with the sides of a quad that are the picture's own edges, beyond which its texture is clear. A soft edge
/// reaches half a texel out, which smooths it at any angle. A hard one samples no nearer than half a texel in, so that
/// a backdrop or a stretched bar is solid to its last pixel.
Quad WithEdges(Quad quad, Vec2 extent, glm::bvec2 soft) {
  constexpr std::array<std::array<int, 2>, 2> kLowCorners = {{{0, 3}, {0, 1}}}, kHighCorners = {{{1, 2}, {2, 3}}};
  constexpr float kAtEdge = 1e-4f;
  const std::array<Vec2, 2> axes = AxesOf(quad);
  for (int axis = 0; axis < 2; ++axis) {
    const auto adjust = [&](float& side, const std::array<int, 2>& corners, float outwards) {
      const float step = outwards * 0.5f / extent[axis];
      side += soft[axis] ? step : -step;
      if (!soft[axis]) return;
      for (const int corner : corners) quad.corners[corner] += axes[axis] * step;
    };
    if (quad.part.min[axis] < kAtEdge) adjust(quad.part.min[axis], kLowCorners[axis], -1);
    if (quad.part.max[axis] > 1 - kAtEdge) adjust(quad.part.max[axis], kHighCorners[axis], 1);
  }
  return quad;
}

/// SDL's software renderer overflows, and garbles the picture, on a triangle much larger than this many pixels a side.
constexpr float kLargestSoftwareQuad = 256;

Affine MapOf(const Quad& quad) {
  return {quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
}

/// `share` runs from 0 to 1 each way over the quad.
Quad PieceOf(const Quad& quad, const Rect& share) {
  return Quad::Of(MapOf(quad), share, {quad.part.At(share.min), quad.part.At(share.max)});
}

bool Covers(const Quad& quad, const Rect& canvas) {
  return IsUpright(quad) && MapOf(quad).Bounds(kWhole).Intersection(canvas) == canvas;
}

/// A backdrop is painted for every shape of screen, so it overhangs this one.
Quad WithoutOverhang(const Quad& backdrop, const Rect& canvas) {
  return PieceOf(backdrop, MapOf(backdrop).Inverse().Bounds(canvas).Intersection(kWhole));
}

/// Whether the renderer draws through Mesa's drivers for machines without a graphics card.
bool DrawsWithoutGraphicsCard(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return false;
  using GetString = const GLubyte*(GLAPIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string_view driver(reinterpret_cast<const char*>(name));
  return driver.find("llvmpipe") != std::string_view::npos || driver.find("softpipe") != std::string_view::npos;
}

bool IsWhole(Vec2 pixels) {
  constexpr float kTolerance = 0.01f;
  return glm::distance(pixels, glm::round(pixels)) < kTolerance;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : _renderer(renderer),
      _fonts(fonts),
      _blending(renderer),
      _pictures(renderer, _blending),
      _drawsInParts(DrawsWithoutGraphicsCard(renderer)) {}

void SdlRenderer::BeginFrame(const Viewport& viewport) {
  _pixelsPerUnit = viewport.PixelsPerUnit();
  _toScreen = {{_pixelsPerUnit, 0}, {0, -_pixelsPerUnit}, viewport.ToPixel({0, 0})};
  _canvas = {viewport.CanvasSize() * -0.5f, viewport.CanvasSize() * 0.5f};

  _pictures.BeginFrame(viewport);
  _drawing.clear();
  _lastTexture = nullptr;
  _textureChanges = 0;

  // On a screen beyond the canvas's range of shapes, this is what shows beside it.
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer);
  SetClip(_canvas);
}

void SdlRenderer::SetClip(const Rect& clip) {
  _clip = clip.Intersection(_canvas);
  if (!_clip.Empty()) _drawing.emplace_back([this, clip = _clip] { _ApplyClip(clip); });
}

void SdlRenderer::DrawQuads(const PictureRef& picture, std::span<const Quad> quads, Color color, Blend blend) {
  const auto shows = [&](const Quad& quad) { return (!picture || !quad.part.Empty()) && Shows(quad.corners, _clip); };
  if (color.a <= 0 || std::ranges::none_of(quads, shows)) return;
  std::vector<Quad> kept(quads.begin(), quads.end());
  if (!picture) {
    _drawing.emplace_back([=, this, kept = std::move(kept)] { _Fill(kept, color, blend); });
    return;
  }
  std::erase_if(kept, [](const Quad& quad) { return quad.part.Empty(); });
  const bool isBackdrop = kept.size() == 1 && Covers(kept.front(), _canvas);
  if (isBackdrop) kept.front() = WithoutOverhang(kept.front(), _canvas);
  const Rect shown = isBackdrop ? kept.front().part : kWhole;
  // The first quad of a nine-slice picture is a corner, which is never stretched.
  const PictureCache::Level* level = &_pictures.Request(picture, _ScreenSize(kept.front()), shown);
  if (isBackdrop && level->opaque && color.a >= 1 && blend == Blend::Normal && _clip == _canvas) {
    _drawing.clear();  // none of it would show
    SetClip(_canvas);
  }
  _drawing.emplace_back([=, this, kept = std::move(kept)] { _Paint(*level, kept, color, blend); });
}

void SdlRenderer::DrawText(Font font, float size, std::string_view line, const Affine& transform, Color color) {
  const Affine emsToCanvas =
      transform * Affine::Scaling(Vec2(size)) * Affine::Translation({0, -_fonts.CapHeight(font) / 2});
  // No letter is wider than two ems for each of its bytes, or reaches further than this from the baseline.
  const Rect reach{{-1, -1}, {2.f * static_cast<float>(line.size()), 2}};
  if (color.a <= 0 || emsToCanvas.Bounds(reach).Intersection(_clip).Empty()) return;
  _drawing.emplace_back([=, this, kept = std::string(line)] { _Write(font, kept, emsToCanvas, color); });
}

void SdlRenderer::EndFrame() {
  if (_pictures.MakeRoom() >= kWorthWaitingFor) _DrawSpecks();
  std::function<void()> meanwhile;
  // The driver compiles a shader at its first use, which takes about as long as the first backdrop takes to decode.
  if (!std::exchange(_hasDrawn, true)) meanwhile = [this] { _DrawSpecks(); };
  _pictures.MakeRequested(meanwhile);
  for (const std::function<void()>& draw : _drawing) draw();
  _drawing.clear();
}

void SdlRenderer::ReleasePictures() {
  _pictures.Clear();
  if (_hasDrawn) _DrawSpecks();
}

void SdlRenderer::ReleaseTextures() {
  _glyphs.reset();
  ReleasePictures();
}

void SdlRenderer::_DrawSpecks() {
  Texture speck(_renderer, _blending, {3, 3});
  speck.WriteFramed({0, 0}, Bitmap({1, 1}));
  for (const bool asBackdrop : {true, false}) {
    speck.SetFiltered(!asBackdrop);
    SDL_SetTextureBlendMode(speck.Get(), asBackdrop ? SDL_BLENDMODE_NONE : _blending.Mode(Blend::Normal));
    _Submit(speck.Get(), Quad::Of({}, {{0, 0}, {2, 2}}).corners, {}, {0, 0, 0, SDL_ALPHA_OPAQUE});
  }
  _WaitForDriver();
  _lastTexture = nullptr;  // gone with the speck
  ReturnUnusedMemory();
}

void SdlRenderer::_WaitForDriver() {
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel ignored;
  SDL_RenderReadPixels(_renderer, &corner, Bitmap::kFormat, &ignored, sizeof ignored);
}

void SdlRenderer::_ApplyClip(const Rect& clip) {
  const Rect pixels = _toScreen.Bounds(clip);
  const glm::ivec2 min = glm::round(pixels.min), max = glm::round(pixels.max);
  const SDL_Rect box{min.x, min.y, max.x - min.x, max.y - min.y};
  SDL_RenderSetClipRect(_renderer, &box);
}

void SdlRenderer::_Fill(std::span<const Quad> quads, Color color, Blend blend) {
  SDL_SetRenderDrawBlendMode(_renderer, _blending.Mode(blend));
  for (const Quad& quad : quads) _Submit(nullptr, quad.corners, {}, _blending.VertexColor(color, blend));
}

void SdlRenderer::_Paint(const PictureCache::Level& level, std::span<const Quad> quads, Color color, Blend blend) {
  if (!level.texture) return;
  const Texture& texture = *level.texture;
  const bool upright = IsUpright(quads.front());
  const bool solid = level.opaque && upright;
  const bool covers = solid && blend == Blend::Normal && color.a >= 1;
  SDL_SetTextureBlendMode(texture.Get(), covers ? SDL_BLENDMODE_NONE : _blending.Mode(blend));
  // Without a graphics card, filtering a backdrop is a good part of the whole frame's work.
  const bool exact = covers && quads.size() == 1 && _IsPixelForPixel(level, quads.front());
  texture.SetFiltered(!exact);

  const SDL_Color vertexColor = _blending.VertexColor(color, blend);
  for (const Quad& quad : quads) {
    const glm::bvec2 reduced = glm::lessThan(_ScreenSize(quad), level.extent);
    const Quad edged = exact ? quad : WithEdges(quad, level.extent, upright && !solid ? reduced : glm::bvec2(!upright));
    const float diagonal = glm::distance(quad.corners[0], quad.corners[2]) * _pixelsPerUnit;
    const int count = _blending.Premultiplied() ? 1 : 1 + static_cast<int>(diagonal / kLargestSoftwareQuad);
    for (int i = 0; i < count * count; ++i) {
      const Vec2 place(i % count, i / count);
      const Quad piece = count == 1 ? edged : PieceOf(edged, {place / Vec2(count), (place + 1.f) / Vec2(count)});
      _Submit(texture.Get(), piece.corners, level.TexelsOf(piece.part), vertexColor);
    }
  }
}

void SdlRenderer::_Write(Font font, std::string_view line, const Affine& emsToCanvas, Color color) {
  const int side = GlyphAtlas::SideFor(_pixelsPerUnit);
  if (!_glyphs || _glyphs->Side() != side) _glyphs.emplace(_renderer, _blending, side);

  const float em = std::max(glm::length(emsToCanvas.x), glm::length(emsToCanvas.y)) * _pixelsPerUnit;
  const int size = GlyphAtlas::SizeFor(em);
  const SDL_Color ink = _blending.VertexColor(color), ownColours = _blending.VertexColor(kWhite.WithAlpha(color.a));
  for (const PlacedLetter& letter : _fonts.Set(font, line)) {
    const std::optional<GlyphAtlas::Glyph>& glyph = _glyphs->Find(letter, size);
    if (!glyph) continue;
    const Quad quad = Quad::Of(emsToCanvas * Affine::Translation({letter.x, 0}), glyph->box);
    _Submit(_glyphs->Get(), quad.corners, glyph->texels, glyph->coloured ? ownColours : ink);
  }
}

Vec2 SdlRenderer::_ScreenSize(const Quad& quad) const {
  const std::array<Vec2, 2> axes = AxesOf(quad);
  return Vec2(glm::length(axes[0]), glm::length(axes[1])) * _pixelsPerUnit;
}

bool SdlRenderer::_IsPixelForPixel(const PictureCache::Level& level, const Quad& quad) const {
  const Vec2 size = _ScreenSize(quad);
  return IsWhole(size) && glm::round(size) == level.extent && IsWhole(_toScreen * quad.corners[0]) &&
         IsWhole(quad.part.min * level.extent);
}

void SdlRenderer::_Submit(SDL_Texture* texture, const Corners& corners, const Rect& texels, SDL_Color color) {
  if (texture != _lastTexture) {
    _lastTexture = texture;
    // The driver then frees the copies of its state, for the next part to use.
    if (_drawsInParts && ++_textureChanges % kTexturesInAPart == 0) _WaitForDriver();
  }
  constexpr std::array kTriangles = {0, 1, 2, 0, 2, 3};
  constexpr std::array<Vec2, 4> kTexelCorners = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 pixel = _toScreen * corners[i], texel = texels.At(kTexelCorners[i]);
    vertices[i] = {{pixel.x, pixel.y}, color, {texel.x, texel.y}};
  }
  SDL_RenderGeometry(_renderer, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace tolvaret::platform
