// The rows of the game without a window. It runs on one thread, and saves to a real store in the temporary folder. The
// times include the menu between two matches and the auto-player's own work, so they err on the slow side.
#include <unistd.h>

#include "bench/matches.h"
#include "bench/row.h"

namespace tolvaret::bench {
namespace {

constexpr int kRounds = 7;

struct Tour {
  Milliseconds played, elapsed, processor;
};

/// Every mode at every size of table. The same seed gives the same matches.
Tour PlayTour(std::uint64_t seed, int matchesOnRecord) {
  Regular regular(seed, matchesOnRecord);
  const auto clocks = [&] {
    return Tour{std::chrono::microseconds(FrameTime(regular.game().engine().FrameCount())),
                std::chrono::steady_clock::now().time_since_epoch(), ProcessorTime(getpid())};
  };
  const Tour start = clocks();
  regular.PlayMatches(Regular::kMatchesInTour);
  const Tour end = clocks();
  return {end.played - start.played, end.elapsed - start.elapsed, end.processor - start.processor};
}

std::string PerMatch(double milliseconds) { return Fixed(milliseconds / Regular::kMatchesInTour) + " ms"; }

}  // namespace

// By the clock on the wall, so that waiting for the disk counts.
Row MeasureSpeed() {
  constexpr double kGoal = 1000;
  std::vector<Tour> tours;
  for (int round = 1; round <= kRounds; ++round) tours.push_back(PlayTour(round, 0));
  std::ranges::sort(tours, {}, [](const Tour& tour) { return tour.played / tour.elapsed; });
  const Tour& median = tours[kRounds / 2];
  return {.figure = PerMatch(median.elapsed.count()),
          .baseline = Fixed(median.played.count() / 1000 / Regular::kMatchesInTour) + " s",
          .ratio = median.played / median.elapsed,
          .met = median.played / median.elapsed >= kGoal,
          .detail = "a match of the median of " + std::to_string(kRounds) + " tours; by processor time " +
                    Fixed(median.played / median.processor, 0) + " x"};
}

// The same matches with and without the record, turn about, so that whatever else the machine does slows both alike.
Row MeasureLongRecord() {
  constexpr int kMatchesOnRecord = 10'000;
  constexpr double kGoal = 1.5;
  constexpr std::uint64_t kSeed = 1;
  std::vector<double> with, without, processorRatios;
  for (int round = 0; round < kRounds; ++round) {
    const Tour fresh = PlayTour(kSeed, 0), seasoned = PlayTour(kSeed, kMatchesOnRecord);
    if (fresh.played != seasoned.played) throw std::runtime_error("the record has changed the course of the matches");
    without.push_back(fresh.elapsed.count());
    with.push_back(seasoned.elapsed.count());
    processorRatios.push_back(seasoned.processor / fresh.processor);
  }
  const double ratio = Median(with) / Median(without);
  return {.figure = PerMatch(Median(with)),
          .baseline = PerMatch(Median(without)),
          .ratio = ratio,
          .met = ratio <= kGoal,
          .detail = "a match, medians of " + std::to_string(kRounds) + " tours; by processor time " +
                    Fixed(Median(processorRatios), 2) + " x"};
}

// Without a graphics driver the process is small, which makes the same leak weigh more.
Row MeasureGrowth() {
  constexpr int kEarly = 20, kLate = 200;
  constexpr double kGoal = 1.05;
  Regular regular(1);
  regular.PlayMatches(kEarly);
  const double early = Megabytes(getpid(), "VmRSS");
  regular.PlayMatches(kLate - kEarly);
  const double late = Megabytes(getpid(), "VmRSS");
  return {.figure = Fixed(late) + " MB",
          .baseline = Fixed(early) + " MB",
          .ratio = late / early,
          .met = late / early <= kGoal,
          .detail = "resident, in the menu, without a window"};
}

}  // namespace tolvaret::bench
