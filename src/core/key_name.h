// Names of stored values that are put together at compile time, one for each mode, seat or pet.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/counts.h"
#include "core/game_type.h"
#include "core/seat.h"

namespace tolvaret {

class KeyName {
 public:
  constexpr KeyName() = default;
  constexpr KeyName(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
      for (const char letter : part) _letters.at(_size++) = letter;
    }
  }
  constexpr operator std::string_view() const { return {_letters.data(), _size}; }

 private:
  static constexpr std::size_t kLongest = 48;
  std::array<char, kLongest> _letters{};
  std::size_t _size = 0;
};

/// `before`, the mode's name, `after`.
constexpr PerMode<KeyName> KeysByMode(std::string_view before, std::string_view after = "") {
  PerMode<KeyName> keys;
  for (const VeltoGameType mode : kModes) keys[mode] = {before, kModeNames[mode], after};
  return keys;
}

/// `before`, the pet's name, `after`.
constexpr std::array<KeyName, kPetCount> KeysByPet(std::string_view before, std::string_view after = "") {
  return {KeyName{before, "RABBIT", after}, KeyName{before, "DOG", after}, KeyName{before, "BEAR", after}};
}

/// KEY_VELTO_BOT_<seat><middle><mode> for the bots, and the given keys for the human.
constexpr PerMode<PerSeat<KeyName>> KeysByModeAndSeat(std::string_view middle, const PerMode<KeyName>& human = {}) {
  constexpr PerSeat<std::string_view> kWords{"", "ONE", "TWO", "THREE", "FOUR", "FIVE"};
  PerMode<PerSeat<KeyName>> keys;
  for (const VeltoGameType mode : kModes) {
    keys[mode][Player] = human[mode];
    for (const Seat bot : kBotSeats) keys[mode][bot] = {"KEY_VELTO_BOT_", kWords[bot], middle, kModeNames[mode]};
  }
  return keys;
}

}  // namespace tolvaret
