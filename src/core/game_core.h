// Owns the stored data and the service adapters for the length of a run.
#pragma once

#include <string>

#include "core/ads_manager.h"
#include "core/analytics.h"
#include "core/card_engine_starter.h"
#include "core/color_type_manager.h"
#include "core/data_manager.h"
#include "core/game_service.h"
#include "core/game_type_manager.h"
#include "core/io_manager.h"
#include "core/loading_page.h"
#include "core/notifications.h"
#include "core/sound_manager.h"
#include "core/web_config.h"
#include "engine/engine.h"
#include "engine/services.h"

namespace tolvaret {

/// Make it after the Engine and the CardEngine, and before the loading scene.
///
/// The order decides where values are stored: key names that the data store's first-run pass touches are scrambled with
/// an empty application identifier, and all others with the real one, which the loading page has the web client fill
/// in. So no other key may be used until the loading scene has started.
class GameCore {
 public:
  /// `serviceAddress` is that of the publisher's web service, or empty for none.
  GameCore(Engine& engine, const Services& services, std::string serviceAddress);

 private:
  WebConfig _webConfig;
  IOManager _store;
  VeltoDataManager _data;
  VeltoGameTypeManager _modes;
  VeltoColorTypeManager _colors;
  VeltoSoundManager _sound;
  VeltoAdsManager _ads;
  VeltoGameService _gameService;
  VeltoFacebookAnalytics _analytics;
  VeltoNotifications _notifications;
  VeltoWebservices _cardEngineStarter;
  SceneNames _sceneNames;
};

}  // namespace tolvaret
