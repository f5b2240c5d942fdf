#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "cards/collection.h"
#include "cards/utils.h"

namespace tolvaret {

// The questions that a family's tables answer: points, matching colours and signs, and which cards are wanted.
template <CardFamily F>
class Catalogue : public Utils {
 public:
  using Type = typename F::Type;
  using Component = typename F::Component;
  using Cards = std::span<const Card<F>>;

  static constexpr Type IndexToType(int index) { return Card<F>(index).TypeIndex(); }

  static constexpr CardMask IndexToBigInteger(int index) { return MaskOfIndex<F>(index); }
  static constexpr int BigIntegerToIndex(const CardMask& mask) { return IndexOfMask<F>(mask); }
  static constexpr int BigIntegerOfSetBits(const CardMask& mask) { return mask.Count(); }

  // The one-bit masks that make up the mask, lowest first.
  static std::vector<CardMask> GetBigIntegerSets(const CardMask& mask) {
    std::vector<CardMask> bits;
    for (const Card<F> card : Collection<F>(mask)) bits.push_back(IndexToBigInteger(card.Index()));
    return bits;
  }

  static constexpr int GetPoint(Type type) { return TypeInfoOf<F>(type).sign.points; }
  static constexpr int GetPoint(Card<F> card) { return GetPoint(card.TypeIndex()); }
  static constexpr int GetPoint(Cards cards) { return _SumPoints(cards); }
  static constexpr int GetPoint(const Collection<F>& collection) { return _SumPoints(collection); }

  // Whether two or more cards show exactly one colour. A wild without a colour code goes with any colour, but such
  // wilds alone show none.
  static constexpr bool IsSameColor(std::span<const Type> types) { return _ShowOneKey(types, _ColorKey); }
  static constexpr bool IsSameColor(Cards cards) { return _ShowOneKey(cards, _ColorKey); }
  static constexpr bool IsSameColor(Type lhs, Type rhs) { return IsSameColor(std::array{lhs, rhs}); }
  static constexpr bool IsSameColor(Card<F> lhs, Card<F> rhs) { return IsSameColor(std::array{lhs, rhs}); }

  // Whether two or more cards all have one sign number.
  static constexpr bool IsSameSign(std::span<const Type> types) { return _ShowOneKey(types, _SignKey); }
  static constexpr bool IsSameSign(Cards cards) { return _ShowOneKey(cards, _SignKey); }
  static constexpr bool IsSameSign(Type lhs, Type rhs) { return IsSameSign(std::array{lhs, rhs}); }
  static constexpr bool IsSameSign(Card<F> lhs, Card<F> rhs) { return IsSameSign(std::array{lhs, rhs}); }

  // None when the family does not have that colour.
  static constexpr std::optional<Component> ColorComponent(VeltoColorType color) {
    const auto suit = std::ranges::find(F::kSuits, color, &Suit<Component>::color);
    return suit == F::kSuits.end() ? std::nullopt : std::optional(suit->component);
  }

  // The cards that hold any of the good items, each once, in the order given.
  static std::vector<Card<F>> GetAllGoodVeltoCardsFitWith(Cards allCards, std::span<const Component> goodItems) {
    std::vector<Card<F>> good;
    for (const Card<F> card : allCards) {
      const bool fits = std::ranges::any_of(goodItems, [card](Component item) { return card.Info().Holds(item); });
      if (fits && std::ranges::find(good, card) == good.end()) good.push_back(card);
    }
    return good;
  }

  // As Randomize, but on this family's own call count.
  template <class T>
  [[nodiscard]] static std::vector<T> VeltoRandomize(std::vector<T>& list) {
    return _Randomize<Catalogue>(list);
  }

 private:
  using Key = std::optional<int>;

  static constexpr Key _ColorKey(Type type) {
    const int code = TypeInfoOf<F>(type).colorCode;
    return code == kNoColorCode ? Key() : Key(code);
  }
  static constexpr Key _SignKey(Type type) { return TypeInfoOf<F>(type).sign.number; }

  static constexpr Type _TypeOf(Type type) { return type; }
  static constexpr Type _TypeOf(Card<F> card) { return card.TypeIndex(); }

  template <class Entry>
  static constexpr bool _ShowOneKey(std::span<const Entry> entries, Key (*keyOf)(Type)) {
    if (entries.size() < 2) return false;
    Key shown;
    for (const Entry entry : entries) {
      const Type type = _TypeOf(entry);
      if (!IsKnownType<F>(type)) return false;
      const Key key = keyOf(type);
      if (!key) continue;
      if (shown.value_or(*key) != *key) return false;
      shown = key;
    }
    return shown.has_value();
  }

  template <class Range>
  static constexpr int _SumPoints(const Range& cards) {
    int points = 0;
    for (const Card<F> card : cards) points += GetPoint(card);
    return points;
  }
};

}  // namespace tolvaret
