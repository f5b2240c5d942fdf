// The downloaded promotion pictures, kept in the data folder between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/device.h"

namespace tolvaret {

class PromotionCache {
 public:
  explicit PromotionCache(const Device& device) : _files(device.files), _system(device.system) {}

  /// Null when there is no file for the game, or it is no picture.
  PictureRef LoadImage(std::string_view gameName) const;
  /// Whether the picture was written. A failure leaves no half-written file.
  bool SaveImage(std::string_view gameName, const PictureRef& picture);

 private:
  std::optional<std::filesystem::path> _Path(std::string_view gameName) const;

  Files& _files;
  const System& _system;
};

}  // namespace tolvaret
