// The numbers of the cards' look and pace that the dealer and the controller share.
#pragma once

#include "engine/math.h"

namespace tolvaret {

/// The sorting order of the leftmost card of the human's hand, and of a card in flight.
inline constexpr int kHandOrder = 350;
/// The tint of a card that cannot be played, or that another has covered.
inline constexpr Color kGreyedCard = Color::Grey(0.5f);

/// The seconds between two cards that a seat takes in a row.
inline constexpr double kHumanDrawPace = 0.375, kBotDrawPace = 0.075;

}  // namespace tolvaret
