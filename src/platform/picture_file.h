// Picture files: our own, and those that may come from anywhere.
#pragma once

#include <optional>
#include <span>

#include "engine/picture.h"
#include "platform/bitmap.h"

namespace tolvaret::platform {

inline constexpr int kLargestPictureSide = 4096;

bool IsPng(std::span<const std::uint8_t> file);
/// The size in pixels, from the header of a WebP, PNG or JPEG; empty when that is damaged.
std::optional<glm::ivec2> PictureSize(std::span<const std::uint8_t> file);
/// The premultiplied pixels of a Picture's file; empty when it is damaged. Several threads may decode at once.
std::optional<Bitmap> DecodeForDrawing(std::span<const std::uint8_t> file);
/// The same for a box within the picture, whose corner lies at even numbers.
std::optional<Bitmap> DecodeForDrawing(std::span<const std::uint8_t> file, const SDL_Rect& box);
/// Empty for anything but a whole PNG or JPEG within the limit, which is checked before any pixel is decoded.
std::optional<Bitmap> DecodeForeignPicture(std::span<const std::uint8_t> file);
Bytes EncodePng(const Bitmap& bitmap);

}  // namespace tolvaret::platform
