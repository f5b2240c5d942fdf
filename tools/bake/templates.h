#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/files.h"

// The template language of the art sources, described in assets/README.md.
namespace tolvaret::bake {

using Values = std::map<std::string, std::string>;

// One picture to be made from a template.
struct Variant {
  std::string name;
  Values values;
};

// The variants that a *.variants.json file lists or multiplies out.
std::vector<Variant> ReadVariants(const fs::path& file);

// The text of `file` with every {{value}} and {{> include}} replaced.
std::string ExpandTemplate(const fs::path& file, const Values& values);

}  // namespace tolvaret::bake
