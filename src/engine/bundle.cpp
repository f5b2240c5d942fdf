/*
 * Lets libzip read an archive through an ArchiveSource and hands out whole entries as bytes. The
 * constructor wraps a Reading in a zip source, opens the archive and notes the entry names; from
 * then on libzip calls Serve whenever it needs bytes, also during Read. All of this shares the one
 * position in Reading. The archive must be closed before Reading goes, which the order of the
 * fields in Bundle ensures.
 */
#include "engine/bundle.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace tolvaret {

// Lies on the heap, so the pointer that libzip holds stays valid when the Bundle is moved.
struct Bundle::Reading {
  std::unique_ptr<ArchiveSource> source;
  std::uint64_t position = 0;
  zip_error_t error{};

  /// How libzip asks for the archive's bytes.
  static zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command);
};

zip_int64_t Bundle::Reading::Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  Reading& reading = *static_cast<Reading*>(state);
  const std::uint64_t size = reading.source->Size();
  switch (command) {
    case ZIP_SOURCE_OPEN: reading.position = 0; return 0;
    case ZIP_SOURCE_READ: {
      // At position 90 of 100 a request for 32 gives 10, and at the end 0, which libzip takes as
      // the end. The inner min keeps the subtraction from wrapping when the position is past the
      // end.
      const std::uint64_t count = std::min<std::uint64_t>(length, size - std::min(reading.position, size));
      if (!reading.source->ReadAt(reading.position, {static_cast<std::uint8_t*>(data), count})) {
        // Kept in Reading because libzip fetches the reason later, with ZIP_SOURCE_ERROR.
        zip_error_set(&reading.error, ZIP_ER_READ, 0);
        return -1;
      }
      reading.position += count;
      return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_SEEK: {
      const zip_int64_t place = zip_source_seek_compute_offset(reading.position, size, data, length, &reading.error);
      if (place < 0) return -1;
      reading.position = place;
      return 0;
    }
    case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(reading.position);
    case ZIP_SOURCE_STAT: {
      auto* status = static_cast<zip_stat_t*>(data);
      zip_stat_init(status);
      status->size = size;
      status->valid |= ZIP_STAT_SIZE;
      return sizeof *status;
    }
    case ZIP_SOURCE_ERROR: return zip_error_to_data(&reading.error, data, length);
    case ZIP_SOURCE_CLOSE:
    // Nothing to free: the Bundle owns the Reading.
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                            ZIP_SOURCE_SUPPORTS, -1);
    default: zip_error_set(&reading.error, ZIP_ER_OPNOTSUPP, 0); return -1;
  }
}

Bundle::Bundle(std::string name, std::unique_ptr<ArchiveSource> archive)
    : _name(std::move(name)),
      _reading(std::make_unique<Reading>(Reading{.source = std::move(archive)})),
      _archive(nullptr, zip_discard) {
  // A source of no bytes is not offered to libzip and ends in the exception below.
  if (zip_source_t* source = _reading->source->Size() == 0
                                 ? nullptr
                                 : zip_source_function_create(Reading::Serve, _reading.get(), nullptr)) {
    _archive.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    // libzip takes over the source only when opening succeeds, so after a failure it is still ours
    // to free.
    if (!_archive) zip_source_free(source);
  }
  if (!_archive) throw std::runtime_error("The bundle \"" + _name + "\" is damaged or belongs to another build.");

  for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
    if (const char* entry = zip_get_name(_archive.get(), i, 0)) _entries.emplace_back(entry);
  }
}

// Defaulted here, where Reading is a complete type.
Bundle::Bundle(Bundle&&) noexcept = default;
Bundle::~Bundle() = default;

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
    // Receives the read past the end, which must return 0: 1 would mean an entry longer than its
    // stated size, and -1 an error such as a wrong checksum.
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
