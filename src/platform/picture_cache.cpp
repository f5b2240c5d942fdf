#include "platform/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/game_time.h"
#include "platform/picture_file.h"

namespace tolvaret::platform {
namespace {

/// Pixels of a level to one of the screen. Up to two, linear filtering still reads them all.
constexpr float kDensest = 2.05f;
constexpr int kMostHalvings = 5;

constexpr std::size_t kRoomyTextureBytes = 16 << 20;
constexpr std::int64_t kIdleFrames = 30 * kFramesPerSecond;
constexpr std::int64_t kIdleFramesWhenCrowded = kFramesPerSecond;
constexpr std::size_t kMostThreads = 6;

int HalvingsFor(Vec2 pixels, Vec2 screenSize) {
  // The less reduced axis decides, so a card that turns over stays sharp.
  const Vec2 density = pixels / screenSize;
  int halvings = 0;
  while (halvings < kMostHalvings && std::min(density.x, density.y) > kDensest * (1 << halvings)) ++halvings;
  return halvings;
}

std::runtime_error Damaged(const std::string& name) {
  return std::runtime_error("the picture " + name + " is damaged");
}

/// Shares the jobs out between this thread and a few more, and returns when all are done.
template <class Job>
void RunAll(std::vector<Job>& jobs) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].Run();
  };
  const std::size_t threads = std::min<std::size_t>({jobs.size(), std::thread::hardware_concurrency(), kMostThreads});
  std::vector<std::future<void>> others;
  for (std::size_t i = 1; i < threads; ++i) others.push_back(std::async(work));
  work();
  for (std::future<void>& other : others) other.get();
}

}  // namespace

void PictureCache::BeginFrame() {
  ++_frame;
  _jobs.clear();
  const std::int64_t limit = _TextureBytes() > kRoomyTextureBytes ? kIdleFramesWhenCrowded : kIdleFrames;
  for (auto& [picture, entry] : _entries) {
    std::erase_if(entry.levels, [&](const auto& numbered) {
      const Level& level = numbered.second;
      return !level.texture || _frame - level.lastDrawn > limit;
    });
  }
  std::erase_if(_entries, [](const auto& pictured) { return pictured.second.levels.empty(); });
}

const PictureCache::Level& PictureCache::Request(const PictureRef& picture, Vec2 screenSize) {
  Entry& entry = _EntryOf(picture);
  const int halvings = HalvingsFor(entry.pixels, screenSize);
  const auto [numbered, isNew] = entry.levels.try_emplace(halvings);
  Level& level = numbered->second;
  if (isNew) {
    level.extent = Vec2(entry.pixels) / static_cast<float>(1 << halvings);
    _jobs.push_back({&level, picture->name, picture->readFile(), halvings});
  }
  level.lastDrawn = _frame;
  return level;
}

void PictureCache::MakeRequested() {
  if (_jobs.empty()) return;
  std::vector<Job> jobs = std::exchange(_jobs, {});
  RunAll(jobs);
  for (Job& job : jobs) {
    const std::optional<Bitmap> bitmap = std::exchange(job.result, std::nullopt);
    if (!bitmap) throw Damaged(job.name);
    job.level->texture.emplace(_renderer, _blending, bitmap->Size() + 2).WriteFramed({0, 0}, *bitmap);
  }
}

void PictureCache::Clear() {
  _jobs.clear();
  _entries.clear();
}

void PictureCache::Job::Run() {
  result = DecodeForDrawing(file);
  if (!result) return;
  for (int i = 0; i < halvings; ++i) result = result->Halved();
  level->opaque = result->Opaque();
}

PictureCache::Entry& PictureCache::_EntryOf(const PictureRef& picture) {
  if (const auto known = _entries.find(picture); known != _entries.end()) return known->second;
  const std::optional<glm::ivec2> pixels = PictureSize(picture->readFile());
  if (!pixels) throw Damaged(picture->name);
  return _entries.emplace(picture, Entry{*pixels}).first->second;
}

std::size_t PictureCache::_TextureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [picture, entry] : _entries) {
    for (const auto& [halvings, level] : entry.levels)
      bytes += sizeof(Pixel) * static_cast<std::size_t>(level.extent.x * level.extent.y);
  }
  return bytes;
}

}  // namespace tolvaret::platform
