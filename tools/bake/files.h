#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reading and writing for the asset build.
namespace tolvaret::bake {

namespace fs = std::filesystem;

// A fault that the author of `file` has to mend.
class FileError : public std::runtime_error {
 public:
  FileError(const fs::path& file, const std::string& what) : std::runtime_error(file.string() + ": " + what) {}
};

std::string ReadFile(const fs::path& file);

// Comments are allowed.
nlohmann::ordered_json ReadJson(const fs::path& file);

// All or nothing, so an interrupted build leaves no half file to be trusted by the next one.
void WriteFile(const fs::path& file, std::string_view bytes);

// Every file below `folder` with the extension, sorted; none when the folder is missing.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);

}  // namespace tolvaret::bake
