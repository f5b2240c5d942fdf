/*
 * Plays one match to its end and, at every stride-th change of the store, keeps a copy of it with
 * what the watchers knew at that frame. Then each copy is opened by a new game, which takes over
 * that knowledge and plays on, as if the first had been killed there. The recording game is gone
 * before the first resume.
 */
#include "soak/write_sweep.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/data_manager.h"
#include "soak/store_file.h"
#include "soak/watched_game.h"

namespace tolvaret::soak {
namespace {

namespace fs = std::filesystem;

struct Snapshot {
  fs::path folder;
  WatchedGame::Memory memory;
};

void PlayOut(WatchedGame& game, const SweepPlan& plan) {
  game.player.EnterMatch(plan.mode, plan.players);
  game.player.PlayToEnd();
  game.player.Settle();
}

std::vector<Snapshot> Record(const SweepPlan& plan, const fs::path& folder, Tally& tally) {
  WatchedGame game(folder / "first", {.seed = plan.seed}, tally, [] {
    SkipApprenticeship();
    Data().SetAlertInGame(true);
  });
  // Opened after the game has committed the prepared values, so these do not count as a write.
  StoreFile store(folder / "first");
  std::vector<Snapshot> snapshots;
  int writes = 0;
  game.OnFrame = [&] {
    // Counts frames that saw a write, not single commits. With a stride of 3 the copies are
    // write-3, write-6 and so on.
    if (!store.Changed() || ++writes % plan.stride != 0) return;
    snapshots.push_back({folder / ("write-" + std::to_string(writes)), game.Remembered()});
    store.CopyTo(snapshots.back().folder);
  };
  game.Run([&] { PlayOut(game, plan); });
  return snapshots;
}

void Resume(const SweepPlan& plan, const Snapshot& snapshot, std::uint64_t seed, Tally& tally) {
  // No process is restarted here, so the kill is counted by hand.
  ++tally.kills;
  WatchedGame game(snapshot.folder, {.seed = seed}, tally);
  game.Run([&] {
    // Done inside the script, so that a failed check also tells where the game stood.
    game.Remember(snapshot.memory);
    // Before the deal is done and after the settlement there is no match, and the books are all there is to check.
    if (Data().GetPlaying(plan.mode)) PlayOut(game, plan);
  });
}

}  // namespace

void RunWriteSweep(const SweepPlan& plan, const fs::path& folder, Tally& tally) {
  Random seeds(plan.seed);
  for (const Snapshot& snapshot : Record(plan, folder, tally)) {
    try {
      Resume(plan, snapshot, seeds.Next(), tally);
    } catch (const std::exception& error) {
      throw std::runtime_error("killed at " + snapshot.folder.filename().string() + ": " + error.what());
    }
    // All copies exist once the recording ends; each is removed after its resume to free the space
    // early.
    fs::remove_all(snapshot.folder);
  }
}

}  // namespace tolvaret::soak
