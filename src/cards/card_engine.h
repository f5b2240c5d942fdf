#pragma once

#include <utility>

#include "cards/controller.h"
#include "cards/seeder.h"

namespace tolvaret {

// Owns all that the cards keep for the length of a run. While it exists, the Instance() of every rules, logic and
// controller class answers with its own; destroying it and making another is a restart. A new engine is not initialised
// yet: see VeltoController.
class CardEngine {
 public:
  explicit CardEngine(TickSource ticks) : _ticks(std::move(ticks)) {}

 private:
  template <CardFamily F>
  struct FamilyParts {
    Seeder<Catalogue<F>> seeder;
    Logic<F> logic;
    Rules<F> rules;
    Controller<F> controller;
  };

  TickCounter _ticks;
  Seeder<Utils> _seeder;
  FacePairing _pairing;
  PerFamily<FamilyParts> _families;
};

}  // namespace tolvaret
