// The side of the cards that lies up, and what it makes of a colour. Only a Morva table has a dark side.
#pragma once

#include "core/color_type_manager.h"
#include "core/data_manager.h"

namespace tolvaret {

/// The stored side belongs to the Morva match alone, which may be waiting while another mode is played.
inline bool DarkSideUp() {
  return PlayingMode() == VeltoGameType::MORVA && Data().GetSideCardPlaying() == VeltoMorvaSide::DarkSide;
}

/// The colour itself when it belongs to the side in play, and otherwise its twin on that side.
inline VeltoColorType OnSideInPlay(VeltoColorType color) {
  using enum VeltoColorType;
  constexpr PerColor<VeltoColorType> kTwins{PINK, ORANGE, TEAL, PURPLE, RED, BLUE, YELLOW, GREEN};
  return (color >= PINK) == DarkSideUp() ? color : kTwins[color];
}

inline VeltoColorType ColorInPlay() { return VeltoColorTypeManager::Instance().GetColorPlay(); }

}  // namespace tolvaret
