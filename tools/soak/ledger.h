// Accounts for the gold and for the saved matches, frame by frame and across restarts, and throws at the first change
// that has no good reason. It works out a settlement by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cards/color.h"
#include "core/data_manager.h"
#include "core/game_type.h"
#include "core/seat.h"
#include "engine/handle.h"

namespace tolvaret::soak {

class Ledger {
 public:
  /// The menu may drop a doubtful saved match, at no cost.
  enum class Saves { Sound, Doubtful };

  /// Opens the books on the running game.
  explicit Ledger(Saves saves = Saves::Sound);

  /// Run after every frame. Answers whether a match was settled in it.
  bool CheckFrame();
  /// Run after a restart, which must change nothing.
  void CheckRestart();

 private:
  struct Books {
    std::uint64_t human = 0;
    std::uint64_t unclaimed = 0;  // the human's win that the store keeps until it is paid
    PerMode<PerSeat<std::uint64_t>> bots{};
    PerMode<bool> saved{};
    int matchesPlayed = 0;

    bool operator==(const Books&) const = default;
  };
  /// What the game has told since the last check.
  struct News {
    std::vector<std::pair<VeltoGameType, VeltoDataManager::SaveEnd>> ended;
    std::vector<std::pair<VeltoGameType, Seat>> drawn;

    bool Ended(VeltoGameType mode, VeltoDataManager::SaveEnd why) const;
  };
  /// Where the store's events land. The store holds only a checked handle, so a run may outlive its ledger.
  struct Ears : Tracked {
    News news;
  };

  static Books _Read();
  /// What a restart must keep: the unclaimed win is as good as paid.
  static Books _Paid(Books books);
  Books _AfterSettlement();
  Books _ExpectedAtTable(const Books& now, const News& news);
  Books _ExpectedInMenu(const Books& now, const News& news) const;
  Books _ExpectedOnArrival(const Books& now, const News& news) const;
  /// Takes in the saved matches given up or dropped and the bots drawn anew.
  void _Hear(const News& news, const Books& now, Books& books) const;

  Saves _saves;
  Books _books;
  std::shared_ptr<Ears> _ears = std::make_shared<Ears>();  // shared by copies, which only ever check a restart
  NodeRef _scene;
  NodeRef _bonusButton;  // empty outside the play scene
  // As the last frame left them.
  bool _bonusOffered = false;
  VeltoMorvaSide _side{};
};

}  // namespace tolvaret::soak
