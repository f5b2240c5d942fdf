/*
 * Supplies the card tests with lists of cards and a running engine. The engine reads its clock
 * through the fixture, so a test that changes the ticks changes the seed of later random calls
 * without a new engine.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include "cards/cards.h"

namespace tolvaret {

template <CardFamily F>
void PrintTo(Card<F> card, std::ostream* out) {
  *out << "card " << card.Index();
}

template <CardFamily F>
std::vector<Card<F>> CardsOf(std::initializer_list<typename F::Type> types) {
  std::vector<Card<F>> cards;
  for (const auto type : types) cards.push_back(Card<F>::FirstOf(type));
  return cards;
}

template <CardFamily F>
std::vector<Card<F>> CardRange(int first, int count) {
  std::vector<Card<F>> cards;
  for (int index = first; index < first + count; ++index) cards.emplace_back(index);
  return cards;
}

// An initialised engine on a clock that the test moves by hand.
class CardEngineFixture : public testing::Test {
 protected:
  CardEngineFixture() {
    Restart();
    VeltoController::Instance().Initialize();
  }

  // Emplacing destroys the old engine before building the next. No controller runs here, so rules
  // give no answers until the test initialises one.
  void Restart() {
    engine.emplace([this] { return ticks; });
  }

  std::uint32_t ticks = 1000;
  std::optional<CardEngine> engine;
};

}  // namespace tolvaret
