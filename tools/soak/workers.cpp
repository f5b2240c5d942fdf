/*
 * Forks a child for each unit, up to a given number at once, and learns the result from its exit
 * status and from a tally in shared memory. The parent starts children while there is room, waits
 * for one to end, adds its tally and reports a failure with the command to replay it. A Worker
 * owns the child's folder and tally and is dropped after the child has ended, which frees both. A
 * single unit can also run without a fork, and then has no time limit.
 */
#include "soak/workers.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <system_error>

#include "engine/device.h"

namespace tolvaret::soak {
namespace {

namespace fs = std::filesystem;

// Units already running are still waited for, so the count can go higher: with 8 jobs, 9 failures
// and 8 more under way, it can reach 17.
constexpr int kMostFailures = 10;
constexpr unsigned kHangSeconds = 900;

// Reads errno, so it must directly follow the call it judges.
void Expect(bool succeeded, const char* what) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

/// A temporary folder, in memory where the system offers that.
class Scratch {
 public:
  Scratch() {
    const fs::path memory = "/dev/shm";
    std::string pattern = (access(memory.c_str(), W_OK) == 0 ? memory : fs::temp_directory_path()) / "tolvaret-XXXXXX";
    // mkdtemp writes the chosen name over the X's, hence the string that can be changed.
    Expect(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
    _path = pattern;
  }
  ~Scratch() {
    // Taking an error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  // A copy would remove the folder while the other still uses it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

bool Attempt(const Work& work, int unit, const fs::path& folder, Tally& tally) {
  try {
    work.run(unit, folder, tally);
    return true;
  } catch (const std::exception& error) {
    Log("sitting " + std::to_string(unit) + ": " + error.what());
    return false;
  }
}

/// What the parent keeps of a unit under way.
struct Worker {
  struct Unmap {
    void operator()(Tally* tally) const { munmap(tally, sizeof(Tally)); }
  };

  explicit Worker(int number) : unit(number) {
    // Must be mapped before the fork, so that parent and child see the same pages; of ordinary
    // memory the child would fill a copy.
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Expect(shared != MAP_FAILED, "cannot share memory");
    tally.reset(new (shared) Tally);
  }

  int unit;
  Scratch folder;
  std::unique_ptr<Tally, Unmap> tally;  // shared with the child
};

pid_t Fork(const Work& work, const Worker& worker) {
  const pid_t child = fork();
  Expect(child >= 0, "cannot start a process");
  if (child > 0) return child;

  // The child dies with its parent, so a run that is broken off leaves no strays.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // By default SIGALRM ends the process, and ReportFailure takes that signal for a hang. Set in
  // the child, as a fork does not pass alarms on.
  alarm(kHangSeconds);
  // Leaves the parent's objects alone, and lets the leak checker have its say.
  std::exit(Attempt(work, worker.unit, worker.folder.Path(), *worker.tally) ? EXIT_SUCCESS : EXIT_FAILURE);
}

void ReportFailure(const Work& work, int unit, int status) {
  const std::string how = !WIFSIGNALED(status)          ? "failed"
                          : WTERMSIG(status) == SIGALRM ? "hung"
                                                        : "crashed (" + std::string(strsignal(WTERMSIG(status))) + ")";
  Log("sitting " + std::to_string(unit) + " " + how + "; to replay it: " + work.replayCommand(unit));
}

}  // namespace

Outcome RunSideBySide(const Work& work, int units, int jobs) {
  Outcome outcome;
  std::map<pid_t, std::unique_ptr<Worker>> running;
  for (int next = 0;;) {
    while (next < units && std::ssize(running) < jobs && outcome.failures < kMostFailures) {
      auto worker = std::make_unique<Worker>(next++);
      const pid_t child = Fork(work, *worker);
      running.emplace(child, std::move(worker));
    }
    if (running.empty()) return outcome;

    int status = 0;
    // On failure wait answers -1, which is no child's key, so nothing is extracted.
    const auto ended = running.extract(wait(&status));
    Expect(!ended.empty(), "cannot wait for a process");
    // Failed units are added too: what a crashed child had counted is still in the shared memory.
    outcome.tally += *ended.mapped()->tally;
    if (status == 0) continue;
    ++outcome.failures;
    ReportFailure(work, ended.mapped()->unit, status);
  }
}

Outcome RunHere(const Work& work, int unit) {
  Outcome outcome;
  // The temporary folder lasts until the whole condition is evaluated, and so until the unit is
  // done.
  if (!Attempt(work, unit, Scratch().Path(), outcome.tally)) ++outcome.failures;
  return outcome;
}

}  // namespace tolvaret::soak
