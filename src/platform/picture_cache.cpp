#include "platform/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <future>
#include <glm/common.hpp>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/picture_file.h"

namespace tolvaret::platform {
namespace {

/// Pixels of a level to one of the screen. Up to two, linear filtering still reads them all.
constexpr float kDensest = 2.05f;
constexpr int kMostHalvings = 5;

/// Textures that are not on the screen are kept while all together hold no more pixels than so many screens.
constexpr std::size_t kScreensOfRoom = 3;
constexpr std::size_t kMostThreads = 4;

int HalvingsFor(Vec2 pixels, Vec2 screenSize) {
  // The less reduced axis decides, so a card that turns over stays sharp.
  const Vec2 density = pixels / screenSize;
  int halvings = 0;
  while (halvings < kMostHalvings && std::min(density.x, density.y) > kDensest * (1 << halvings)) ++halvings;
  return halvings;
}

/// The pixels that a part of a picture is filtered from. The corner lies at even numbers, as the decoder needs it.
SDL_Rect BoxAround(const Rect& part, glm::ivec2 pixels) {
  constexpr int kMargin = 2;
  const glm::ivec2 topLeft = glm::floor(Vec2(part.min.x, 1 - part.max.y) * Vec2(pixels));
  const glm::ivec2 bottomRight = glm::ceil(Vec2(part.max.x, 1 - part.min.y) * Vec2(pixels));
  const glm::ivec2 min = glm::max(topLeft - kMargin, 0) / 2 * 2, max = glm::min(bottomRight + kMargin, pixels);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

/// With room for the frame. For a side that is a power of two, Mesa would stop the game to compile another shader.
glm::ivec2 TextureSizeFor(const Bitmap& bitmap) {
  const auto side = [](unsigned framed) { return std::has_single_bit(framed) ? framed + 1 : framed; };
  return {side(bitmap.Size().x + 2), side(bitmap.Size().y + 2)};
}

std::runtime_error Damaged(const std::string& name) {
  return std::runtime_error("the picture " + name + " is damaged");
}

/// Decodes on a few threads while this one does `meanwhile` and then finishes each job as soon as it has run, so that
/// few results wait at any one time. Each job in hand holds a picture's whole file decoded, and the decoder's own
/// buffers besides, so more threads would hold more memory for a frame that brings many pictures. Returns when all are
/// done.
template <class Job>
void RunAll(std::vector<Job>& jobs, const std::function<void()>& meanwhile, const std::function<void(Job&)>& finish) {
  std::mutex lock;
  std::condition_variable ran;
  std::vector<Job*> waiting;
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].Run();
      const std::scoped_lock added(lock);
      waiting.push_back(&jobs[i]);
      ran.notify_one();
    }
  };
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  std::vector<std::future<void>> others;  // joined before what they use is gone, should `finish` throw
  for (std::size_t i = 0; i < std::min(jobs.size(), threads); ++i)
    others.push_back(std::async(std::launch::async, work));
  if (meanwhile) meanwhile();

  for (std::size_t finished = 0; finished < jobs.size(); ++finished) {
    std::unique_lock taking(lock);
    ran.wait(taking, [&] { return !waiting.empty(); });
    Job* const job = waiting.back();
    waiting.pop_back();
    taking.unlock();
    finish(*job);
  }
  for (std::future<void>& other : others) other.get();
}

}  // namespace

Rect PictureCache::Level::TexelsOf(const Rect& part) const {
  const auto place = [&](float x, float y) {
    return (Vec2(x, 1 - y) * extent - Vec2(box.x, box.y) + 1.f) / Vec2(texture->Size());
  };
  return {place(part.min.x, part.max.y), place(part.max.x, part.min.y)};
}

std::size_t PictureCache::Level::Memory() const { return sizeof(Pixel) * box.w * box.h >> 2 * halvings; }

