// The rows of the game's own executable, unchanged and in real time, against an empty window on the same X server.
#include <map>
#include <thread>

#include "autoplay/introductions.h"
#include "bench/matches.h"
#include "bench/row.h"
#include "bench/watched_program.h"
#include "core/config.h"
#include "core/io_manager.h"
#include "platform/sqlite_preferences.h"

namespace tolvaret::bench {
namespace {

using namespace std::chrono_literals;
using Controls = std::vector<std::string>;

constexpr auto kTimeToMenu = 5s;

const Controls kTourOfMenu{"gift.close", "tab.wheel", "tab.zoo", "tab.play", "mode.MORVA", "players.6"};
/// Clicked round and round, these get a player who never lays a card through a match.
const Controls kMoves{"pile", "pass", "challenge.no"};

/// Where the controls lie, from a rehearsal without a window.
std::map<std::string, glm::ivec2> FindControls() {
  std::map<std::string, glm::ivec2> places;
  Regular regular(1);
  drive::Driver& game = regular.game();
  const auto note = [&](const std::string& control) {
    const std::optional<Vec2> point = game.engine().Display().Locate(control);
    if (point) places[control] = game.engine().viewport().ToPixel(*point);
  };
  for (const std::string& control : kTourOfMenu) {
    game.StepSeconds(1);
    note(control);
    game.Tap(control);
  }
  game.OnFrame = [&] { std::ranges::for_each(kMoves, note); };
  while (places.size() < kTourOfMenu.size() + kMoves.size()) regular.PlayMatch(VeltoGameType::MORVA, kSeatCount);
  return places;
}

/// Gives the folder a player who is past the guides. Answers with the key under which finished matches are counted.
std::string PrepareFolder(const std::filesystem::path& folder) {
  drive::Driver game(folder);
  drive::SkipIntroductions(game);
  return IOManager::Instance().ParseKey(keys::KEY_VELTO_GAME_PLAYED_COUNT);
}

bool HasFinishedMatch(const std::filesystem::path& folder, const std::string& key) {
  const platform::SqlitePreferences store(folder);
  const Preferences::Value* count = store.Find(key);
  return count && std::get<std::int64_t>(*count) > 0;
}

struct Activity {
  int frames;
  double percentOfCore;
};

Activity WhileMinimised(const WatchedProgram& program) {
  constexpr auto kWatch = 5s;
  program.Send("windowunmap --sync");  // what a window manager does to a window that is minimised
  std::this_thread::sleep_for(1s);
  const int frames = program.FramesShown();
  const Milliseconds used = ProcessorTime(program.Id());
  std::this_thread::sleep_for(kWatch);
  return {program.FramesShown() - frames, 100 * (ProcessorTime(program.Id()) - used) / kWatch};
}

}  // namespace

// The two are launched turn about. The first round, which fills the system's caches and the data folder, is left out.
Row MeasureLaunch() {
  constexpr int kRounds = 21;
  constexpr double kGoal = 1.5;
  const TemporaryFolder folder;
  std::vector<double> game, empty;
  for (int round = 0; round <= kRounds; ++round) {
    empty.push_back(WatchedProgram::EmptyWindow().TimeToFirstFrame().count());
    game.push_back(WatchedProgram::Game(folder.Path()).TimeToFirstFrame().count());
  }
  const double firstEver = game.front();
  game.erase(game.begin());
  empty.erase(empty.begin());
  const double ratio = Median(game) / Median(empty);
  return {
      .figure = Fixed(Median(game)) + " ms",
      .baseline = Fixed(Median(empty)) + " ms",
      .ratio = ratio,
      .met = ratio <= kGoal,
      .detail = "medians of " + std::to_string(kRounds) + "; with an empty data folder " + Fixed(firstEver) + " ms"};
}

// The system's own high-water mark of resident memory, libraries included. Real clicks visit the menu's three tabs and
// sit through a match, which takes some minutes, to its result. The human only draws, so the hand grows large.
Row MeasurePeakMemory() {
  constexpr double kAllowance = 60;
  constexpr auto kLongestMatch = 30min;
  const std::map<std::string, glm::ivec2> places = FindControls();
  const TemporaryFolder folder;
  const std::string matchesKey = PrepareFolder(folder.Path());
  const double empty = Megabytes(WatchedProgram::EmptyWindow().Id(), "VmHWM");

  const WatchedProgram game = WatchedProgram::Game(folder.Path());
  const auto click = [&](const Controls& controls, Milliseconds pause) {
    for (const std::string& control : controls) {
      const glm::ivec2 place = places.at(control);
      game.Send("mousemove --window %1 " + std::to_string(place.x) + " " + std::to_string(place.y) + " click 1");
      std::this_thread::sleep_for(pause);
    }
  };
  std::this_thread::sleep_for(kTimeToMenu);
  click(kTourOfMenu, 1500ms);
  const double inMenu = Megabytes(game.Id(), "VmHWM");
  for (const Moment start = Moment::clock::now(); !HasFinishedMatch(folder.Path(), matchesKey); click(kMoves, 100ms)) {
    if (Moment::clock::now() - start > kLongestMatch) throw std::runtime_error("the match does not end");
  }
  std::this_thread::sleep_for(10s);  // for the result to unfold

  const double peak = Megabytes(game.Id(), "VmHWM");
  return {.figure = Fixed(peak) + " MB",
          .baseline = Fixed(empty) + " MB",
          .ratio = peak / empty,
          .met = peak - empty <= kAllowance,
          .detail = "+" + Fixed(peak - empty) + " MB over " + std::to_string(game.FramesShown()) + " frames; +" +
                    Fixed(inMenu - empty) + " MB before the deal"};
}

// The game is in its menu, with the music on. The ratio is to what the same window uses while it is shown.
Row MeasureMinimised() {
  constexpr double kMostPercentOfCore = 1;
  const Activity empty = WhileMinimised(WatchedProgram::EmptyWindow());
  const TemporaryFolder folder;
  const WatchedProgram game = WatchedProgram::Game(folder.Path());
  std::this_thread::sleep_for(kTimeToMenu);
  const double shown = 100 * ProcessorTime(game.Id()) / kTimeToMenu;
  const Activity away = WhileMinimised(game);
  return {.figure = Fixed(away.percentOfCore, 2) + " %",
          .baseline = Fixed(shown) + " %",
          .ratio = away.percentOfCore / shown,
          .met = away.frames == 0 && away.percentOfCore <= kMostPercentOfCore,
          .detail = "of a core, against the window while shown; " + std::to_string(away.frames) +
                    " frames drawn; a minimised empty window uses " + Fixed(empty.percentOfCore, 2) + " %"};
}

}  // namespace tolvaret::bench
