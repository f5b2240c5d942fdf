/*
 * Collects scenes, pictures and ready-made files into one archive per bundle, then zips the
 * archives and writes them out. GatherBundles creates the archives first and the later steps look
 * them up by folder, so a source in an unknown folder raises FileError instead of opening a new
 * bundle. WriteBundles expects an archive for each row of the table, as GatherBundles provides.
 */
#include "bake/bundles.h"

#include <array>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bake/pictures.h"
#include "bake/raster_cache.h"
#include "build_settings.h"
#include "core/encrypt.h"

namespace tolvaret::bake {
namespace {

struct BundleKind {
  const char* folder;
  const char* name;
  bool enciphered;
};

// The folder is the key in Bundles; the name goes only into the output file. They may differ, as
// "play" and "gameplay" do.
constexpr std::array kBundleKinds = {
    BundleKind{"loading", "loading", false},
    BundleKind{"menu", "mainmenu", true},
    BundleKind{"play", "gameplay", true},
    BundleKind{"common", "dupplicate", true},
};

Archive& BundleNamed(Bundles& bundles, const std::string& folder, const fs::path& source) {
  const auto bundle = bundles.find(folder);
  if (bundle == bundles.end()) throw FileError(source, "'" + folder + "' is not a bundle");
  return bundle->second;
}

// "menu/shop/row.json" is "shop/row.json" of the bundle "menu".
std::pair<std::string, fs::path> SplitPlace(const fs::path& place) {
  // A file that lies in no bundle folder, such as "row.json", gives itself as the bundle, which
  // BundleNamed then refuses.
  return {place.begin()->string(), place.lexically_relative(*place.begin())};
}

void AddPictures(Bundles& bundles, const BundleSources& sources) {
  const std::vector<Picture> pictures = FindPictures(sources.assets / "art");
  const RasterCache cache(sources.cache);
  // This has to come before the loop, since FileOf throws for a picture that has no file in the
  // cache.
  const std::size_t drawn = cache.Update(pictures);
  std::cout << pictures.size() << " pictures, " << drawn << " drawn anew\n";

  std::map<std::string, nlohmann::json::object_t> catalogues;
  for (const Picture& picture : pictures) {
    const fs::path file = cache.FileOf(picture);
    const std::string path = "pictures/" + picture.name + file.extension().string();
    BundleNamed(bundles, picture.bundle, picture.source)[path] = ReadFile(file);
    nlohmann::json& entry = catalogues[picture.bundle][picture.name];
    entry["file"] = path;
    entry["size"] = {picture.width, picture.height};
    if (!picture.slice.empty()) entry["slice"] = picture.slice;
  }
  // Going over the bundles rather than the catalogues gives a bundle without pictures its
  // pictures.json too, holding "{}".
  for (auto& [folder, archive] : bundles) archive["pictures.json"] = nlohmann::json(catalogues[folder]).dump();
}

void AddScenes(Bundles& bundles, const fs::path& scenes) {
  for (const fs::path& source : FilesBelow(scenes, ".json")) {
    const auto [bundle, path] = SplitPlace(source.lexically_relative(scenes));
    // In the bundle "menu", "shop.scene.json" becomes "scenes/shop.json", while "shop/row.json"
    // becomes "layouts/shop/row.json". Folders below the bundle are kept for layouts but dropped
    // for scenes.
    const bool is_scene = path.stem().extension() == ".scene";
    const fs::path entry = is_scene ? "scenes" / path.stem().replace_extension(".json") : "layouts" / path;
    // Parsing and dumping again strips comments and spacing but keeps the order of the keys.
    BundleNamed(bundles, bundle, source)[entry.generic_string()] = ReadJson(source).dump();
  }
}

}  // namespace

Bundles GatherBundles(const BundleSources& sources) {
  Bundles bundles;
  for (const BundleKind& kind : kBundleKinds) bundles[kind.folder] = {};
  AddScenes(bundles, sources.assets / "scenes");
  AddPictures(bundles, sources);
  for (const auto& [place, file] : sources.ready_made) {
    const auto [bundle, entry] = SplitPlace(place);
    BundleNamed(bundles, bundle, file)[entry.generic_string()] = ReadFile(file);
  }
  return bundles;
}

void WriteBundles(const Bundles& bundles, const fs::path& folder) {
  const std::string name_key = std::string(settings::kKeyNamePart1).append(settings::kKeyNamePart2);
  Encrypt cipher;
  cipher.Initialize(std::string(settings::kKeyDataPart1).append(settings::kKeyDataPart2), "");

  for (const BundleKind& kind : kBundleKinds) {
    std::string bytes = Zip(bundles.at(kind.folder));
    if (kind.enciphered) {
      // Zipping comes first because enciphered bytes would hardly compress.
      cipher.Apply({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
      WriteFile(folder / (Encrypt::EncryptName(name_key, kind.name) + ".up"), bytes);
    } else {
      WriteFile(folder / (std::string(kind.name) + ".zip"), bytes);
    }
  }
}

}  // namespace tolvaret::bake
