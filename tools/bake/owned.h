#pragma once

#include <memory>

namespace tolvaret::bake {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

// Owns an object of a C library.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace tolvaret::bake
