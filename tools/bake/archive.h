#pragma once

#include <map>
#include <string>

namespace tolvaret::bake {

// The bytes of each entry by its path.
using Archive = std::map<std::string, std::string>;

// The archive as a zip file. The same entries give the same bytes.
std::string Zip(const Archive& entries);

}  // namespace tolvaret::bake
