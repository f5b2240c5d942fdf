/*
 * Reads and writes JSON through Files, giving callers an object to work with even when nothing
 * could be read.
 */
#include "platform/json_file.h"

#include <nlohmann/json.hpp>

namespace tolvaret::platform {

nlohmann::json ReadJsonFile(const Files& files, const std::filesystem::path& path) {
  if (const std::optional<Bytes> bytes = files.Read(path)) {
    // With exceptions off, broken text parses to a discarded value, which is no object and so
    // counts as damaged.
    nlohmann::json json = nlohmann::json::parse(*bytes, nullptr, false);
    if (json.is_object()) return json;
    Log(path.string() + " is damaged");
  }
  return nlohmann::json::object();
}

bool WriteJsonFile(Files& files, const std::filesystem::path& path, const nlohmann::json& json) {
  const std::string text = json.dump(2) + '\n';
  if (files.Write(path, Bytes(text.begin(), text.end()))) return true;
  Log("cannot write " + path.string());
  return false;
}

}  // namespace tolvaret::platform
