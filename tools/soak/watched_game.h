// The game with a player at it, and the referee and the ledger looking over every frame.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "autoplay/auto_player.h"
#include "autoplay/referee.h"
#include "soak/ledger.h"
#include "soak/tally.h"

namespace tolvaret::soak {

class WatchedGame {
 public:
  /// All that the watchers know. It lets another game, on a copy of the store, go on as if after a kill.
  struct Memory {
    drive::Referee::Memory referee;
    Ledger ledger;
  };

  /// `prepare` may change the stored values before the watching begins.
  WatchedGame(const std::filesystem::path& folder, const RunOptions& options, Tally& tally,
              const std::function<void()>& prepare = nullptr);
  ~WatchedGame();

  /// Runs the script, and adds to whatever it throws where the game stood.
  void Run(const std::function<void()>& script);
  void Kill();
  /// For a store that was damaged: the watchers take it as they find it, and it must be sound from there on.
  void KillAndForget();

  Memory Remembered() const { return {_referee.Remembered(), _ledger}; }
  void Remember(const Memory& memory);

  drive::Driver driver;
  drive::AutoPlayer player;
  /// Runs after the checks of every frame.
  std::function<void()> OnFrame;

 private:
  void _Check();
  std::string _Situation();

  Tally& _tally;
  drive::Referee _referee{driver};
  Ledger _ledger{};
};

/// For `prepare`: a player who is past the tutorial and has opened every mode.
void SkipApprenticeship();

}  // namespace tolvaret::soak
