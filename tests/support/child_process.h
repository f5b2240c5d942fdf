// Another program, run for a test. It does not outlive this object, nor a test program that crashes.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvaret {

class ChildProcess {
 public:
  /// Runs the function in a copy of this process. Its standard output and error come to ReadLine.
  explicit ChildProcess(const std::function<void()>& body) {
    int ends[2];
    std::fflush(nullptr);
    if (pipe2(ends, O_CLOEXEC) != 0 || (_id = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (_id == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      _RunAndExit(body);
    }
    close(ends[1]);
    _output = ends[0];
  }
  explicit ChildProcess(const std::vector<std::string>& command) : ChildProcess([&] { Become(command); }) {}
  ~ChildProcess() {
    if (_id > 0) Stop(SIGTERM);
    close(_output);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Turns this process into the command.
  [[noreturn]] static void Become(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    _exit(EXIT_FAILURE);
  }

  pid_t Id() const { return _id; }

  /// With its line break; empty at the end of the output.
  std::string ReadLine() const {
    std::string line;
    for (char c = 0; c != '\n' && read(_output, &c, 1) == 1;) line += c;
    return line;
  }
  std::string ReadAll() const {
    std::string all;
    for (std::string line; !(line = ReadLine()).empty();) all += line;
    return all;
  }

  /// The exit code, or minus the signal that ended it.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  int Stop(int signal) {
    kill(_id, signal);
    return Wait();
  }

 private:
  [[noreturn]] static void _RunAndExit(const std::function<void()>& body) noexcept {
    body();
    _exit(EXIT_SUCCESS);
  }

  pid_t _id = 0;
  int _output = -1;
};

}  // namespace tolvaret
