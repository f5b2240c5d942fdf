#pragma once

#include <string>
#include <vector>

#include "bake/pictures.h"

namespace tolvaret::bake {

struct SheetStyle {
  int width = 1600;  // pixels
  double scale = 1;  // pixels per canvas unit
  std::string background = "#2f2668";
};

// The pictures in rows, each with its name, as a PNG: for looking the art over.
std::string ContactSheet(const std::vector<Picture>& pictures, const SheetStyle& style);

}  // namespace tolvaret::bake
