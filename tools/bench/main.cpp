// Prints the game's figures of speed and memory beside their goals. Each ratio comes from one run on one machine. The
// windows open on an X server of the benchmark's own, which has no graphics card, and the sound is mixed but not heard.
#include <CLI/CLI.hpp>
#include <array>
#include <iomanip>
#include <iostream>
#include <thread>

#include "bench/row.h"
#include "support/child_process.h"
#include "support/x_server.h"

namespace tolvaret::bench {
namespace {

// The name is both the word that picks a row on the command line and the row's first column. The
// goal is only text to print; the limit that decides lies in the measuring function.
struct Benchmark {
  std::string name, what, goal;
  Row (*measure)();
};

const std::array<Benchmark, 7> kBenchmarks{{
    {"launch", "launch to the first frame, against an empty window", "at most 1.5 x", MeasureLaunch},
    {"memory", "peak over the menu and a six-seat Morva match, against an empty window", "at most +60 MB",
     MeasurePeakMemory},
    {"drawing", "99th percentile of a six-seat table's frames, against 60 Hz", "at most 1 x, none over 50 ms",
     MeasureDrawing},
    {"speed", "a match without drawing, saves included, against real time", "at least 1000 x", MeasureSpeed},
    {"record", "the same with 10,000 matches on record, against none", "at most 1.5 x", MeasureLongRecord},
    {"growth", "memory after 200 matches in one run, against that after 20", "at most 1.05 x", MeasureGrowth},
    {"minimised", "a minimised window", "no frame, at most 1 % of a core", MeasureMinimised},
}};

// The widths pad but do not cut, so a longer cell pushes the rest of its line to the right. The
// flush matters in a row's own process, which leaves through _exit and would lose buffered text.
void PrintColumns(const std::array<std::string, 6>& cells) {
  constexpr std::array kWidths{11, 12, 12, 11, 33, 0};
  for (std::size_t i = 0; i < cells.size(); ++i) std::cout << std::left << std::setw(kWidths.at(i)) << cells.at(i);
  std::cout << std::endl;
}

std::string Load() {
  double load = 0;
  // The average over the last minute, so after a short row it still shows what ran before.
  getloadavg(&load, 1);
  return "load " + Fixed(load) + " on " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

bool MeasureAndPrint(const Benchmark& benchmark) {
  try {
    const Row row = benchmark.measure();
    // A ratio of 1.0479 is printed as 1.048 x, one of 1523.4 as 1523 x.
    PrintColumns({benchmark.name, row.figure, row.baseline, Fixed(row.ratio, row.ratio < 100 ? 3 : 0) + " x",
                  benchmark.goal, row.met ? "met" : "NOT MET"});
    std::cout << "  " << benchmark.what << "\n  " << row.detail << "; " << Load() << std::endl;
    return row.met;
  } catch (const std::exception& error) {
    std::cout << benchmark.name << " cannot be measured: " << error.what() << std::endl;
    // A row that throws counts as one whose goal is not met, and the rows after it still run.
    return false;
  }
}

/// In a process of its own, so that no row inherits the memory of another.
bool Run(const Benchmark& benchmark) {
  ChildProcess process([&] { _exit(MeasureAndPrint(benchmark) ? EXIT_SUCCESS : EXIT_FAILURE); });
  // Reading comes before waiting, since a child that blocks on unread output would never end.
  std::cout << process.ReadAll();
  const int result = process.Wait();
  // A child that signal 9 ended gives -9 here. It had no chance to report, so the parent does.
  if (result < 0) std::cout << benchmark.name << " was ended by signal " << -result << std::endl;
  return result == EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  std::vector<std::string> names, chosen;
  for (const Benchmark& benchmark : kBenchmarks) names.push_back(benchmark.name);
  CLI::App arguments("Measures Tolvaret against its goals, and fails if one is not met. Run it on a quiet machine.");
  arguments.add_option("rows", chosen, "The rows to measure; by default all")->check(CLI::IsMember(names));
  CLI11_PARSE(arguments, argc, argv);

  const XServer server;
  // Set before the first row, because the processes of the rows inherit the environment as it is
  // when they start.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  PrintColumns({"row", "figure", "baseline", "ratio", "goal", "result"});
  bool allMet = true;
  for (const Benchmark& benchmark : kBenchmarks) {
    // &= calls Run even after a goal has been missed, which && would not. Rows run in the order of
    // the table, and a name given twice runs once.
    if (chosen.empty() || std::ranges::count(chosen, benchmark.name) > 0) allMet &= Run(benchmark);
  }
  return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tolvaret::bench

int main(int argc, char** argv) {
  // Catches what fails outside the rows, such as the start of the X server.
  try {
    return tolvaret::bench::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tolvaret-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
