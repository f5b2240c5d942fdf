#include "table/gold_counter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tolvaret {
namespace {

constexpr int kFewestTicks = 30, kMostTicks = 39;

}  // namespace

Routine GoldCounter::Count(float from, float to, Timing timing) {
  co_await Seconds(timing.wait);
  const int count = ++_countsBegun;
  _text->SetActive(true);
  _Show(from);

  const int ticks = Rng().Int(kFewestTicks, kMostTicks);
  const float tick = timing.duration / static_cast<float>(ticks);
  // The pace is the whole difference in a second, so a shorter count ends with a jump.
  const float step = std::ceil(tick * std::abs(to - from));
  float value = from;
  for (int i = 0; i < ticks && value != to; ++i) {
    value += std::clamp(to - value, -step, step);
    _Show(value);
    co_await Seconds(tick);
    if (count != _countsBegun) co_return;
  }
  _Show(to);
}

void GoldCounter::_Show(float value) const {
  std::array<char, 16> digits{};
  std::snprintf(digits.data(), digits.size(), "%.7G", value);
  _text->text().Set(digits.data() + _addition);
}

}  // namespace tolvaret
