// The textures of the pictures that are being drawn.
#pragma once

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/picture.h"
#include "platform/texture.h"

namespace tolvaret::platform {

/// Linear filtering shimmers when it skips pixels, so a picture that is drawn small comes from a level: itself, halved
/// so many times. A level is made when it is first drawn. When new ones need the room, those that have not been drawn
/// for longest are freed.
class PictureCache {
 public:
  struct Level {
    int halvings;
    Vec2 extent;   // of the picture, in pixels of this level; not whole where an odd size was halved
    SDL_Rect box;  // what it holds of the picture, in the picture's pixels: all, but for a backdrop
    bool opaque = false;
    std::optional<Texture> texture;  // the box inside a clear frame
    std::int64_t lastDrawn = 0;

    /// Where a part of the picture lies in the texture, 0 to 1 each way from its top left corner.
    Rect TexelsOf(const Rect& part) const;
    std::size_t Memory() const;
  };

  PictureCache(SDL_Renderer* renderer, const Blending& blending) : _renderer(renderer), _blending(blending) {}

  void BeginFrame(const Viewport& viewport);
  /// The level for a picture that, whole, covers so many pixels of the screen, and of which only `part` will be drawn.
  /// It can be drawn from MakeRequested until the next BeginFrame.
  const Level& Request(const PictureRef& picture, Vec2 screenSize, const Rect& part);
  /// Frees what has to go for this frame's requests. Answers how many bytes that was.
  std::size_t MakeRoom();
  /// Decodes on several threads, since a flip of all hands brings dozens of new faces in one frame. If there is
  /// anything to decode, this thread first does `meanwhile`, which may be empty.
  void MakeRequested(const std::function<void()>& meanwhile);
  void Clear();

 private:
  struct Entry {
    glm::ivec2 pixels;
    std::list<Level> levels;
  };
  struct Job {
    Level* level;
    std::string name;
    Bytes file;
    std::optional<Bitmap> result;

    void Run();
  };

  /// Reads the file into `file` when the picture is new, to learn its size.
  Entry& _EntryOf(const PictureRef& picture, Bytes& file);
  void _Forget(const std::function<bool(const Level&)>& unwanted);

  SDL_Renderer* _renderer;
  Blending _blending;
  std::unordered_map<PictureRef, Entry> _entries;
  std::vector<Job> _jobs;
  std::int64_t _frame = 0;
  std::size_t _room = 0;  // in bytes; one frame may draw more
};

}  // namespace tolvaret::platform
