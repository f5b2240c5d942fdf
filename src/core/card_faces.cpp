/*
 * Spells the name of a card's picture as a folder, an optional prefix and a sign. A colour gives
 * the prefix; without one, only the dark side adds its own. So a red 5 becomes "cards/red-5" and a
 * plain wild of the dark side "cards/dark-wild".
 */
#include "core/card_faces.h"

#include <array>

namespace tolvaret {
namespace {

std::string SignName(CardKind kind, int number) {
  switch (kind) {
    // Only a number card leaves the switch and reaches the return below. With no default case, a
    // compiler can warn when a new kind lacks a name.
    case CardKind::Number: break;
    case CardKind::Skip: return "skip";
    case CardKind::SkipEveryone: return "skip-everyone";
    case CardKind::Reverse: return "reverse";
    case CardKind::DrawOne: return "draw-one";
    case CardKind::DrawTwo: return "draw-two";
    case CardKind::DrawFive: return "draw-five";
    case CardKind::Flip: return "flip";
    case CardKind::Hit2: return "hit-two";
    case CardKind::DiscardAll: return "discard-all";
    case CardKind::TradeHands: return "trade-hands";
    case CardKind::DiscardColor: return "discard-color";
    case CardKind::Wild: return "wild";
    case CardKind::WildDrawTwo: return "wild-draw-two";
    case CardKind::WildDrawFour: return "wild-draw-four";
    case CardKind::WildDrawColor: return "wild-draw-color";
    case CardKind::WildAllHit: return "wild-all-hit";
    case CardKind::WildHitFire: return "wild-hit-fire";
    case CardKind::WildTuvesh: return "wild-launcher";
  }
  return std::to_string(number);
}

}  // namespace

std::string_view PictureColorName(VeltoColorType color) {
  // In the order of VeltoColorType's values, as the colour is the index. at() throws for a value
  // beyond the table.
  static constexpr std::array kNames = {"red", "yellow", "blue", "green", "pink", "teal", "orange", "purple"};
  return kNames.at(static_cast<std::size_t>(color));
}

std::string FacePicture(CardKind kind, int number, std::optional<VeltoColorType> color, VeltoMorvaSide side) {
  std::string name = "cards/";
  if (color) {
    name.append(PictureColorName(*color)).append("-");
  } else if (side == VeltoMorvaSide::DarkSide) {
    name.append("dark-");
  }
  return name + SignName(kind, number);
}

}  // namespace tolvaret
