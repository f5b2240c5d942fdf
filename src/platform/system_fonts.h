// The machine's own fonts, for the characters that the game's fonts lack: a player's name can be in any script.
#pragma once

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>

#include "platform/owned.h"
#include "platform/typeface.h"

namespace tolvaret::platform {

class SystemFonts {
 public:
  /// A face that has the character, in colour if there is one and `emoji` is set. Null when there is none.
  Typeface* Find(char32_t character, bool emoji);

 private:
  Typeface* _Search(char32_t character, bool emoji);

  Owned<FcConfig, FcConfigDestroy> _config;  // read at the first search: most runs need none
  std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> _faces;  // by file and index
  std::map<std::pair<char32_t, bool>, Typeface*> _found;
};

}  // namespace tolvaret::platform
