#pragma once

#include <string>
#include <vector>

#include "bake/pictures.h"

namespace tolvaret::bake {

// A folder of rasterised pictures, each filed under a hash of its expanded source, so that only what changed is drawn
// again.
class RasterCache {
 public:
  explicit RasterCache(fs::path folder) : _folder(std::move(folder)) {}

  // Draws what is missing, on every core, and drops what is no longer needed. Returns how many were drawn.
  std::size_t Update(const std::vector<Picture>& pictures) const;

  // The file that Update has drawn; its extension says what kind it is.
  fs::path FileOf(const Picture& picture) const;

 private:
  fs::path _StemOf(const Picture& picture) const;

  fs::path _folder;
};

}  // namespace tolvaret::bake
