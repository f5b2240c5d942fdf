// The surface that the game is drawn on: a window on the desktop, or one that no display shows.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/picture.h"
#include "platform/bitmap.h"
#include "platform/owned.h"
#include "platform/subsystem.h"

namespace tolvaret::platform {

/// Shows the player why the game has to stop, in a box on the desktop, and returns once it is closed. Where there is no
/// desktop it returns at once, saying nothing.
void ShowStopReason(const std::string& reason);

/// Reads "1280x720". Throws when it is no such size, or none that a window can have.
glm::ivec2 ParseWindowSize(std::string_view text);

/// The connection to the desktop, or to nothing for a window that is only photographed.
class Display {
 public:
  enum class Kind { Desktop, Offscreen };

  /// Throws when there is no display.
  explicit Display(Kind kind);

  bool IsDesktop() const { return _kind == Kind::Desktop; }

 private:
  Kind _kind;
  Subsystem _video;
};

class Window {
 public:
  /// The display must outlive the window. Throws when there is nothing to draw with.
  Window(const Display& display, glm::ivec2 size);

  SDL_Renderer* Renderer() const { return _renderer.get(); }
  /// In the desktop's points.
  glm::ivec2 Size() const;
  /// In real pixels, of which a dense screen has more.
  Viewport viewport() const;
  bool Minimised() const;
  void SetIcon(const Picture& picture);

  void Present() { SDL_RenderPresent(Renderer()); }
  /// What has been drawn since the last Present.
  Bitmap Capture() const;

 private:
  Owned<SDL_Window, SDL_DestroyWindow> _window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
};

}  // namespace tolvaret::platform
