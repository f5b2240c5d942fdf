/*
 * Counts a text towards a target in 30 to 39 ticks, giving way as soon as a later count has begun
 * on the same text.
 */
#include "table/gold_counter.h"

#include <algorithm>
#include <cmath>

namespace tolvaret {
namespace {

constexpr int kFewestTicks = 30, kMostTicks = 39;

}  // namespace

Routine GoldCounter::Count(std::uint64_t from, std::uint64_t to, Timing timing) {
  co_await Seconds(timing.wait);
  // The number is taken after the wait, so a count that is still waiting does not disturb the one
  // running.
  const int count = ++_countsBegun;
  _text->SetActive(true);
  _Show(from);

  const int ticks = Rng().Int(kFewestTicks, kMostTicks);
  const float tick = timing.duration / static_cast<float>(ticks);
  // The pace is the whole difference in a second, so a shorter count ends with a jump.
  const std::uint64_t distance = to > from ? to - from : from - to;
  // Going from 0 to 1000 in 0.5 s with 30 ticks gives a step of 17, so the ticks reach 510 and the
  // last line jumps to 1000. Rounding up keeps the step at 1 or more for small amounts.
  const double pace = std::ceil(static_cast<double>(tick) * static_cast<double>(distance));
  const std::uint64_t step = pace < static_cast<double>(distance) ? static_cast<std::uint64_t>(pace) : distance;
  std::uint64_t value = from;
  for (int i = 0; i < ticks && value != to; ++i) {
    value = to > value ? value + std::min(step, to - value) : value - std::min(step, value - to);
    _Show(value);
    co_await Seconds(tick);
    if (count != _countsBegun) co_return;
  }
  _Show(to);
}

void GoldCounter::_Show(std::uint64_t value) const { _text->text().Set(std::to_string(value) + _addition); }

}  // namespace tolvaret
