// A program of the build, running in a window of its own with the frame probe inside it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/frame_probe.h"
#include "bench/row.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace tolvaret::bench {

class WatchedProgram {
 public:
  /// Both return once the first frame has been shown, and throw when none comes.
  static WatchedProgram EmptyWindow();
  static WatchedProgram Game(const std::filesystem::path& dataFolder);

  pid_t Id() const { return _process.Id(); }
  /// From just before the process was made.
  Milliseconds TimeToFirstFrame() const;
  int FramesShown() const;
  /// Has xdotool do something to the window, such as "windowunmap".
  void Send(const std::string& command) const;

 private:
  WatchedProgram(std::string title, const std::string& program, std::vector<std::string> arguments);
  std::filesystem::path _FrameLog() const { return _folder.Path() / "frames"; }

  std::string _title;
  TemporaryFolder _folder;
  Moment _launched = Moment::clock::now();
  ChildProcess _process;
};

}  // namespace tolvaret::bench
