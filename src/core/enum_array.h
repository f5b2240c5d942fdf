// A fixed array with one element for each value of an enum.
#pragma once

#include <array>
#include <cstddef>

namespace tolvaret {

template <class Enum, class T, std::size_t kCount>
struct EnumArray : std::array<T, kCount> {
  using std::array<T, kCount>::operator[];
  constexpr T& operator[](Enum key) { return (*this)[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Enum key) const { return (*this)[static_cast<std::size_t>(key)]; }
};

}  // namespace tolvaret
