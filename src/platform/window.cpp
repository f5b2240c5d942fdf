#include "platform/window.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/picture_file.h"

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their globals, which the leak checker would take for lost once they are unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
// Where no session bus runs, SDL's failed attempt to reach one leaves a buffer inside libdbus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// Nor should the list of suppressions used come after the game's last line on standard error.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The checker guesses where a driver's thread-local block begins from its address alone, and a heap block that
// happens to sit 16 bytes into a page sends it reading a wild range, which crashes it at exit. It need not know
// those blocks: they are on the heap, reached through the thread's own table, and scanned from there.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace tolvaret::platform {
namespace {

constexpr glm::ivec2 kSmallest{320, 180};
constexpr int kLongestSide = 8192;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Subsystem StartVideo(Display::Kind kind) {
  const bool offscreen = kind == Display::Kind::Offscreen;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Without an event loop, nobody would act on the quit event that SDL makes of Ctrl+C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  return Subsystem(SDL_INIT_VIDEO);
}

/// When SDL finds no display it falls back, unasked, on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

}  // namespace

void ShowStopReason(const std::string& reason) {
  try {
    // SDL would try other ways without a display, and they write complaints of their own. Once the display is let go,
    // SDL no longer turns a kill into a quit event that nobody would act on.
    const Display display(Display::Kind::Desktop);
  } catch (const std::runtime_error&) {
    return;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tolvaret stopped", reason.c_str(), nullptr);
}

glm::ivec2 ParseWindowSize(std::string_view text) {
  const auto number = [](std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
  };
  const std::size_t cross = text.find('x');
  const glm::ivec2 size(number(text.substr(0, cross)), cross == text.npos ? 0 : number(text.substr(cross + 1)));
  if (size.x >= kSmallest.x && size.y >= kSmallest.y && size.x <= kLongestSide && size.y <= kLongestSide) return size;
  const auto name = [](glm::ivec2 limit) { return std::to_string(limit.x) + "x" + std::to_string(limit.y); };
  throw std::invalid_argument("a size is WIDTHxHEIGHT, from " + name(kSmallest) + " to " +
                              name(glm::ivec2(kLongestSide)));
}

Display::Display(Kind kind) : _kind(kind), _video(StartVideo(kind)) {
  if (!_video.Running()) Fail("there is no display to open a window on");
  if (FellBackOnNoDisplay()) throw std::runtime_error("there is no display to open a window on");
}

Window::Window(const Display& display, glm::ivec2 size) {
  const bool desktop = display.IsDesktop();
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // all is drawn back to front
  // Asking for OpenGL at once saves the renderer from making the window a second time.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    const Uint32 flags = graphics | (desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    _window.reset(SDL_CreateWindow("Tolvaret", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (_window) break;
  }
  if (!_window) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(_window.get(), kSmallest.x, kSmallest.y);
  _renderer.reset(SDL_CreateRenderer(_window.get(), -1, desktop ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!_renderer) Fail("cannot draw into the window");
  SDL_StopTextInput();  // it starts on, and would keep an on-screen keyboard up
}

Viewport Window::viewport() const {
  Viewport viewport;
  SDL_GetRendererOutputSize(Renderer(), &viewport.pixels.x, &viewport.pixels.y);
  return viewport;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

bool Window::Minimised() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(const Picture& picture) {
  const std::optional<Bitmap> icon = DecodeForDrawing(picture.readFile());
  if (icon) SDL_SetWindowIcon(_window.get(), icon->Halved().Unpremultiplied().Surface());
}

Bitmap Window::Capture() const {
  Bitmap frame(viewport().pixels);
  SDL_Surface* surface = frame.Surface();
  if (SDL_RenderReadPixels(Renderer(), nullptr, Bitmap::kFormat, surface->pixels, surface->pitch) != 0) {
    Fail("cannot read the frame");
  }
  return frame;
}

}  // namespace tolvaret::platform
