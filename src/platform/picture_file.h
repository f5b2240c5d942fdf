// Picture files: our own, and those that may come from anywhere.
#pragma once

#include <optional>
#include <span>

#include "engine/picture.h"
#include "platform/bitmap.h"

namespace tolvaret::platform {

inline constexpr int kLargestPictureSide = 4096;

bool IsPng(std::span<const std::uint8_t> file);
/// A picture of the bundles, in any format. Throws when it is damaged.
Bitmap DecodeOwnPicture(const Picture& picture);
/// Empty for anything but a whole PNG or JPEG within the limit, which is checked before any pixel is decoded.
std::optional<Bitmap> DecodeForeignPicture(std::span<const std::uint8_t> file);
Bytes EncodePng(const Bitmap& bitmap);

}  // namespace tolvaret::platform
