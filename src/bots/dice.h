// The chance in a bot's decisions. It is an interface so that a decision can be replayed with chosen rolls.
#pragma once

#include "engine/random.h"

namespace tolvaret {

class Dice {
 public:
  virtual ~Dice() = default;

  /// From 0 to 100, both included.
  virtual float Percent() = 0;
  /// From `low` to `high`, both included.
  virtual int Int(int low, int high) = 0;
};

class FairDice final : public Dice {
 public:
  explicit FairDice(Random& random) : _random(random) {}

  float Percent() override { return _random.Float(0, 100); }
  int Int(int low, int high) override { return _random.Int(low, high); }

 private:
  Random& _random;
};

}  // namespace tolvaret
