// Pictures and sounds as the game holds them: still encoded, and read only when a device first needs them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace tolvaret {

using Bytes = std::vector<std::uint8_t>;

struct Picture {
  /// The borders of a nine-slice picture, which keep their size when it is stretched.
  struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Slice&) const = default;
  };

  std::string name;
  Vec2 size{};  // native size in canvas units, whatever its pixels
  Slice slice;
  std::function<Bytes()> readFile;  // WebP or JPEG from the bundles, PNG from outside
};
using PictureRef = std::shared_ptr<const Picture>;

struct Sound {
  std::string name;
  std::function<Bytes()> read;  // Ogg Vorbis or WAV
};

/// A picture of the loaded bundles, such as "ui/coin". Throws when there is none.
PictureRef PictureNamed(std::string_view name);

}  // namespace tolvaret
