/*
 * Creates textures, fills them, and chooses the blend mode and vertex colours that suit their
 * pixels. Blending finds out once whether the renderer accepts a premultiplied blend mode.
 * Textures take over that answer when they are made, so pixels, vertex colours and mode must all
 * come from the same Blending.
 */
#include "platform/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tolvaret::platform {
namespace {

SDL_BlendMode PremultipliedMode() {
  // Source colour is added as it is, and the background is scaled by what the source leaves
  // uncovered: 0.5 at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  constexpr SDL_BlendFactor kKept = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kKept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kKept,
                                    SDL_BLENDOPERATION_ADD);
}

// Clamping comes first, since a channel above 1 would not fit a byte: 1.4 gives 255, and 0.5 gives
// 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

}  // namespace

Blending::Blending(SDL_Renderer* renderer)
    : _premultiplied(SDL_SetRenderDrawBlendMode(renderer, PremultipliedMode()) == 0) {}

SDL_BlendMode Blending::Mode(Blend blend) const {
  if (_premultiplied) return PremultipliedMode();
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color Blending::VertexColor(Color color, Blend blend) const {
  if (_premultiplied) {
    color = color * Color::Grey(std::min(color.a, 1.f));
    // Light that covers nothing is added, so glows need no mode, and no shader, of their own.
    if (blend == Blend::Additive) color.a = 0;
  }
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(SDL_Renderer* renderer, const Blending& blending, glm::ivec2 size)
    : _renderer(renderer),
      _texture(SDL_CreateTexture(renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y)),
      _size(size),
      _premultiplied(blending.Premultiplied()) {
  if (!_texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
}

void Texture::SetFiltered(bool filtered) const {
  const SDL_ScaleMode wanted = filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode present{};
  if (SDL_GetTextureScaleMode(Get(), &present) == 0 && present == wanted) return;
  SDL_RenderFlush(_renderer);  // the change would overtake what is waiting to be drawn
  SDL_SetTextureScaleMode(Get(), wanted);
}

void Texture::WriteFramed(glm::ivec2 at, const Bitmap& bitmap) {
  // The frame keeps linear filtering from mixing in neighbouring pixels. A bitmap of 10 by 6 takes
  // 12 by 8: rows at y and y + 7, columns at x and x + 11, and the picture at + 1.
  const glm::ivec2 framed = bitmap.Size() + 2;
  const Bitmap row({framed.x, 1}), column({1, framed.y});
  _Write(at, row);
  _Write({at.x, at.y + framed.y - 1}, row);
  _Write(at, column);
  _Write({at.x + framed.x - 1, at.y}, column);
  if (_premultiplied) {
    _Write(at + 1, bitmap);
  } else {
    _Write(at + 1, bitmap.Unpremultiplied());
  }
}

void Texture::_Write(glm::ivec2 at, const Bitmap& bitmap) {
  const SDL_Rect box{at.x, at.y, bitmap.Size().x, bitmap.Size().y};
  SDL_UpdateTexture(Get(), &box, bitmap.Surface()->pixels, bitmap.Surface()->pitch);
}

}  // namespace tolvaret::platform
