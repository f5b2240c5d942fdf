// Runs an engine in a window, in real time.
#pragma once

#include <functional>

#include "engine/engine.h"
#include "platform/input_translator.h"
#include "platform/sdl_renderer.h"
#include "platform/window.h"

namespace tolvaret::platform {

class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window, SdlRenderer& renderer);

  void ShowFrame();
  /// Until the game quits or the window is closed. While the window is minimised the game is paused.
  void Run();

  /// Called every few seconds while the window is minimised and the game stands still.
  std::function<void()> WhileAway;

 private:
  void _HandleEvents();
  void _Handle(const SDL_Event& event);
  void _FitWindow();
  bool _Away() const { return _inBackground || _window.Minimised(); }
  void _WaitWhileAway();

  Engine& _engine;
  Window& _window;
  SdlRenderer& _renderer;
  InputTranslator _input;
  bool _inBackground = false;
};

}  // namespace tolvaret::platform
