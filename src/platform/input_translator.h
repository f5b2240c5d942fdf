// Turns SDL's events into the game's input. Mouse and fingers are one pointer: whichever goes down first has it.
#pragma once

#include <SDL_events.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/input.h"

namespace tolvaret::platform {

class InputTranslator {
 public:
  /// A mouse counts in `points`, of which a dense screen has fewer than `pixels`.
  void SetWindowSize(Vec2 points, Vec2 pixels);
  void Add(const SDL_Event& event);
  /// All since the last call, with each series of moves cut down to its last.
  std::vector<InputEvent> Take() { return std::exchange(_events, {}); }

 private:
  void _Mouse(InputEvent::Kind kind, int x, int y);
  void _Finger(const SDL_TouchFingerEvent& event);
  void _Key(const SDL_KeyboardEvent& event);
  void _Window(const SDL_WindowEvent& event);
  void _Pointer(InputEvent::Kind kind, Vec2 pixel);

  Vec2 _points{1}, _pixels{1};
  Vec2 _mouse{};
  bool _mouseDown = false;
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> _finger;
  std::vector<InputEvent> _events;
};

}  // namespace tolvaret::platform
