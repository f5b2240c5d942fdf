/*
 * Builds a zip file in memory: Zip opens an archive over a buffer source, AddEntry registers each
 * entry, closing writes them all, and ReadAll copies the result out. The map's sorted order and
 * the fixed entry date keep the bytes the same for the same entries.
 */
#include "bake/archive.h"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

#include "platform/owned.h"

namespace tolvaret::bake {
namespace {

// 1 January 1980, the first day that a zip file can name.
constexpr zip_uint16_t kEntryDate = 1 << 5 | 1;

void Require(bool succeeded, const std::string& step) {
  if (!succeeded) throw std::runtime_error("cannot " + step + " a zip archive");
}

void AddEntry(zip_t* zip, const std::string& path, const std::string& bytes) {
  // The final 0 leaves ownership with the caller, so the bytes must stay alive until zip_close has
  // read them.
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(zip, path.c_str(), source, ZIP_FL_ENC_UTF_8);
  // libzip takes over the source only if the call succeeds, so after a failure it must be freed
  // here.
  if (index < 0) zip_source_free(source);
  const bool is_compressed = path.ends_with(".webp") || path.ends_with(".jpg") || path.ends_with(".ogg");
  Require(index >= 0 && zip_set_file_compression(zip, index, is_compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
              zip_file_set_dostime(zip, index, 0, kEntryDate, 0) == 0,
          "add " + path + " to");
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t status;
  Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0, "read back");
  std::string bytes(status.size, '\0');
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  Require(read == std::ssize(bytes), "read back");
  return bytes;
}

}  // namespace

std::string Zip(const Archive& entries) {
  const platform::Owned<zip_source_t, zip_source_free> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
  platform::Owned<zip_t, zip_discard> zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
  Require(zip != nullptr, "start");
  zip_source_keep(buffer.get());  // The archive takes one reference with it.

  for (const auto& [path, bytes] : entries) AddEntry(zip.get(), path, bytes);
  zip_t* const finished = zip.release();
  const bool closed = zip_close(finished) == 0;
  // A failed zip_close leaves the archive allocated, and the owner has already released it.
  if (!closed) zip_discard(finished);
  Require(closed, "finish");
  return ReadAll(buffer.get());
}

}  // namespace tolvaret::bake