void PictureCache::BeginFrame(const Viewport& viewport) {
  ++_frame;
  _room = kScreensOfRoom * sizeof(Pixel) * viewport.pixels.x * viewport.pixels.y;
  // What a frame that failed has asked for was never made.
  if (!std::exchange(_jobs, {}).empty()) _Forget([](const Level& level) { return !level.texture; });
}

const PictureCache::Level& PictureCache::Request(const PictureRef& picture, Vec2 screenSize, const Rect& part) {
  Bytes file;  // read once, when this is the picture's first request
  Entry& entry = _EntryOf(picture, file);
  const int halvings = HalvingsFor(entry.pixels, screenSize);
  const SDL_Rect needed = BoxAround(part, entry.pixels);
  auto level = std::ranges::find_if(
      entry.levels, [&](const Level& made) { return made.halvings == halvings && Holds(made.box, needed); });
  if (level == entry.levels.end()) {
    // A picture that comes back for another part is on the move, or the window is: better all of it, once.
    const bool crop = halvings == 0 && entry.levels.empty();
    const SDL_Rect box = crop ? needed : SDL_Rect{0, 0, entry.pixels.x, entry.pixels.y};
    level = entry.levels.insert(level, {halvings, Vec2(entry.pixels) / static_cast<float>(1 << halvings), box});
    _jobs.push_back({&*level, picture->name, file.empty() ? picture->readFile() : std::move(file)});
  }
  level->lastDrawn = _frame;
  return *level;
}

void PictureCache::MakeRequested(const std::function<void()>& meanwhile) {
  if (_jobs.empty()) return;
  // The largest first, or it would still be decoding when all the others are done.
  std::ranges::sort(_jobs, std::greater(), [](const Job& job) { return job.level->Memory(); });
  RunAll<Job>(_jobs, meanwhile, [this](Job& job) {
    const std::optional<Bitmap> bitmap = std::exchange(job.result, std::nullopt);
    if (!bitmap) throw Damaged(job.name);
    job.level->texture.emplace(_renderer, _blending, TextureSizeFor(*bitmap)).WriteFramed({0, 0}, *bitmap);
    job.file = {};
  });
  _jobs.clear();
}

void PictureCache::Clear() {
  _jobs.clear();
  _entries.clear();
}

void PictureCache::Job::Run() {
  result = DecodeForDrawing(file, level->box);
  if (!result) return;
  for (int i = 0; i < level->halvings; ++i) result = result->Halved();
  level->opaque = result->Opaque();
}

PictureCache::Entry& PictureCache::_EntryOf(const PictureRef& picture, Bytes& file) {
  if (const auto known = _entries.find(picture); known != _entries.end()) return known->second;
  file = picture->readFile();
  const std::optional<glm::ivec2> pixels = PictureSize(file);
  if (!pixels) throw Damaged(picture->name);
  return _entries.emplace(picture, Entry{*pixels}).first->second;
}

std::size_t PictureCache::MakeRoom() {
  if (_jobs.empty()) return 0;
  std::map<std::int64_t, std::size_t, std::greater<>> memoryByFrame;
  for (const auto& [picture, entry] : _entries) {
    for (const Level& level : entry.levels) memoryByFrame[level.lastDrawn] += level.Memory();
  }
  std::int64_t oldestKept = _frame;
  std::size_t total = 0, kept = 0;
  for (const auto& [frame, memory] : memoryByFrame) {
    total += memory;
    if (total > _room && frame != _frame) continue;
    oldestKept = frame;
    kept = total;
  }
  _Forget([&](const Level& level) { return level.lastDrawn < oldestKept; });
  return total - kept;
}

void PictureCache::_Forget(const std::function<bool(const Level&)>& unwanted) {
  for (auto& [picture, entry] : _entries) entry.levels.remove_if(unwanted);
  std::erase_if(_entries, [](const auto& pictured) { return pictured.second.levels.empty(); });
}

}  // namespace tolvaret::platform
