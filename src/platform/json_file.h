// The small JSON files in which the local services keep their state.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "engine/device.h"

namespace tolvaret::platform {

/// An empty object when the file is missing, or is no JSON object; the latter is logged.
nlohmann::json ReadJsonFile(const Files& files, const std::filesystem::path& path);
/// A failure is logged, and leaves the old file.
bool WriteJsonFile(Files& files, const std::filesystem::path& path, const nlohmann::json& json);

}  // namespace tolvaret::platform
