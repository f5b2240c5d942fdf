/*
 * Places a pet without clothes in the tile of each mode that has one, then dresses them from the
 * stored data whenever the menu raises its tab event.
 */
#include "menus/mode_pets.h"

#include "core/data_manager.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

/// By pet: the scale at which it fills its arch.
constexpr std::array<float, kPetCount> kArchScales{28, 30, 29};

}  // namespace

void ModePets::OnCreate() {
  for (const VeltoGameType mode : kModes) {
    if (const std::optional<int> pet = kPetOfMode[mode]) {
      const NodeRef stand = Find("play-tab")->Find(kModeNames[mode])->Find("stand");
      _pets.at(*pet) = PlacePet(stand, *pet, kNoCloth, kArchScales.at(*pet));
    }
  }
  Menu().EventUpdateInfoInstant.Subscribe(*this, [this] { _Dress(); });
}

// Uses every handle, so kPetOfMode must have given each pet a tile in OnCreate.
void ModePets::_Dress() {
  for (int pet = 0; pet < kPetCount; ++pet) _pets.at(pet)->Wear(Data().GetPetClothWearing(pet));
}

}  // namespace tolvaret
