// The pets that stand in the tiles of the variant modes, in the clothes they were given in the zoo.
#pragma once

#include <array>

#include "engine/scene.h"
#include "table/pets.h"

namespace tolvaret {

class ModePets final : public Component {
 public:
  using Component::Component;

  void OnCreate() override;

 private:
  void _Dress();

  std::array<Handle<Pet>, kPetCount> _pets;
};

}  // namespace tolvaret
