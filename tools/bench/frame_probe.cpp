/*
 * Stands in for SDL's presenting call inside the watched program: it passes each call on to the
 * real function, then appends the time at which that returned to the log.
 */
#include "bench/frame_probe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using namespace tolvaret::bench;
  static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);

  const Moment shown = Moment::clock::now();
  static const char* const path = std::getenv(kFrameLogVariable);
  static const int log = path ? open(path, O_WRONLY | O_APPEND | O_CLOEXEC) : -1;
  if (write(log, &shown, sizeof shown) != sizeof shown) std::abort();
}
