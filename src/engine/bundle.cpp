#include "engine/bundle.h"

#include <zip.h>

#include <stdexcept>

namespace tolvaret {

Bundle::Bundle(std::string name, Bytes archive)
    : _name(std::move(name)), _bytes(std::move(archive)), _archive(nullptr, zip_discard) {
  if (zip_source_t* source =
          _bytes.empty() ? nullptr : zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr)) {
    _archive.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    if (!_archive) zip_source_free(source);
  }
  if (!_archive) throw std::runtime_error("The bundle \"" + _name + "\" is damaged or belongs to another build.");

  for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
    if (const char* entry = zip_get_name(_archive.get(), i, 0)) _entries.emplace_back(entry);
  }
}

std::vector<std::string> Bundle::ScenePaths() const {
  std::vector<std::string> paths;
  for (const std::string& entry : _entries) {
    if (entry.starts_with("scenes/") && entry.ends_with(".json")) paths.push_back(entry);
  }
  return paths;
}

Bytes Bundle::Read(const std::string& entry) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(_archive.get(), entry.c_str(), 0), zip_fclose);
  zip_stat_t status;
  if (file && zip_stat(_archive.get(), entry.c_str(), 0, &status) == 0) {
    Bytes bytes(status.size);
    std::uint8_t beyond = 0;
    // The checksum is only tested by a read past the end.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
        zip_fread(file.get(), &beyond, 1) == 0) {
      return bytes;
    }
  }
  throw std::runtime_error("The bundle \"" + _name + "\" is damaged: " + entry + " cannot be read.");
}

}  // namespace tolvaret
