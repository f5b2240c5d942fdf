/*
 * Deals each light face a dark partner by a seeded draw without replacement, then answers lookups
 * from the table, which is filled in both directions.
 */
#include "cards/morva/face_pairing.h"

#include <cstdint>
#include <numeric>
#include <vector>

#include "cards/seeded_generator.h"

namespace tolvaret {

void FacePairing::SetSeed(int seed) {
  if (seed == _SeedTurnLightVsDark) return;
  _SeedTurnLightVsDark = seed;

  std::vector<int> unpaired(kFacesPerSide);
  std::iota(unpaired.begin(), unpaired.end(), kFacesPerSide);
  SeededGenerator generator(static_cast<std::uint32_t>(seed));
  for (int light = 0; light < kFacesPerSide; ++light) {
    // Saved matches depend on exactly this draw, wider than it need be.
    const int left = static_cast<int>(unpaired.size());
    const auto dark = unpaired.begin() + generator.Next(left * 10 + kFacesPerSide) % left;
    _otherFace[light] = *dark;
    _otherFace[*dark] = light;
    // Erasing keeps the remaining faces in ascending order; filling the gap with the last one
    // instead would change later partners for the same seed.
    unpaired.erase(dark);
  }
}

int FacePairing::OtherFace(int index) const {
  if (_SeedTurnLightVsDark == kNoSeed) return index;
  return index >= 0 && index < kFaces ? _otherFace[index] : 0;
}

}  // namespace tolvaret
