// One run of the game. It owns all that lives for the run, so destroying it and making another is a restart.
#pragma once

#include <cstdint>
#include <string>

#include "bots/cheat_manager.h"
#include "cards/card_engine.h"
#include "core/game_core.h"
#include "engine/engine.h"
#include "platform/local_services.h"

namespace tolvaret {

struct RunOptions {
  std::uint64_t seed = 0;
  Viewport viewport;
  std::string serviceUrl;  // of the publisher's web service; empty for the one of the build's settings
  bool ads = true;         // whether there are rewarded videos to be had
};

class Application {
 public:
  /// Runs the first frame, which builds the loading scene. The device must outlive the application.
  Application(const Device& device, const RunOptions& options);

  Engine& engine() { return _engine; }
  /// Call it now and then while no frames run: a reminder is meant for a player who is away.
  void WhileAway() { _services.notifications().DeliverIfDue(); }

 private:
  VeltoCheatManager _assist;
  Engine _engine;
  CardEngine _cards;
  platform::LocalServices _services;
  GameCore _core;
};

}  // namespace tolvaret
