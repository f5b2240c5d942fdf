// A calendar clock that moves only when it is told to. It starts at a fixed date, in a time zone without offset.
#pragma once

#include "engine/device.h"
#include "engine/game_time.h"

namespace tolvaret::drive {

class SimulatedClock final : public Clock {
 public:
  /// Goes on from where the last clock of this data folder stood.
  explicit SimulatedClock(Files& files);
  ~SimulatedClock() override { _Save(); }

  std::int64_t LocalTicks() const override;
  std::int64_t UnixSeconds() const override;

  void PassFrame() { ++_frames; }
  /// Forwards or back. Throws, with nothing changed, when that leaves the years 1970 to 9999.
  void Move(double seconds);

 private:
  Micros _UnixMicros() const { return _start + FrameTime(_frames); }
  std::filesystem::path _File() const { return _files.DataFolder() / "simulated-clock"; }
  void _Save();

  Files& _files;
  Micros _start;
  std::int64_t _frames = 0;
};

}  // namespace tolvaret::drive
