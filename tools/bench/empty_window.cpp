// What the game is compared with: a window that SDL's renderer clears once. It links to nothing but SDL.
#include <SDL.h>

#include <cstdlib>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  // Without this flag the renderer would make the window a second time, which the game does not either.
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return EXIT_FAILURE;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) continue;
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
