/*
 * Builds the run's stored data and service adapters in the order in which the header declares
 * them.
 */
#include "core/game_core.h"

#include <utility>

namespace tolvaret {

// The store's constructor already derives keys from WebConfig, and the mode manager's reads the
// store, so the declaration order matters.
GameCore::GameCore(Engine& engine, const Services& services, std::string serviceAddress)
    : _webConfig(std::move(serviceAddress)),
      _store(engine.device().preferences),
      _data(Vec2(engine.viewport().pixels)),
      _ads(services.ads),
      _gameService(services.gameServices),
      _analytics(services.analytics),
      _notifications(services.notifications),
      // The client's requests outlive the loading scene.
      _cardEngineStarter(engine.Persistent()->Add<VeltoWebService>()) {}

}  // namespace tolvaret
