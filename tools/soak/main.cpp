/*
 * Turns the command line into an Order, splits its matches into numbered sittings and runs these
 * side by side in child processes, or just the one asked for in this process. The order knows how
 * many sittings it makes, runs one by its number, and writes itself back as arguments, so that a
 * failed sitting can be replayed by number. What a sitting plays follows from the order and that
 * number, whatever the number of jobs. The exit code tells whether a sitting failed.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/device.h"
#include "engine/random.h"
#include "soak/sitting.h"
#include "soak/workers.h"
#include "soak/write_sweep.h"

namespace tolvaret::soak {
namespace {

// Another value here deals the matches out differently, so that a replay command from before the
// change would play something else.
constexpr int kMatchesPerSitting = 10;

struct Order {
  int matches = 100;
  std::uint64_t seed = 1;
  bool kills = false, damage = false, monkey = false;
  int stride = 0;  // of a write sweep; 0 for none

  // Rounds up without overflow, given at least one match: 100 matches make 99 / 10 + 1 = 10
  // sittings, and 101 make 11. In a sweep each match is a sitting.
  int Sittings() const { return stride > 0 ? matches : (matches - 1) / kMatchesPerSitting + 1; }

  void Run(int sitting, const std::filesystem::path& folder, Tally& tally) const {
    // The seed goes through the generator before the number is added. With a plain sum, sitting 1
    // of seed 1 would be sitting 0 of seed 2.
    const std::uint64_t own = Random(Random(seed).Next() + sitting).Next();
    if (stride > 0) {
      // Any twenty matches in a row are all the modes at all the table sizes.
      const int players = 2 + sitting % (kSeatCount - 1);
      RunWriteSweep({own, kModes[sitting % kModeCount], players, stride}, folder, tally);
    } else {
      // The last sitting takes the rest: of 25 matches, sitting 2 plays min(10, 25 - 20) = 5.
      const int share = std::min(kMatchesPerSitting, matches - sitting * kMatchesPerSitting);
      RunSitting({own, share, kills, damage, monkey}, folder, tally);
    }
  }

  // Whatever option changes a result must appear here, or the replay goes another way. The stride
  // is joined by an equals sign, as a flag does not take the next word for its value.
  std::string Arguments() const {
    return " --matches " + std::to_string(matches) + " --seed " + std::to_string(seed) + (kills ? " --kills" : "") +
           (damage ? " --damage" : "") + (monkey ? " --monkey" : "") +
           (stride > 0 ? " --every-write=" + std::to_string(stride) : "");
  }
};

int Soak(const Order& order, const std::string& program, int jobs, std::optional<int> only) {
  // An empty optional compares as less than any number, so a run without --sitting passes.
  if (only >= order.Sittings()) throw std::invalid_argument("so few matches have no such sitting");
  const Work work{
      [&](int sitting, const std::filesystem::path& folder, Tally& tally) { order.Run(sitting, folder, tally); },
      [&](int sitting) { return program + order.Arguments() + " --sitting " + std::to_string(sitting); }};
  const Outcome outcome = only ? RunHere(work, *only) : RunSideBySide(work, order.Sittings(), jobs);
  std::cout << outcome.tally << outcome.failures << " sittings failed\n";
  return outcome.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tolvaret::soak

int main(int argc, char** argv) {
  using namespace tolvaret;

  soak::Order order;
  // hardware_concurrency may answer 0 where the number is not known.
  int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::optional<int> sitting;
  const CLI::Range positive(1, std::numeric_limits<int>::max(), "POSITIVE");

  CLI::App arguments("Plays Tolvaret without a window, and checks the cards, the store and the gold at every frame.");
  arguments.add_option("--matches", order.matches, "Matches to play")->check(positive)->capture_default_str();
  arguments.add_option("--seed", order.seed, "Seed of all random numbers")->capture_default_str();
  auto* kills = arguments.add_flag("--kills", order.kills, "Kill the game or leave the table at random frames");
  arguments.add_flag("--damage", order.damage, "Damage stored values at each kill")->needs(kills);
  auto* monkey = arguments.add_flag("--monkey", order.monkey, "Tap, drag and press keys at random, in the menus too");
  arguments
      .add_flag("--every-write{1}", order.stride, "Resume each match from every write to the store (=N: every Nth)")
      ->check(positive)
      ->excludes(kills, monkey);
  arguments.add_option("--jobs", jobs, "Processes to run at once; changes no result")->check(positive);
  arguments.add_option("--sitting", sitting, "Run only this sitting, in this process")->check(CLI::NonNegativeNumber);
  CLI11_PARSE(arguments, argc, argv);

  // Sittings that fail are counted by the runners. What arrives here is an impossible sitting
  // number, or a folder or process that could not be had.
  try {
    return soak::Soak(order, argv[0], jobs, sitting);
  } catch (const std::exception& error) {
    Log(std::string("tolvaret-soak: ") + error.what());
    return EXIT_FAILURE;
  }
}
