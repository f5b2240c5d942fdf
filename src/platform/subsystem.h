// Keeps a subsystem of SDL running.
#pragma once

#include <SDL.h>

namespace tolvaret::platform {

class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
  ~Subsystem() {
    if (_running) SDL_QuitSubSystem(_flag);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  /// If not, SDL_GetError says why.
  bool Running() const { return _running; }

 private:
  Uint32 _flag;
  bool _running;
};

}  // namespace tolvaret::platform
