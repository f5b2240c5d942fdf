/*
 * Maps a game's name to a picture file in the data folder and reads or writes it there, refusing
 * what is no plain file name.
 */
#include "core/promotion_cache.h"

#include <string>

namespace tolvaret {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view PROMOTE_SAVE_FOLDER = "promote-res";

}  // namespace

// The name comes from the network, so only a plain file name gets a path.
std::optional<std::filesystem::path> PromotionCache::_Path(std::string_view gameName) const {
  // The sv suffix keeps the NUL in the set; as a plain C string the set would end before it.
  if (gameName.empty() || gameName == ".." || gameName.find_first_of("/\\\0"sv) != gameName.npos) return std::nullopt;
  return _files.DataFolder() / PROMOTE_SAVE_FOLDER / (std::string(gameName) + ".png");
}

PictureRef PromotionCache::LoadImage(std::string_view gameName) const {
  const auto path = _Path(gameName);
  const std::optional<Bytes> file = path ? _files.Read(*path) : std::nullopt;
  return file ? _system.DecodePicture(*file) : nullptr;
}

bool PromotionCache::SaveImage(std::string_view gameName, const PictureRef& picture) {
  const auto path = _Path(gameName);
  // Stops at a null picture or a refused name before either is used.
  return picture && path && _files.Write(*path, picture->readFile());
}

}  // namespace tolvaret
