#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace tolvaret::bake {

// One picture of the game, ready to be rasterised. Lengths are canvas units.
struct Picture {
  std::string name;    // "cards/red-7"
  std::string bundle;  // its folder in assets/art
  fs::path source;
  std::string svg;  // expanded: it depends on no other file
  double width = 0;
  double height = 0;
  double largest_scale = 1;
  std::vector<double> slice;  // left, top, right, bottom; empty unless it is a nine-slice picture

  FileError Error(const std::string& what) const { return {source, "(" + name + ") " + what}; }
};

// Every picture below the art folder, templates multiplied out. Throws FileError for a bad source.
std::vector<Picture> FindPictures(const fs::path& art);

}  // namespace tolvaret::bake
