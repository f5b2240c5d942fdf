/*
 * Keeps the analytics service active around its events: it is started or activated at
 * construction, on each return from a pause and again before each event, so a failed start gets
 * another try every time. The counters bypass the service and go through IOManager.
 */
#include "core/analytics.h"

#include "core/io_manager.h"
#include "engine/engine.h"

namespace tolvaret {
namespace {

// Both strings are storage keys: under a changed one the counts already saved would not be found.
constexpr std::string_view kTurnKey = "KEY_TURN_PLAY_GAME_FB";
constexpr std::string_view kMatchKey = "KEY_ONE_A_PLAY_GAME_FB";

}  // namespace

VeltoFacebookAnalytics::VeltoFacebookAnalytics(Analytics& service) : _service(service) {
  Engine::Instance().OnPause.Subscribe(*this, [this](bool paused) {
    if (!paused) _Resume();
  });
  if (_service.IsInitialized()) {
    _service.ActivateApp();
  } else {
    // The second callback stops game time while the service reports the game hidden, and restores
    // normal speed afterwards.
    _service.Initialize([this] { InitCallback(); },
                        [](bool isGameShown) { Engine::Instance().SetTimeScale(isGameShown ? 1 : 0); });
  }
}

void VeltoFacebookAnalytics::InitCallback() {
  if (_service.IsInitialized()) {
    _service.ActivateApp();
  } else {
    Log("Failed to Initialize the Facebook SDK");
  }
}

void VeltoFacebookAnalytics::_Resume() {
  if (_service.IsInitialized()) {
    _service.ActivateApp();
  } else {
    _service.Initialize([this] { _service.ActivateApp(); }, nullptr);
  }
}

void VeltoFacebookAnalytics::_LogEvent(std::string_view name, double value) {
  _Resume();
  // A float keeps whole counts exact up to 16,777,216.
  _service.LogEvent(name, static_cast<float>(value));
}

int VeltoFacebookAnalytics::GetTurnPlayGame() const { return IOManager::Instance().GetInt(kTurnKey, 0, kCounterRange); }
void VeltoFacebookAnalytics::SetTurnPlayGame(int count) { IOManager::Instance().Set(kTurnKey, count, true); }

int VeltoFacebookAnalytics::GetOneAPlayGame() const {
  return IOManager::Instance().GetInt(kMatchKey, 0, kCounterRange);
}
void VeltoFacebookAnalytics::SetOneAPlayGame(int count) { IOManager::Instance().Set(kMatchKey, count, true); }

}  // namespace tolvaret
