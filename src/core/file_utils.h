// Pictures as files of the device, such as the cached promotion pictures.
#pragma once

#include <filesystem>

#include "engine/picture.h"

namespace tolvaret::FileUtils {

/// Null when there is no such file, or it is no picture.
PictureRef LoadImage(const std::filesystem::path& file);
/// Whether the picture was written, as PNG. A failure leaves no half-written file.
bool SaveImage(const std::filesystem::path& file, const PictureRef& picture);

}  // namespace tolvaret::FileUtils
