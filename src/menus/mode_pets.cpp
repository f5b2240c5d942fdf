#include "menus/mode_pets.h"

#include "core/data_manager.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

struct Mascot {
  VeltoGameType mode;
  int pet;
  float scale;  // at which it fills its arch
};

constexpr std::array<Mascot, kPetCount> kMascots{
    {{VeltoGameType::MORVA, kDog, 30}, {VeltoGameType::GORRIN, kRabbit, 28}, {VeltoGameType::TUVESH, kBear, 29}}};

}  // namespace

void ModePets::OnCreate() {
  for (const Mascot& mascot : kMascots) {
    const NodeRef stand = Find("play-tab")->Find(kModeNames[mascot.mode])->Find("stand");
    _pets.at(mascot.pet) = PlacePet(stand, mascot.pet, kNoCloth, mascot.scale);
  }
  Menu().EventUpdateInfoInstant.Subscribe(*this, [this] { _Dress(); });
}

void ModePets::_Dress() {
  for (int pet = 0; pet < kPetCount; ++pet) _pets.at(pet)->Wear(Data().GetPetClothWearing(pet));
}

}  // namespace tolvaret
