#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "bots/dice.h"

namespace tolvaret {

// Gives the listed rolls in order, and fails the test unless exactly these are asked for.
class LoadedDice final : public Dice {
 public:
  explicit LoadedDice(std::vector<float> rolls) : _rolls(std::move(rolls)) {}
  ~LoadedDice() override { EXPECT_EQ(_asked, _rolls.size()) << "the number of rolls"; }

  float Percent() override { return _Next(); }
  int Int(int low, int high) override {
    const int roll = static_cast<int>(_Next());
    EXPECT_TRUE(low <= roll && roll <= high) << roll << " cannot come between " << low << " and " << high;
    return roll;
  }

 private:
  float _Next() { return ++_asked <= _rolls.size() ? _rolls[_asked - 1] : 0; }

  std::vector<float> _rolls;
  std::size_t _asked = 0;
};

}  // namespace tolvaret
