/*
 * Prints by explicit length, as a string_view need not end in a null character.
 */
#include "engine/device.h"

#include <cstdio>

namespace tolvaret {

void Log(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

}  // namespace tolvaret
