/*
 * Loads and saves pictures through the engine's device, which supplies both the file access and
 * the decoder.
 */
#include "core/file_utils.h"

#include <optional>

#include "engine/engine.h"

namespace tolvaret::FileUtils {

PictureRef LoadImage(const std::filesystem::path& file) {
  const Device& device = Engine::Instance().device();
  const std::optional<Bytes> bytes = device.files.Read(file);
  return bytes ? device.system.DecodePicture(*bytes) : nullptr;
}

bool SaveImage(const std::filesystem::path& file, const PictureRef& picture) {
  // The null test comes first, so a missing picture gives false and no file is touched.
  return picture && Engine::Instance().device().files.Write(file, picture->readFile());
}

}  // namespace tolvaret::FileUtils
