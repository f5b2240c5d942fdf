/*
 * Plays matches through the auto-player, in a game whose guides are skipped and whose statistics
 * are filled beforehand.
 */
#include "bench/matches.h"

#include "autoplay/introductions.h"
#include "core/data_manager.h"

namespace tolvaret::bench {
namespace {

constexpr int kFewestPlayers = 2;

ListStatistic HourlyMatches(int count, std::int64_t now) {
  constexpr std::int64_t kHour = 3600 * Clock::kTicksPerSecond;
  ListStatistic list;
  // The first two numbers alternate between 0, 1 and 1, 0, and each entry lies an hour before the
  // last.
  for (int i = 0; i < count; ++i) list.Statistics.push_back({i % 2, 1 - i % 2, now - i * kHour});
  return list;
}

}  // namespace

Regular::Regular(std::uint64_t seed, int matchesOnRecord)
    : _game(_folder.Path(), {.seed = seed}), _player(_game, seed) {
  drive::SkipIntroductions(_game);
  Data().SetStatistic(HourlyMatches(matchesOnRecord, _game.engine().device().clock.LocalTicks()));
  _game.Step();
}

void Regular::PlayMatch(VeltoGameType mode, int players) {
  _player.EnterMatch(mode, players);
  _player.PlayToEnd();
  _player.Settle();
  _player.Leave();
}

void Regular::PlayMatches(int count) {
  for (const int last = _played + count; _played < last; ++_played) {
    // _played outlives the call, so the next call continues the cycle. With six seats the sizes
    // run 2, 3, 4, 5, 6, 2.
    PlayMatch(kModes.at(_played % kModes.size()), kFewestPlayers + _played % (kSeatCount - kFewestPlayers + 1));
  }
}

}  // namespace tolvaret::bench
