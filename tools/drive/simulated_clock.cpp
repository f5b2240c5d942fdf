/*
 * Tells the time as a saved start date plus the frames passed since, so that it does not depend on
 * the machine.
 */
#include "drive/simulated_clock.h"

#include <charconv>
#include <stdexcept>

#include "platform/system_clock.h"

namespace tolvaret::drive {
namespace {

constexpr Micros kFirstDate = 1'736'935'200 * kMicrosPerSecond;   // 15 January 2025, 10:00
constexpr Micros kLastDate = 253'402'300'799 * kMicrosPerSecond;  // the end of 9999

}  // namespace

SimulatedClock::SimulatedClock(Files& files) : _files(files), _start(kFirstDate) {
  const Bytes saved = _files.Read(_File()).value_or(Bytes());
  const auto* digits = reinterpret_cast<const char*>(saved.data());
  // Leaves kFirstDate in place when the file is empty or does not begin with a number.
  std::from_chars(digits, digits + saved.size(), _start);
  if (_start < 0 || _start > kLastDate) _start = kFirstDate;
}

std::int64_t SimulatedClock::LocalTicks() const {
  return platform::kUnixEpochTicks + _UnixMicros() * (kTicksPerSecond / kMicrosPerSecond);
}

std::int64_t SimulatedClock::UnixSeconds() const { return _UnixMicros() / kMicrosPerSecond; }

void SimulatedClock::Move(double seconds) {
  // Computed as a double, so that a huge step cannot overflow before the check. NaN fails both
  // comparisons and throws too.
  const double target = static_cast<double>(_UnixMicros()) + seconds * kMicrosPerSecond;
  const bool possible = target >= 0 && target <= static_cast<double>(kLastDate);
  if (!possible) throw std::invalid_argument("the clock must stay within the years 1970 to 9999");
  _start += ToMicros(seconds);
  _Save();
}

void SimulatedClock::_Save() {
  // The frames passed are included, because the next clock counts them from 0 again.
  const std::string digits = std::to_string(_UnixMicros());
  if (!_files.Write(_File(), Bytes(digits.begin(), digits.end()))) Log("cannot write " + _File().string());
}

}  // namespace tolvaret::drive
