/*
 * Finds the application's folder once, at construction, and gives access to files by path. A file
 * that is missing or cannot be used is answered with false, null or an empty optional, so callers
 * need not catch anything for it.
 */
#include "platform/local_files.h"

#include <SDL.h>

#include <fstream>
#include <stdexcept>

#include "platform/owned.h"

namespace tolvaret::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStreamingFolder = "StreamingAssets";

fs::path FindApplicationFolder() {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  // SDL's path ends in a separator, and parent_path takes off just that: "/opt/game/" becomes
  // "/opt/game".
  const fs::path beside = base ? fs::path(base.get()).parent_path() : fs::current_path();
  const fs::path installed = beside.parent_path() / "share" / "tolvaret";
  std::error_code ignored;
  // Assets beside the executable win over an installed copy. From /usr/bin without them, the
  // folder is /usr/share/tolvaret if that exists.
  const bool isInstalled = !fs::exists(beside / kStreamingFolder, ignored) && fs::exists(installed, ignored);
  return isInstalled ? installed : beside;
}

}  // namespace

LocalFiles::LocalFiles(fs::path dataFolder)
    : _applicationFolder(FindApplicationFolder()), _dataFolder(std::move(dataFolder)) {}

fs::path LocalFiles::StreamingFolder() const { return _applicationFolder / kStreamingFolder; }

bool LocalFiles::Exists(const fs::path& path) const {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<Bytes> LocalFiles::Read(const fs::path& path) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  Bytes bytes(size);
  std::ifstream file(path, std::ios::binary);
  // Reading fewer bytes than the size promised fails as a whole; an empty file gives empty bytes,
  // not nothing.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::unique_ptr<ArchiveSource> LocalFiles::Open(const fs::path& path) const {
  try {
    return std::make_unique<FileSource>(path);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

bool LocalFiles::Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  // An error here goes unchecked, since the draft then cannot be opened.
  fs::create_directories(path.parent_path(), error);

  // The draft lies in the same folder and replaces the target only when complete, so a failed
  // write leaves the old file whole.
  const fs::path draft = fs::path(path) += ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closing writes out what is still buffered, so a full disk shows in the check that follows.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  Remove(draft);
  return false;
}

bool LocalFiles::Remove(const fs::path& path) {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

}  // namespace tolvaret::platform
