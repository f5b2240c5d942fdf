/*
 * Brings the cache folder in line with a list of pictures, then finds the file of each. Update
 * strikes off what is already there, deletes what matches nothing and draws the rest; FileOf only
 * looks at the disk, so it has to come after. The extension is settled only by drawing, so files
 * are matched by their path without it.
 */
#include "bake/raster_cache.h"

#include <md5.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "bake/raster.h"

namespace tolvaret::bake {
namespace {

// Part of every hash: raise it when the same source is to give other pixels.
constexpr std::string_view kRasterVersion = "2";

// Calls job(0) to job(count - 1) on all cores; the exception of a job reaches the caller.
void InParallel(std::size_t count, const auto& job) {
  // The shared counter hands each index to one worker. It is declared before the futures because
  // their destructors wait for the workers, which still use it if an exception leaves early.
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when the number is unknown.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

std::size_t RasterCache::Update(const std::vector<Picture>& pictures) const {
  std::map<fs::path, const Picture*> wanted;
  // Pictures with the same source text share one entry, so no two jobs write the same file.
  for (const Picture& picture : pictures) wanted.emplace(_StemOf(picture), &picture);
  for (const std::string_view extension : kRasterExtensions) {
    for (const fs::path& file : FilesBelow(_folder, extension)) {
      // A successful erase means the picture is already drawn. A second file with the same stem
      // finds its entry gone and is removed.
      if (wanted.erase(fs::path(file).replace_extension()) == 0) fs::remove(file);
    }
  }

  const std::vector<std::pair<fs::path, const Picture*>> missing(wanted.begin(), wanted.end());
  fs::create_directories(_folder);
  InParallel(missing.size(), [&](std::size_t i) {
    const auto& [stem, picture] = missing[i];
    const Raster raster = Rasterise(*picture);
    WriteFile(fs::path(stem).replace_extension(raster.extension), raster.file);
  });
  return missing.size();
}

fs::path RasterCache::FileOf(const Picture& picture) const {
  const fs::path stem = _StemOf(picture);
  for (const std::string_view extension : kRasterExtensions) {
    fs::path file = fs::path(stem).replace_extension(extension);
    if (fs::exists(file)) return file;
  }
  throw picture.Error("has not been drawn");
}

fs::path RasterCache::_StemOf(const Picture& picture) const {
  // Size, scale and slice are read from the SVG text, so a change to them changes the hash too.
  const std::string content = std::string(kRasterVersion) + picture.svg;
  std::array<char, MD5_DIGEST_STRING_LENGTH> hash{};
  MD5Data(reinterpret_cast<const std::uint8_t*>(content.data()), content.size(), hash.data());
  return _folder / hash.data();
}

}  // namespace tolvaret::bake
