// Which picture a card shows. Cards that look alike share one picture, whatever their family.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/card.h"

namespace tolvaret {

inline constexpr std::string_view kCardBackPicture = "cards/back";

/// The picture of a card of this kind. `number` matters only to a number card; a wild has no colour, and only a wild
/// needs its side to be told.
std::string FacePicture(CardKind kind, int number, std::optional<VeltoColorType> color, VeltoMorvaSide side);

/// A family's face pack: its pictures in a fixed order.
template <CardFamily F>
struct FacePack {
  /// A one-sided family has a child for each card type, a two-sided one a child for each pair of indices.
  static constexpr int kChildren = TwoSidedFamily<F> ? kCardCount<F> / 2 : static_cast<int>(F::kTypes.size());

  static constexpr int ChildOf(Card<F> card) { return TwoSidedFamily<F> ? card.Index() / 2 : card.TypeValue(); }

  static std::string Picture(int child) {
    const Card<F> card =
        TwoSidedFamily<F> ? Card<F>(2 * child) : Card<F>::FirstOf(static_cast<typename F::Type>(child));
    VeltoMorvaSide side = VeltoMorvaSide::LightSide;
    if constexpr (TwoSidedFamily<F>) side = card.SideIndex();
    return FacePicture(card.Kind(), card.Info().sign.number, card.Color(), side);
  }
};

/// The picture of a card's face; the back for an index that is no card of the family, as a damaged save may hold.
template <CardFamily F>
std::string FacePicture(Card<F> card) {
  return card.IsValid() ? FacePack<F>::Picture(FacePack<F>::ChildOf(card)) : std::string(kCardBackPicture);
}

/// The colour as the names of pictures spell it: "red".
std::string_view PictureColorName(VeltoColorType color);

}  // namespace tolvaret
