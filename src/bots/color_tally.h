// Counts the cards of a hand, and their points, by colour.
#pragma once

#include "cards/cards.h"
#include "core/color_type_manager.h"

namespace tolvaret {

class ColorTally {
 public:
  /// Takes any range of cards of one family. Wilds do not count.
  template <class Cards>
  explicit ColorTally(const Cards& cards) {
    for (const auto card : cards) {
      if (!card.Color()) continue;
      ++_dictColorPlayer[*card.Color()];
      _dictColorPoint[*card.Color()] += card.Info().sign.points;
    }
  }

  /// The colour with the most points, unless another has at least two cards more. `fallback` stands in where nothing
  /// counts.
  VeltoColorType LeadColor(VeltoColorType fallback = VeltoColorType::RED) const;

 private:
  PerColor<int> _dictColorPlayer{};
  PerColor<int> _dictColorPoint{};
};

}  // namespace tolvaret
