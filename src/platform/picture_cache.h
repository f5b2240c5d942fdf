// The textures of the pictures that are being drawn.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/picture.h"
#include "platform/texture.h"

namespace tolvaret::platform {

/// Linear filtering shimmers when it skips pixels, so a picture that is drawn small comes from a level: itself, halved
/// so many times. A level is made when it is first drawn, and freed when it has not been for a while.
class PictureCache {
 public:
  struct Level {
    Texture texture;  // the picture inside a clear frame
    Vec2 extent;      // of the picture, in pixels of this level; not whole where an odd size was halved
    bool opaque;
    std::int64_t lastDrawn;
  };

  PictureCache(SDL_Renderer* renderer, const Blending& blending) : _renderer(renderer), _blending(blending) {}

  /// The level for a picture that, whole, covers so many pixels of the screen. Valid until EndFrame.
  const Level& LevelFor(const PictureRef& picture, Vec2 screenSize);
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    Vec2 pixels{};
    bool opaque = false;
    std::map<int, Level> levels;
  };
  struct Decoded {
    PictureRef picture;
    Bitmap bitmap;
  };

  const Bitmap& _Decode(const PictureRef& picture);
  Level _MakeLevel(const PictureRef& picture, const Entry& entry, int halvings);
  void _FreeLevelsNotDrawnFor(std::int64_t frames);
  void _ForgetOldDecodings();

  SDL_Renderer* _renderer;
  Blending _blending;
  std::unordered_map<PictureRef, Entry> _entries;
  std::deque<Decoded> _recent;  // the latest first: a card in flight asks for one level after another
  std::size_t _textureBytes = 0;
  std::int64_t _frame = 0;
};

}  // namespace tolvaret::platform
