// A real web server on this machine, for the length of a test.
#pragma once

#include <httplib.h>

#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace tolvaret {

class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override {
    _end.set_value();
    stop();
  }

  /// Call it once the handlers are set. Returns the address, without a slash at its end.
  std::string Start() {
    setenv("no_proxy", "127.0.0.1", 1);
    set_keep_alive_max_count(1);  // an idle connection would hold up the end of the test
    const int port = bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(port);
  }

  /// For a handler that is never to answer.
  void Stall() const { _ended.wait(); }

 private:
  std::promise<void> _end;
  std::shared_future<void> _ended = _end.get_future();
  std::jthread _thread;
};

}  // namespace tolvaret
