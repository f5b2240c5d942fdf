// An X server without a screen. The windows of this process, and of those it starts, open there.
#pragma once

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace tolvaret {

class XServer {
 public:
  XServer() {
    std::string display;
    // The server's warnings come by the same way as the number of its display.
    do {
      display = _process.ReadLine();
      if (display.empty()) throw std::runtime_error("Xvfb did not start");
    } while (std::isdigit(static_cast<unsigned char>(display.front())) == 0);
    setenv("DISPLAY", (":" + std::to_string(std::stoi(display))).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
  }

 private:
  ChildProcess _process{std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten",
                                                 "tcp", "-noreset"}};
};

}  // namespace tolvaret
