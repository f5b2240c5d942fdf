// The hidden assist, which tilts a match towards the human, most of all a new one. It knows the "good items", the
// colours and signs that the human's hand can follow, and the bot that plays just before the human is steered to draw
// and to lay cards that carry one. It shows nothing and stores nothing.
#pragma once

#include <vector>

#include "bots/color_tally.h"
#include "cards/cards.h"
#include "engine/per_run.h"

namespace tolvaret {

class VeltoCheatManager : public PerRun<VeltoCheatManager> {
 public:
  /// The assist's weight that never fades.
  static constexpr float BASE_RATE_PERCENT = 0.167f;

  template <class F>
  using GoodItems = std::vector<typename F::Component>;

  /// The further weight, a fraction that falls with the number of games played.
  static float GetGoodPercent();
  static float GetGoodPercent(int gamesPlayed);
  /// The chance of IsCheat.
  static float GetCheatPercent() { return GetGoodPercent() + BASE_RATE_PERCENT; }
  /// Whether the assist steps in this time; every call rolls anew.
  static bool IsCheat();

  /// Rebuilds the family's good items from the human's hand: its numbers, the actions of its lead colour and its wilds.
  template <CardFamily F>
  void UpdateGoodItem(const std::vector<Card<F>>& hand) {
    auto& items = std::get<GoodItems<F>>(_goodVeltoType);
    items.clear();
    const VeltoColorType lead = ColorTally(hand).LeadColor();
    for (const Card<F> card : hand) {
      const auto color = card.Color();
      if (!color || (*color != lead && card.Kind() != CardKind::Number)) continue;
      items.push_back(Catalogue<F>::ColorComponent(*color).value());
      items.push_back(card.Info().sign.component);
    }
    for (const Card<F> card : hand) {
      if (IsWildKind(card.Kind())) items.push_back(card.Info().sign.component);
    }
  }

  /// As of the last update, so they lag behind a flip, a trade and a resume. Items may repeat.
  template <CardFamily F>
  const GoodItems<F>& GetGoodItem() const {
    return std::get<GoodItems<F>>(_goodVeltoType);
  }

  /// The cards that carry a good item.
  template <CardFamily F>
  Collection<F> GetGoodCardsFitWith(const Collection<F>& cards) const {
    return Collection<F>(Catalogue<F>::GetAllGoodVeltoCardsFitWith(cards.GetCards(), GetGoodItem<F>()));
  }

  /// The colour that an assisted bot names with this hand left.
  template <CardFamily F>
  static VeltoColorType GetColorCheat(const Collection<F>& hand, VeltoMorvaSide side) {
    const bool dark = TwoSidedFamily<F> && side == VeltoMorvaSide::DarkSide;
    return ColorTally(hand).LeadColor(dark ? VeltoColorType::PINK : VeltoColorType::RED);
  }

 private:
  PerFamily<GoodItems> _goodVeltoType;
};

}  // namespace tolvaret
