// The colour of a card type, and the colour in play, which is stored for each mode.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "cards/families.h"
#include "core/enum_array.h"
#include "engine/per_run.h"

namespace tolvaret {

inline constexpr int kColorCount = 8;

template <class T>
using PerColor = EnumArray<VeltoColorType, T, kColorCount>;

inline constexpr PerColor<std::string_view> kColorNames{"RED",  "YELLOW", "BLUE",   "GREEN",
                                                        "PINK", "TEAL",   "ORANGE", "PURPLE"};

class VeltoColorTypeManager : public PerRun<VeltoColorTypeManager> {
 public:
  /// Takes over the colours that older versions stored by name. Its keys are scrambled with the application
  /// identifier, so it must run after the web client has woken.
  void Initialize();

  /// Whether a card type, of any family, has a colour: false for the wilds.
  template <class Type>
  static constexpr bool IsContain(Type type) {
    return _ColorOf(type).has_value();
  }
  /// Throws for a wild.
  template <class Type>
  static constexpr VeltoColorType GetColor(Type type) {
    return _ColorOf(type).value();
  }

  /// Of the playing mode. In Morva, setting it first keeps the outgoing colour as the last one, for a challenge.
  VeltoColorType GetColorPlay() const;
  void SetColorPlay(VeltoColorType color);
  VeltoColorType GetLastColorPlay() const;
  void SetLastColorPlay(VeltoColorType color);

 private:
  template <class Type>
  static constexpr std::optional<VeltoColorType> _ColorOf(Type type) {
    std::optional<VeltoColorType> color;
    ForEachFamily([&]<class F>(F) {
      if constexpr (std::same_as<typename F::Type, Type>) color = TypeInfoOf<F>(type).color;
    });
    return color;
  }
};

}  // namespace tolvaret
