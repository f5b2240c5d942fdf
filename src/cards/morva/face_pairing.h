#pragma once

#include <array>

#include "cards/card_engine_part.h"

namespace tolvaret {

// Which light face and which dark face make up one Morva card. Each match draws its own pairing from a seed, and a
// saved match keeps only that seed, so a seed must give the same pairing in every version of the game.
class FacePairing : public CardEnginePart<FacePairing> {
 public:
  static constexpr int kNoSeed = -1;
  static constexpr int kFacesPerSide = 112;  // the light faces come first
  static constexpr int kFaces = 2 * kFacesPerSide;

  void SetSeed(int seed);

  // Without a seed every index is its own other face; with one, an index that is no face gives 0.
  int OtherFace(int index) const;

 private:
  int _SeedTurnLightVsDark = kNoSeed;
  std::array<int, kFaces> _otherFace{};
};

}  // namespace tolvaret
