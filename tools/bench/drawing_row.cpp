// Every frame of a six-seat Morva match is drawn and shown, from the one that builds the table to the settled result.
// A frame's time runs from the end of the one before: the auto-player's move, the step, the save, drawing, presenting.
// Nothing waits for the display.
#include "bench/matches.h"
#include "bench/row.h"
#include "platform/font_library.h"
#include "platform/frame_pacer.h"
#include "platform/memory.h"
#include "platform/sdl_renderer.h"
#include "platform/window.h"

namespace tolvaret::bench {

Row MeasureDrawing() {
  using namespace platform;
  constexpr double kLongestFrame = 50;
  constexpr double kDisplayFrame = Milliseconds(FramePacer::kStep).count();

  ReturnLargeBlocksAtOnce();
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const Display display(Display::Kind::Desktop);
  Window window(display, {1280, 720});
  Regular regular(1);
  drive::Driver& game = regular.game();
  SdlRenderer renderer(window.Renderer(), dynamic_cast<FontLibrary&>(game.engine().device().typesetter));

  std::vector<double> frames;
  auto last = std::chrono::steady_clock::now();
  game.OnFrame = [&] {
    game.engine().Draw(renderer);
    window.Present();
    const auto now = std::chrono::steady_clock::now();
    if (game.Scene() == "play") frames.push_back(Milliseconds(now - last).count());
    last = now;
  };
  regular.PlayMatch(VeltoGameType::MORVA, kSeatCount);

  const double slow = Percentile(frames, 0.99);
  const auto longest = std::ranges::max_element(frames);
  return {.figure = Fixed(slow) + " ms",
          .baseline = Fixed(kDisplayFrame) + " ms",
          .ratio = slow / kDisplayFrame,
          .met = slow <= kDisplayFrame && *longest <= kLongestFrame,
          .detail = std::to_string(frames.size()) + " frames: median " + Fixed(Median(frames)) + " ms, the first " +
                    Fixed(frames.front()) + " ms, the longest " + Fixed(*longest) + " ms (frame " +
                    std::to_string(longest - frames.begin() + 1) + ")"};
}

}  // namespace tolvaret::bench
