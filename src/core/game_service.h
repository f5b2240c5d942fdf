// The human's gold on the leaderboard of the game services.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/per_run.h"
#include "engine/services.h"

namespace tolvaret {

class VeltoGameService : public PerRun<VeltoGameService> {
 public:
  explicit VeltoGameService(GameServices& services) : _services(services) {}

  /// Does nothing while the player is signed out.
  void SubmitGold(std::uint64_t gold);
  /// Signs in if need be, then submits the human's gold and opens the view.
  void OpenLeaderboard(std::function<void()> onSignInFailed);

 private:
  void _SubmitAndShow();

  GameServices& _services;
};

}  // namespace tolvaret
