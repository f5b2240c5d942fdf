#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

#include "cards/catalogue.h"

namespace tolvaret {

// A family's shuffled cards, drawn from the front. A request that cannot be met yields no cards and changes nothing.
template <CardFamily F>
class Deck {
 public:
  using Cards = std::vector<Card<F>>;

  Deck() {
    if constexpr (F::kDeckStartsFull) Reset();
  }

  // Brings back every card and shuffles.
  void Reset() requires(!TwoSidedFamily<F>) { _Refill(0); }

  // Pairs the faces by the seed (by a new one, given kNoSeed), brings back the faces of one side and shuffles. Returns
  // the seed in force, which a saved match must keep. The order of the cards does not follow from it.
  int Reset(VeltoMorvaSide side, int randomSeed) requires TwoSidedFamily<F> {
    const int seed = randomSeed == F::Pairing::kNoSeed ? _MakeSeed() : randomSeed;
    F::Pairing::Instance().SetSeed(seed);
    _Refill(side == VeltoMorvaSide::LightSide ? 0 : kDeckSize<F>);
    return seed;
  }

  void Shuffle() { _cards = Catalogue<F>::VeltoRandomize(_cards); }

  // Turns every card over where it lies.
  void ChangeSide() requires TwoSidedFamily<F> {
    for (Card<F>& card : _cards) card.ChangeSide();
  }

  int AvaliableCardsCount() const { return static_cast<int>(_cards.size()); }

  // The cards left, the next to be drawn first.
  std::span<const Card<F>> Peek() const { return _cards; }

  Cards GetCards(int count) {
    if (count < 0 || count > AvaliableCardsCount()) return {};
    Cards drawn(_cards.begin(), _cards.begin() + count);
    _cards.erase(_cards.begin(), _cards.begin() + count);
    return drawn;
  }

  // Takes the card out, whichever of its faces is given; false when the deck does not hold it.
  bool RemoveCard(Card<F> card) {
    auto removed = std::erase(_cards, card);
    if constexpr (TwoSidedFamily<F>) {
      // An index that is no face would turn into face 0 and take that card with it.
      if (!card.IsValid()) return false;
      card.ChangeSide();
      removed += std::erase(_cards, card);
    }
    return removed > 0;
  }

  // The biased draw. The two rates are fractions whose sum, below 1, is each card's chance to be picked from among
  // those that hold a good item. These come first; the rest are drawn from the front.
  Cards GetCardsWithGoodRate(int count, float baseRatePercent, float goodPercent,
                             std::span<const typename F::Component> goodItems) {
    if (goodItems.empty() || baseRatePercent + goodPercent >= 1.0F) return {};
    if (count <= 0 || count > AvaliableCardsCount()) return {};

    Cards fitting = Catalogue<F>::GetAllGoodVeltoCardsFitWith(_cards, goodItems);
    Cards drawn = Utils::Randomize(fitting);
    if (drawn.empty()) return GetCards(count);

    const int lucky = _CountLuckyRolls(count, _ToRoll(baseRatePercent) + _ToRoll(goodPercent));
    if (lucky < std::ssize(drawn)) drawn.erase(drawn.begin() + lucky, drawn.end());
    for (const Card<F> card : drawn) RemoveCard(card);
    for (const Card<F> card : GetCards(count - static_cast<int>(drawn.size()))) drawn.push_back(card);
    return drawn;
  }

 private:
  static constexpr int kRollRange = 10000;

  // Single precision on purpose: it makes 0.167 come to 1670, where double would cut it to 1669.
  static int _ToRoll(float rate) { return static_cast<int>(rate * static_cast<float>(kRollRange)); }

  static int _CountLuckyRolls(int rolls, int threshold) {
    int lucky = 0;
    for (int roll = 0; roll < rolls; ++roll) {
      if (Utils::RandomizeInt(kRollRange) <= threshold) ++lucky;
    }
    return lucky;
  }

  void _Refill(int firstIndex) {
    _cards.clear();
    for (int offset = 0; offset < kDeckSize<F>; ++offset) _cards.emplace_back(firstIndex + offset);
    Shuffle();
  }

  // Never negative, so never kNoSeed.
  int _MakeSeed() {
    constexpr int kSeedRange = std::numeric_limits<std::int32_t>::max();
    return SeededGenerator((TickCounter::Instance().Now() + _resetCount++) % kSeedRange).Next(kSeedRange);
  }

  Cards _cards;
  std::uint32_t _resetCount = 0;  // keeps apart two seeds made in the same tick
};

}  // namespace tolvaret
