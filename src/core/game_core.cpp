#include "core/game_core.h"

#include <utility>

#include "cards/cards.h"
#include "core/web_service.h"

namespace tolvaret {

GameCore::GameCore(Engine& engine, const Services& services, std::string serviceAddress)
    : _webConfig(std::move(serviceAddress)),
      _store(engine.device().preferences),
      _data(Vec2(engine.viewport().pixels)),
      _ads(services.ads),
      _gameService(services.gameServices),
      _analytics(services.analytics),
      _notifications(services.notifications) {
  // The client's requests outlive the loading scene.
  auto& client = engine.Persistent()->Add<VeltoWebService>();
  client.onAppInfoDone.Subscribe(client, [] { VeltoController::Instance().Initialize(); });
}

}  // namespace tolvaret
