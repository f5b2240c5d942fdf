#pragma once

#include <map>
#include <string>

#include "bake/archive.h"
#include "bake/files.h"

// Gathers the sources into the archives that ship with the game.
namespace tolvaret::bake {

struct BundleSources {
  fs::path assets;  // holds art/ and scenes/
  fs::path cache;
  // Files that go in as they are, by their place: "common/sounds/click.wav".
  std::map<std::string, std::string> ready_made;
};

// Each bundle's entries, by the name of its source folder.
using Bundles = std::map<std::string, Archive>;

Bundles GatherBundles(const BundleSources& sources);

// Writes loading.zip as it is, and the other bundles enciphered and under scrambled names.
void WriteBundles(const Bundles& bundles, const fs::path& folder);

}  // namespace tolvaret::bake
