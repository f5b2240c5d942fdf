// The three enciphered bundles that hold the menu, the table and what both share.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/device.h"

namespace tolvaret {

class GameBundles {
 public:
  GameBundles(Files& files, PlatformKind platform) : _files(files), _platform(platform) {}

  struct Scenes {
    std::string play, menu;
  };

  /// Opens all three, which are deciphered as they are read. Throws, naming the bundle, when one is missing, damaged or
  /// without its scene.
  Scenes Load(Assets& assets);

  /// The scrambled name under which a bundle ships.
  static std::string FileName(std::string_view bundle);

 private:
  std::filesystem::path _CopyData(std::string_view bundle);

  Files& _files;
  PlatformKind _platform;
};

}  // namespace tolvaret
