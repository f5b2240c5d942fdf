// Sends the game's five app events, and keeps the two stored counters that some of them report.
#pragma once

#include <string_view>

#include "engine/handle.h"
#include "engine/per_run.h"
#include "engine/services.h"

namespace tolvaret {

class VeltoFacebookAnalytics : public PerRun<VeltoFacebookAnalytics>, public Tracked {
 public:
  explicit VeltoFacebookAnalytics(Analytics& service);

  void OnEventCountPlayerStartGame(double countPlayer) { _LogEvent("COUNT PLAYER WHEN START GAME", countPlayer); }
  void OnEventCountPlayWhenOpenGame(double countPlay) { _LogEvent("COUNT PLAYING GAME IN ONE START", countPlay); }
  void OnEventCountTurnPlayGame(double countTurn) { _LogEvent("COUNT TURN IN PLAYING GAME", countTurn); }
  void OnEventWhenWin(double countWin) { _LogEvent("WINER GAME", countWin); }
  void OnEventWhenLost(double countLost) { _LogEvent("LOSS GAME", countLost); }

  /// The cards that the human has played since they were last reported.
  int GetTurnPlayGame() const;
  void SetTurnPlayGame(int count);
  /// The matches played in a row.
  int GetOneAPlayGame() const;
  void SetOneAPlayGame(int count);

 private:
  void InitCallback();
  void _Resume();
  void _LogEvent(std::string_view name, double value);

  Analytics& _service;
};

}  // namespace tolvaret
