#include "soak/sitting.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "core/data_manager.h"
#include "match/game_play_manager.h"
#include "soak/monkey.h"
#include "soak/store_file.h"
#include "soak/watched_game.h"

namespace tolvaret::soak {
namespace {

constexpr std::array<glm::ivec2, 3> kScreens{{{1280, 720}, {2340, 1080}, {1024, 768}}};
/// The poorest must ask for free gold, and the richest can buy everything.
constexpr std::array<std::uint64_t, 4> kStartingGold{0, 200, 2'000, 20'000'000};
constexpr int kMostEarlierMatches = 40;  // the assist fades with these, and the rating prompt comes
constexpr int kMostDamagedValues = 20;

// In percent.
constexpr int kNewcomerChance = 10;
constexpr int kAdsChance = 90;
constexpr int kPlayAgainChance = 30;
constexpr int kLeaveChance = 40;  // in place of a kill

/// The longest calm before the next disturbance, in seconds: some come on each other's heels, while the game resumes.
constexpr std::array kKillCalms{3, 10, 120, 240, 240};
constexpr std::array kMonkeyCalms{1, 3, 10, 30, 60};

constexpr drive::AutoPlayer::Habits kHabits{.dawdles = 10, .doubles = 40};

/// Breaks off whatever the player is doing, in the middle of a gesture too.
struct Interruption {};

RunOptions RandomOptions(Random& dice) {
  return {.seed = dice.Next(), .viewport = {dice.Pick(kScreens)}, .ads = dice.Chance(kAdsChance)};
}

class Sitting {
 public:
  Sitting(const SittingPlan& plan, const std::filesystem::path& folder, Tally& tally)
      : _plan(plan),
        _folder(folder),
        _tally(tally),
        _dice(plan.seed),
        _game(folder, RandomOptions(_dice), tally, [this] { _InventPlayer(); }),
        _monkey(_game.driver, _dice.Next()) {
    _game.player.habits = kHabits;
    _game.OnFrame = [this] { _Interrupt(); };
    _nextKill = _After(plan.kills, kKillCalms);
    _nextRomp = _After(plan.monkey, kMonkeyCalms);
  }

  void Run() {
    _game.Run([this] {
      while (_MatchesLeft() > 0) {
        try {
          _GoOn();
        } catch (const Interruption&) {
          // The next round sees what is due.
        }
      }
    });
  }

 private:
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  void _InventPlayer() {
    Data().SetAlertInGame(_dice.Chance(50));
    if (_dice.Chance(kNewcomerChance)) return;
    SkipApprenticeship();
    Data().SetGoldUser(Player, _dice.Pick(kStartingGold));
    Data().SetCountWinRating(_dice.Int(0, kMostEarlierMatches));
    for (int left = _dice.Int(0, kMostEarlierMatches); left > 0; --left) Data().IncreaseGamePlayed();
  }

  std::int64_t _MatchesLeft() const { return _plan.matches - _tally.Matches(); }

  std::int64_t _After(bool wanted, std::span<const int> calms) {
    return wanted ? _tally.frames + _dice.Int(1, _dice.Pick(calms) * kFramesPerSecond) : kNever;
  }

  void _Interrupt() {
    if (_game.driver.engine().Quitting() || _tally.frames >= std::min(_nextKill, _nextRomp)) throw Interruption();
  }

  /// Takes the game up wherever it stands.
  void _GoOn() {
    if (_game.driver.engine().Quitting()) {
      _game.Kill();
    } else if (_tally.frames >= _nextKill) {
      _KillOrLeave();
    } else if (_tally.frames >= _nextRomp) {
      _Romp();
    } else if (_game.driver.Scene() == "play") {
      _Play();
    } else {
      const VeltoGameType mode = _ChooseMode();
      _game.player.EnterMatch(mode, _dice.Int(2, kSeatCount));
    }
  }

  void _KillOrLeave() {
    _nextKill = _After(true, kKillCalms);
    if (_game.driver.Scene() == "play" && _dice.Chance(kLeaveChance)) {
      _game.player.Leave();
      ++_tally.leaves;
    } else if (_plan.damage) {
      StoreFile store(_folder);
      for (int left = _dice.Int(1, kMostDamagedValues); left > 0; --left) store.Damage(_dice);
      _game.KillAndForget();
    } else {
      _game.Kill();
    }
  }

  void _Romp() {
    _nextRomp = kNever;
    try {
      _tally.gestures += _monkey.Romp();
    } catch (const Interruption&) {
      // A kill or a quit ends the romp.
    }
    _nextRomp = _After(true, kMonkeyCalms);
  }

  void _Play() {
    const bool tutorial = Match().Guide;
    _game.player.PlayToEnd();
    if (tutorial) return _game.driver.Until("the menu", [this] { return _game.driver.Scene() == "menu"; });

    _game.player.Settle();
    if (_MatchesLeft() > std::ssize(_SavedModes()) && _dice.Chance(kPlayAgainChance)) {
      _game.driver.Tap("result.again");
    } else {
      _game.player.Leave();
    }
  }

  static std::vector<VeltoGameType> _OpenModes() {
    std::vector<VeltoGameType> modes(kModes.begin(), kModes.end());
    std::erase_if(modes, [](VeltoGameType mode) { return !Data().GetRulesUnlock(mode); });
    return modes;
  }

  static std::vector<VeltoGameType> _SavedModes() {
    std::vector<VeltoGameType> modes = _OpenModes();
    std::erase_if(modes, [](VeltoGameType mode) { return !Data().GetPlaying(mode); });
    return modes;
  }

  /// The last matches of a sitting are the saved ones, so that every match begun is seen to end.
  VeltoGameType _ChooseMode() {
    const std::vector<VeltoGameType> saved = _SavedModes();
    return _dice.Pick(std::ssize(saved) < _MatchesLeft() ? _OpenModes() : saved);
  }

  SittingPlan _plan;
  std::filesystem::path _folder;
  Tally& _tally;
  Random _dice;
  WatchedGame _game;
  Monkey _monkey;
  std::int64_t _nextKill = kNever, _nextRomp = kNever;  // in frames of the tally
};

}  // namespace

void RunSitting(const SittingPlan& plan, const std::filesystem::path& folder, Tally& tally) {
  Sitting(plan, folder, tally).Run();
}

}  // namespace tolvaret::soak
