/*
 * Runs the game in this process and plays it by posting input events. Each gesture posts its
 * events and runs frames through Step, which finishes the requests, moves the clock and then runs
 * the engine for one frame. The Driver owns what outlives a restart, such as the clock and the
 * simulated device, while Run holds what is lost with the game. An exception from a frame is kept
 * in _crash, and _RequireRunning then refuses further steps until Restart builds a new Run.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/io_manager.h"
#include "platform/curl_http.h"
#include "platform/font_library.h"
#include "platform/picture_file.h"
#include "platform/sdl_renderer.h"
#include "platform/sqlite_preferences.h"
#include "platform/window.h"

namespace tolvaret::drive {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 8;

std::int64_t FramesIn(double seconds) { return std::llround(seconds * kFramesPerSecond); }

}  // namespace

/// All that a kill takes with it.
struct Driver::Run {
  explicit Run(Driver& driver)
      : preferences(driver._folder.Path()),
        application({driver._clock, preferences, http, driver._files, driver._system, driver._audio, *driver._fonts},
                    driver._options) {}

  // The order counts: application is built from preferences and http, so it must come after them,
  // and it is destroyed before them.
  platform::SqlitePreferences preferences;
  platform::CurlHttp http;
  Application application;
};

struct Driver::Camera {
  Camera(glm::ivec2 size, platform::FontLibrary& fonts) : window(display, size), renderer(window.Renderer(), fonts) {}

  platform::Display display{platform::Display::Kind::Offscreen};
  platform::Window window;
  platform::SdlRenderer renderer;
};

Driver::Driver(const std::filesystem::path& dataFolder, RunOptions options)
    : _options(std::move(options)),
      _folder(dataFolder),
      _files(_folder.Path()),
      _clock(_files),
      _system(platform::StoredDeviceId(_files, _options.seed)),
      _fonts(std::make_unique<platform::FontLibrary>()) {
  _Start();
}

// Defined here because Run, Camera and FontLibrary are only declared in the header, and unique_ptr
// needs the complete types to delete them.
Driver::~Driver() = default;

// Returns early without an exception when the game quits, so fewer frames may have passed than
// were asked for. The next step throws.
void Driver::Step(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) {
    _RequireRunning();
    // How many frames a request takes must not depend on the speed of the network.
    _run->http.Finish();
    _clock.PassFrame();
    try {
      engine().Frame();
    } catch (const std::exception& error) {
      _crash = error.what() + (" (frame " + std::to_string(engine().FrameCount()) + ")");
      _RequireRunning();
    }
    // Outside the try block, so that an exception from the callback reaches the caller without
    // marking the game as crashed.
    if (OnFrame) OnFrame();
    if (engine().Quitting()) break;
  }
}

void Driver::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

void Driver::Until(std::string_view control, double seconds) {
  const auto canTap = [&] { return CanTap(control); };
  Until(control, canTap, seconds);
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, double seconds) {
  _RequireRunning();
  // The condition is tested before the first step and again after the last: with time for 3
  // frames, up to 4 times. One that already holds costs no frame.
  for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) throw std::runtime_error("waited in vain for " + std::string(what) + _Situation());
    Step();
  }
}

bool Driver::CanTap(std::string_view control) { return engine().Display().Locate(control).has_value(); }

void Driver::Tap(std::string_view control) { Tap(_PixelOf(control)); }

void Driver::Tap(Vec2 pixel) {
  // Down and up within one frame, so that a control which is on the move is still where it was found.
  _Post({Kind::PointerDown, pixel});
  _Lift(pixel);
}

void Driver::Drag(std::string_view control, Vec2 distance) {
  const Vec2 start = _PixelOf(control);
  _Post({Kind::PointerDown, start});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Step();
    // A distance of 80 pixels moves the pointer by 10 a frame. Without the cast, whole-number
    // division would give 0 until the last frame.
    _Post({Kind::PointerMove, start + distance * (static_cast<float>(frame) / kDragFrames)});
  }
  Step();
  _Lift(start + distance);
}

void Driver::Back() {
  _Post({Kind::BackDown});
  _Post({Kind::BackUp});
  Step(2);  // one frame with the key down and one without, so that two presses are not one long one
}

void Driver::Type(std::string_view text) {
  // Cuts the text at the special characters: "ab\nc" posts the text "ab", then Enter, then the
  // text "c", all for the same frame.
  while (!text.empty()) {
    const std::size_t plain = std::min(text.find_first_of("\b\n"), text.size());
    if (plain > 0) {
      _Post({.kind = Kind::Text, .text = std::string(text.substr(0, plain))});
    } else {
      _Post({text.front() == '\b' ? Kind::Backspace : Kind::Enter});
    }
    text.remove_prefix(std::max<std::size_t>(plain, 1));
  }
  Step();
}

View Driver::Look() {
  // One display list serves both controls and texts. No running game is asked for, so this still
  // works after a crash inside a frame.
  const DisplayList display = engine().Display();
  return {Scene(), engine().FrameCount(), display.Controls(), display.Texts()};
}

std::string Driver::Scene() {
  std::string name = engine().SceneName();
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!_camera) _camera = std::make_unique<Camera>(_options.viewport.pixels, *_fonts);
  engine().Draw(_camera->renderer);
  const Bytes png = platform::EncodePng(_camera->window.Capture());
  if (!_files.Write(file, png)) throw std::runtime_error("cannot write " + file.string());
}

std::optional<Preferences::Value> Driver::Get(std::string_view key) {
  const Preferences& preferences = engine().device().preferences;
  const Preferences::Value* value = preferences.Find(IOManager::Instance().ParseKey(key));
  return value ? std::optional(*value) : std::nullopt;
}

void Driver::Set(std::string_view key, std::optional<Preferences::Value> value) {
  Preferences& preferences = engine().device().preferences;
  IOManager& store = IOManager::Instance();
  store.SaveAll();  // or a default that waits in the cache would overwrite it later
  if (value) {
    preferences.Set(store.ParseKey(key), std::move(*value));
  } else {
    preferences.Delete(store.ParseKey(key));
  }
  preferences.Flush();
  preferences.Commit();
}

void Driver::Restart() {
  // The old run must go first, because _Start builds the new one before it assigns it, and both
  // would use the same folder.
  _run.reset();
  // The audio and the system belong to the driver and outlive the run, so their passing state is
  // cleared by hand. Their records stay.
  _audio.StopMusic();
  _system.SetTextInput(false);
  // A restarted game does not deal the same cards again.
  _options.seed = Random(_options.seed).Next();
  _Start();
  _RequireRunning();
}

Engine& Driver::engine() {
  if (!_run) _RequireRunning();
  return _run->application.engine();
}

void Driver::_Start() {
  _crash.reset();
  try {
    _run = std::make_unique<Run>(*this);
    // Subscribed anew for each run, since the engine is new too. The driver's callback is looked
    // up when a scene ends, so it may be set later.
    engine().OnSceneEnd.Subscribe(*engine().Persistent(), [this] {
      if (OnSceneEnd) OnSceneEnd();
    });
  } catch (const std::exception& error) {
    _crash = error.what();
  }
}

void Driver::_Lift(Vec2 pixel) {
  _Post({Kind::PointerUp, pixel});
  _Post({Kind::PointerGone, pixel});
  Step();
}

Vec2 Driver::_PixelOf(std::string_view control) {
  _RequireRunning();
  const std::optional<Vec2> point = engine().Display().Locate(control);
  if (!point) throw std::runtime_error("no tap would reach " + std::string(control) + _Situation());
  return engine().viewport().ToPixel(*point);
}

std::string Driver::_Situation() {
  const View view = Look();
  std::string text = " (scene " + view.scene + ", frame " + std::to_string(view.frame) + ", controls:";
  for (const std::string& control : view.controls) text += " " + control;
  return text + (view.controls.empty() ? " none)" : ")");
}

void Driver::_RequireRunning() const {
  // The crash is tested first, because _run is empty when the start has failed.
  if (_crash) throw std::runtime_error("the game has crashed: " + *_crash);
  if (_run->application.engine().Quitting()) throw std::runtime_error("the game has quit");
}

}  // namespace tolvaret::drive
