#pragma once

#include <tuple>

#include "cards/classic/classic.h"
#include "cards/gorrin/gorrin.h"
#include "cards/morva/morva.h"
#include "cards/tuvesh/tuvesh.h"

namespace tolvaret {

// One Of<F> for each card family, such as the four decks; std::get<Of<F>> picks one. This is the only list of families.
template <template <class> class Of>
using PerFamily = std::tuple<Of<Classic>, Of<Morva>, Of<Gorrin>, Of<Tuvesh>>;

template <CardFamily F>
struct FamilyTag {};

// Calls visit(F{}) for each family, in the order of the list.
template <class Visitor>
constexpr void ForEachFamily(Visitor visit) {
  std::apply([&]<class... F>(FamilyTag<F>...) { (visit(F{}), ...); }, PerFamily<FamilyTag>());
}

}  // namespace tolvaret
