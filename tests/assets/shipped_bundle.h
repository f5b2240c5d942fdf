/*
 * Opens two shipped bundles from the streaming assets directory: one is a zip read whole into
 * memory, the other goes through a cipher built from settings, under an encrypted file name.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "build_settings.h"
#include "core/enciphered_file.h"
#include "engine/bundle.h"

// The bundles that this build ships, opened the way the game opens them.
namespace tolvaret {

inline std::filesystem::path StreamingAssets() { return TOLVARET_STREAMING_ASSETS; }

inline Bundle LoadingBundle() {
  std::ifstream file(StreamingAssets() / "loading.zip", std::ios::binary);
  return {"loading", Bytes(std::istreambuf_iterator<char>(file), {})};
}

inline Bundle CommonBundle() {
  // This spelling feeds the encrypted file name, so any change to it looks for another file.
  const std::string name = "dupplicate";
  const std::string name_key = std::string(settings::kKeyNamePart1).append(settings::kKeyNamePart2);
  Encrypt cipher;
  cipher.Initialize(std::string(settings::kKeyDataPart1).append(settings::kKeyDataPart2), "");
  return {name,
          std::make_unique<EncipheredFile>(StreamingAssets() / (Encrypt::EncryptName(name_key, name) + ".up"), cipher)};
}

}  // namespace tolvaret
