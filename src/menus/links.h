// Leaving the game for a web page.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace tolvaret {

inline void OpenLink(std::string_view link) { Engine::Instance().device().system.OpenUrl(std::string(link)); }

}  // namespace tolvaret
