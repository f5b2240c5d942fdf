#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "cards/card_engine_part.h"
#include "cards/seeded_generator.h"

namespace tolvaret {

// Answers a count of milliseconds, which may wrap. It is the cards' only source of chance: it must start somewhere
// else in every run, unless the run is to be repeated.
using TickSource = std::function<std::uint32_t()>;

// Holds the tick source of the run.
class TickCounter : public CardEnginePart<TickCounter> {
 public:
  explicit TickCounter(TickSource source) : _source(std::move(source)) {}

  std::uint32_t Now() const { return _source(); }

 private:
  TickSource _source;
};

// Makes a fresh generator for each random operation of the class Owner. Counting the calls keeps two operations in the
// same millisecond apart.
template <class Owner>
class Seeder : public CardEnginePart<Seeder<Owner>> {
 public:
  SeededGenerator NextGenerator() {
    _CallCount = (_CallCount + 1) % kCallCountPeriod;
    return SeededGenerator(TickCounter::Instance().Now() + _CallCount);
  }

 private:
  static constexpr std::uint32_t kCallCountPeriod = 10000;

  std::uint32_t _CallCount = 0;
};

}  // namespace tolvaret
