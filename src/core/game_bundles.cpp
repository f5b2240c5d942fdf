/*
 * Locates the three enciphered bundles, opens them through a deciphering reader and returns the
 * names of the two scenes. Load first settles all three paths through _CopyData, which on a phone
 * writes fresh copies, and then has Open hand each file to the asset system. Errors raised through
 * Fail name both the bundle and its file.
 */
#include "core/game_bundles.h"

#include <stdexcept>

#include "core/config.h"
#include "core/enciphered_file.h"

namespace tolvaret {
namespace {

using namespace VeltoConfig::KEY_DATA;
using namespace VeltoConfig::KEY_NAME;

constexpr std::string_view kMenuBundle = "mainmenu";
constexpr std::string_view kPlayBundle = "gameplay";
constexpr std::string_view kSharedBundle = "dupplicate";

[[noreturn]] void Fail(std::string_view bundle, const std::string& problem) {
  throw std::runtime_error("the asset bundle \"" + std::string(bundle) + "\" (" + GameBundles::FileName(bundle) +
                           ") cannot be used: " + problem);
}

// A runtime_error is thrown again with the bundle's name and file added; other exception types
// pass through unchanged. No return is needed after the catch, because Fail never comes back.
const Bundle& Open(Assets& assets, std::string_view bundle, const std::filesystem::path& file) {
  Encrypt cipher;
  cipher.Initialize(std::string(KEY_DATA_PART_1).append(KEY_DATA_PART_2), "");
  try {
    return assets.LoadBundle(std::string(bundle), std::make_unique<EncipheredFile>(file, cipher));
  } catch (const std::runtime_error& error) {
    Fail(bundle, error.what());
  }
}

// The name is the first path without folders and extension, so "a/b/Table.unity" gives "Table".
std::string FirstScene(const Bundle& bundle) {
  const std::vector<std::string> paths = bundle.ScenePaths();
  if (paths.empty()) Fail(bundle.Name(), "it holds no scene");
  return std::filesystem::path(paths.front()).stem().string();
}

}  // namespace

std::string GameBundles::FileName(std::string_view bundle) {
  return Encrypt::EncryptName(std::string(KEY_NAME_PART_1).append(KEY_NAME_PART_2), bundle) + ".up";
}

GameBundles::Scenes GameBundles::Load(Assets& assets) {
  const std::filesystem::path menuFile = _CopyData(kMenuBundle);
  const std::filesystem::path playFile = _CopyData(kPlayBundle);
  const std::filesystem::path sharedFile = _CopyData(kSharedBundle);
  const Bundle& play = Open(assets, kPlayBundle, playFile);
  const Bundle& menu = Open(assets, kMenuBundle, menuFile);
  // This bundle gives no scene name, so the result is dropped. The two references above are used
  // after this load, so loading a bundle must not move the earlier ones.
  Open(assets, kSharedBundle, sharedFile);
  // Both fields are strings, so swapping them would compile and open the wrong scene.
  return {FirstScene(play), FirstScene(menu)};
}

// Returns the file to read. A phone first copies it out of the package, at every start, since an update may have
// changed it. The copy stays enciphered.
std::filesystem::path GameBundles::_CopyData(std::string_view bundle) {
  const std::string name = FileName(bundle);
  if (_platform == PlatformKind::Desktop) return _files.ApplicationFolder() / "StreamingAssets" / name;

  std::filesystem::path target = _files.DataFolder() / name;
  // The old copy goes first, so a failure below cannot leave an outdated file behind.
  if (_files.Exists(target)) _files.Remove(target);
  const std::optional<Bytes> packed =
      _platform == PlatformKind::Android
          ? _files.ReadPacked("jar:file://" + _files.ApplicationFolder().string() + "!/assets/" + name)
          : _files.Read(_files.StreamingFolder() / name);
  if (!packed) Fail(bundle, "it is not in the application package");
  if (!_files.Write(target, *packed)) Fail(bundle, "cannot write " + target.string());
  return target;
}

}  // namespace tolvaret
