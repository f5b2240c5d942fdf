// The four modes, and the bridge between a mode and its card family.
#pragma once

#include <array>
#include <concepts>
#include <string_view>

#include "cards/families.h"
#include "core/enum_array.h"

namespace tolvaret {

enum class VeltoGameType { NORMAL, MORVA, GORRIN, TUVESH };

inline constexpr int kModeCount = 4;
inline constexpr std::array kModes{VeltoGameType::NORMAL, VeltoGameType::MORVA, VeltoGameType::GORRIN,
                                   VeltoGameType::TUVESH};

template <class T>
using PerMode = EnumArray<VeltoGameType, T, kModeCount>;

inline constexpr PerMode<std::string_view> kModeNames{"NORMAL", "MORVA", "GORRIN", "TUVESH"};

/// The mode that is played with a family's cards.
template <CardFamily F>
inline constexpr VeltoGameType kModeOf = std::same_as<F, Morva>    ? VeltoGameType::MORVA
                                         : std::same_as<F, Gorrin> ? VeltoGameType::GORRIN
                                         : std::same_as<F, Tuvesh> ? VeltoGameType::TUVESH
                                                                   : VeltoGameType::NORMAL;

/// Turns a mode into a type: `WithFamily(mode, []<class F>(F) { return kDeckSize<F>; })`.
template <class Visitor>
constexpr decltype(auto) WithFamily(VeltoGameType mode, Visitor&& visit) {
  switch (mode) {
    case VeltoGameType::MORVA: return visit(Morva{});
    case VeltoGameType::GORRIN: return visit(Gorrin{});
    case VeltoGameType::TUVESH: return visit(Tuvesh{});
    case VeltoGameType::NORMAL: break;
  }
  return visit(Classic{});
}

}  // namespace tolvaret
