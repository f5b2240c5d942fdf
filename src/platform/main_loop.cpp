/*
 * Runs the game in real time: each pass sleeps until the pacer's next due time, handles SDL's
 * events, runs the engine steps that have fallen due and draws once. While the window is minimised
 * or the app is in the background, control stays in an inner wait that runs no steps and draws
 * nothing. After that wait the pacer starts afresh, so the time away is not made up.
 */
#include "platform/main_loop.h"

#include <thread>

#include "platform/frame_pacer.h"

namespace tolvaret::platform {
namespace {

constexpr int kAwayWakeMilliseconds = 10'000;

FramePacer::Time Now() { return std::chrono::steady_clock::now(); }

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window, SdlRenderer& renderer)
    : _engine(engine), _window(window), _renderer(renderer) {
  _FitWindow();
}

void MainLoop::ShowFrame() {
  _engine.Draw(_renderer);
  _window.Present();
}

void MainLoop::Run() {
  FramePacer pacer(Now());
  while (!_engine.Quitting()) {
    // Where the display sets the pace, presenting has already used up this time.
    std::this_thread::sleep_until(pacer.NextDue());
    _HandleEvents();
    if (_Away()) {
      _WaitWhileAway();
      pacer = FramePacer(Now());
      continue;
    }

    const int scenesBefore = _engine.SceneCount();
    // Asked again before each step, since a step may itself end the game.
    for (int steps = pacer.TakeSteps(Now()); steps > 0 && !_engine.Quitting(); --steps) _engine.Frame();
    ShowFrame();
    // A new scene takes long to draw the first time. Catching up would skip the start of its animations.
    if (_engine.SceneCount() != scenesBefore) pacer = FramePacer(Now());
  }
}

void MainLoop::_HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) _Handle(event);
  for (InputEvent& event : _input.Take()) _engine.input().Post(std::move(event));
}

void MainLoop::_Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _engine.Quit(); break;
    case SDL_APP_DIDENTERBACKGROUND: _inBackground = true; break;
    case SDL_APP_DIDENTERFOREGROUND: _inBackground = false; break;
    // The textures are lost with the device, so they must be made anew.
    case SDL_RENDER_DEVICE_RESET: _renderer.ReleaseTextures(); break;
    case SDL_WINDOWEVENT: _FitWindow(); break;
    default: break;
  }
  _input.Add(event);
}

void MainLoop::_FitWindow() {
  const Viewport viewport = _window.viewport();
  _engine.Resize(viewport);
  _input.SetWindowSize(_window.Size(), viewport.pixels);
}

void MainLoop::_WaitWhileAway() {
  _engine.OnPause.Raise(true);
  // After the pause is raised, so that preferences its listeners set are written too.
  _engine.device().preferences.Commit();
  while (_Away() && !_engine.Quitting()) {
    // Wakes at each event, or after ten seconds without one, so WhileAway may run more often than
    // that.
    if (SDL_Event event; SDL_WaitEventTimeout(&event, kAwayWakeMilliseconds) != 0) _Handle(event);
    if (WhileAway) WhileAway();
  }
  if (!_engine.Quitting()) _engine.OnPause.Raise(false);
}

}  // namespace tolvaret::platform
