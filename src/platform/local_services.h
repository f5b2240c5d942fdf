// The four outside services, each by a provider that works on one machine without an account.
#pragma once

#include "engine/engine.h"
#include "platform/local_ads.h"
#include "platform/local_analytics.h"
#include "platform/local_game_services.h"
#include "platform/local_notifications.h"

namespace tolvaret::platform {

class LocalServices {
 public:
  LocalServices(Engine& engine, bool adsAvailable)
      : _ads(adsAvailable),
        _gameServices(engine.device().files, engine.device().clock),
        _analytics(engine.device().files.DataFolder(), engine.device().clock),
        _notifications(engine.Persistent()->Add<LocalNotifications>(engine.device())) {}

  Services Parts() { return {_ads, _gameServices, _analytics, _notifications}; }
  LocalNotifications& notifications() { return _notifications; }

 private:
  LocalAds _ads;
  LocalGameServices _gameServices;
  LocalAnalytics _analytics;
  LocalNotifications& _notifications;  // the engine's, because it watches the clock
};

}  // namespace tolvaret::platform
