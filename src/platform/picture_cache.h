// The textures of the pictures that are being drawn.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/picture.h"
#include "platform/texture.h"

namespace tolvaret::platform {

/// Linear filtering shimmers when it skips pixels, so a picture that is drawn small comes from a level: itself, halved
/// so many times. A level is made when it is first drawn, and freed when it has not been for a while.
class PictureCache {
 public:
  struct Level {
    Vec2 extent;  // of the picture, in pixels of this level; not whole where an odd size was halved
    bool opaque = false;
    std::optional<Texture> texture;  // the picture inside a clear frame
    std::int64_t lastDrawn = 0;
  };

  PictureCache(SDL_Renderer* renderer, const Blending& blending) : _renderer(renderer), _blending(blending) {}

  void BeginFrame();
  /// The level for a picture that, whole, covers so many pixels of the screen. It can be drawn from MakeRequested
  /// until the next BeginFrame.
  const Level& Request(const PictureRef& picture, Vec2 screenSize);
  /// Decodes on several threads, since a flip of all hands brings dozens of new faces in one frame.
  void MakeRequested();
  void Clear();

 private:
  struct Entry {
    glm::ivec2 pixels;
    std::map<int, Level> levels;  // by the number of halvings
  };
  struct Job {
    Level* level;
    std::string name;
    Bytes file;
    int halvings;
    std::optional<Bitmap> result;

    void Run();
  };

  Entry& _EntryOf(const PictureRef& picture);
  std::size_t _TextureBytes() const;

  SDL_Renderer* _renderer;
  Blending _blending;
  std::unordered_map<PictureRef, Entry> _entries;
  std::vector<Job> _jobs;
  std::int64_t _frame = 0;
};

}  // namespace tolvaret::platform
