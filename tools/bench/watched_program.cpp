/*
 * Starts a program with the probe preloaded and follows it through the log, which grows by one
 * Moment a frame. The constructor polls that log until a frame is there; the count of frames and
 * the time to the first are read from it too.
 */
#include "bench/watched_program.h"

#include <fstream>
#include <thread>

namespace tolvaret::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kLongestLaunch = 30s;

fs::path BesideBenchmark(const std::string& file) { return fs::read_symlink("/proc/self/exe").replace_filename(file); }

}  // namespace

WatchedProgram WatchedProgram::EmptyWindow() { return {"Empty", "tolvaret-empty-window", {}}; }

WatchedProgram WatchedProgram::Game(const fs::path& dataFolder) {
  return {"Tolvaret", "tolvaret", {"--data-dir", dataFolder, "--size", "1280x720"}};
}

WatchedProgram::WatchedProgram(std::string title, const std::string& program, std::vector<std::string> arguments)
    : _title(std::move(title)), _process([&] {
        // The probe opens the log without creating it, so the file must exist before the program
        // starts.
        std::ofstream(_FrameLog()).close();
        setenv(kFrameLogVariable, _FrameLog().c_str(), 1);
        setenv("LD_PRELOAD", BesideBenchmark("tolvaret-frame-probe.so").c_str(), 1);
        arguments.insert(arguments.begin(), BesideBenchmark(program));
        ChildProcess::Become(arguments);
      }) {
  while (FramesShown() == 0) {
    if (Moment::clock::now() - _launched > kLongestLaunch) {
      // Killed first, since the output of a program that still runs might have no end.
      _process.Stop(SIGKILL);
      throw std::runtime_error(program + " shows no frame: " + _process.ReadAll());
    }
    std::this_thread::sleep_for(20ms);
  }
}

Milliseconds WatchedProgram::TimeToFirstFrame() const {
  Moment first;
  std::ifstream(_FrameLog(), std::ios::binary).read(reinterpret_cast<char*>(&first), sizeof first);
  return first - _launched;
}

int WatchedProgram::FramesShown() const {
  // The file may not exist yet when the first poll comes. The division drops a Moment that is only
  // partly there.
  return fs::exists(_FrameLog()) ? static_cast<int>(fs::file_size(_FrameLog()) / sizeof(Moment)) : 0;
}

void WatchedProgram::Send(const std::string& command) const {
  const std::vector<std::string> words{"sh", "-c", "xdotool search --name " + _title + " " + command};
  if (ChildProcess(words).Wait() != 0) throw std::runtime_error("xdotool has failed to " + command);
}

}  // namespace tolvaret::bench
