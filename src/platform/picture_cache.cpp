#include "platform/picture_cache.h"

#include <algorithm>

#include "engine/game_time.h"
#include "platform/picture_file.h"

namespace tolvaret::platform {
namespace {

/// Pixels of a level to one of the screen. Up to two, linear filtering still reads them all.
constexpr float kDensest = 2.05f;
constexpr int kMostHalvings = 5;

constexpr std::size_t kRecentBytes = 2 << 20;
constexpr std::size_t kRoomyTextureBytes = 24 << 20;
constexpr std::int64_t kIdleFrames = 30 * kFramesPerSecond;
constexpr std::int64_t kIdleFramesWhenCrowded = 2 * kFramesPerSecond;

std::size_t BytesOf(glm::ivec2 size) { return sizeof(Pixel) * size.x * size.y; }

int HalvingsFor(Vec2 pixels, Vec2 screenSize) {
  // The less reduced axis decides, so a card that turns over stays sharp.
  const Vec2 density = pixels / screenSize;
  int halvings = 0;
  while (halvings < kMostHalvings && std::min(density.x, density.y) > kDensest * (1 << halvings)) ++halvings;
  return halvings;
}

}  // namespace

const PictureCache::Level& PictureCache::LevelFor(const PictureRef& picture, Vec2 screenSize) {
  auto known = _entries.find(picture);
  if (known == _entries.end()) {
    const Bitmap& bitmap = _Decode(picture);
    known = _entries.emplace(picture, Entry{bitmap.Size(), bitmap.Opaque()}).first;
  }
  Entry& entry = known->second;
  const int halvings = HalvingsFor(entry.pixels, screenSize);
  auto level = entry.levels.find(halvings);
  if (level == entry.levels.end()) level = entry.levels.emplace(halvings, _MakeLevel(picture, entry, halvings)).first;
  level->second.lastDrawn = _frame;
  return level->second;
}

void PictureCache::EndFrame() {
  _FreeLevelsNotDrawnFor(_textureBytes > kRoomyTextureBytes ? kIdleFramesWhenCrowded : kIdleFrames);
  _ForgetOldDecodings();
  ++_frame;
}

void PictureCache::Clear() {
  _entries.clear();
  _recent.clear();
  _textureBytes = 0;
}

const Bitmap& PictureCache::_Decode(const PictureRef& picture) {
  const auto recent = std::ranges::find(_recent, picture, &Decoded::picture);
  if (recent != _recent.end()) return recent->bitmap;

  _ForgetOldDecodings();
  Bitmap bitmap = DecodeOwnPicture(*picture);
  bitmap.Premultiply();
  _recent.push_front({picture, std::move(bitmap)});
  return _recent.front().bitmap;
}

PictureCache::Level PictureCache::_MakeLevel(const PictureRef& picture, const Entry& entry, int halvings) {
  const Bitmap* bitmap = &_Decode(picture);
  std::optional<Bitmap> halved;
  for (int i = 0; i < halvings; ++i) {
    halved = bitmap->Halved();
    bitmap = &*halved;
  }
  Texture texture(_renderer, _blending, bitmap->Size() + 2);
  texture.WriteFramed({0, 0}, *bitmap);
  _textureBytes += BytesOf(texture.Size());
  return {std::move(texture), entry.pixels / static_cast<float>(1 << halvings), entry.opaque, _frame};
}

void PictureCache::_FreeLevelsNotDrawnFor(std::int64_t frames) {
  for (auto& [picture, entry] : _entries) {
    std::erase_if(entry.levels, [&](const auto& numbered) {
      const Level& level = numbered.second;
      const bool idle = _frame - level.lastDrawn >= frames;
      if (idle) _textureBytes -= BytesOf(level.texture.Size());
      return idle;
    });
  }
  std::erase_if(_entries, [](const auto& pictured) { return pictured.second.levels.empty(); });
}

void PictureCache::_ForgetOldDecodings() {
  std::size_t bytes = 0;
  const auto overflows = [&](const Decoded& decoded) {
    return (bytes += BytesOf(decoded.bitmap.Size())) > kRecentBytes;
  };
  _recent.erase(std::ranges::find_if(_recent, overflows), _recent.end());
}

}  // namespace tolvaret::platform
