#pragma once

#include <concepts>

#include "cards/card_engine_part.h"
#include "cards/families.h"
#include "cards/logic.h"
#include "cards/rules.h"

namespace tolvaret {

// Starts a family's logic and rules. The classic controller starts every family, so start-up needs only that one.
template <CardFamily F>
class Controller : public CardEnginePart<Controller<F>> {
 public:
  void Initialize() {
    Logic<F>::Instance().Initialize();
    Rules<F>::Instance().Initialize();
    if constexpr (std::same_as<F, Classic>) {
      ForEachFamily([]<class Other>(Other) {
        if constexpr (!std::same_as<Other, F>) Controller<Other>::Instance().Initialize();
      });
    }
  }
};

}  // namespace tolvaret
