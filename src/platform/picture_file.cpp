#include "platform/picture_file.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace tolvaret::platform {
namespace {

using File = std::span<const std::uint8_t>;

// The signature, then the length and the name of the header chunk, which always comes first.
constexpr std::array<std::uint8_t, 16> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
constexpr std::array<std::uint8_t, 2> kJpegStart = {0xFF, 0xD8};

bool StartsWith(File file, File start) {
  return file.size() >= start.size() && std::ranges::equal(file.first(start.size()), start);
}

std::uint32_t BigEndian(File file, std::size_t at, std::size_t bytes) {
  std::uint32_t number = 0;
  for (const std::uint8_t byte : file.subspan(at, bytes)) number = number << 8 | byte;
  return number;
}

std::optional<glm::uvec2> PngSize(File file) {
  constexpr std::size_t kWidthAt = kPngStart.size(), kHeightAt = kWidthAt + 4;
  if (file.size() < kHeightAt + 4) return std::nullopt;
  return glm::uvec2(BigEndian(file, kWidthAt, 4), BigEndian(file, kHeightAt, 4));
}

/// A JPEG is a series of segments, each 0xFF, a marker and a length. That of the frame holds the size.
std::optional<glm::uvec2> JpegSize(File file) {
  constexpr std::uint8_t kLead = 0xFF, kFirstFrame = 0xC0, kLastFrame = 0xC2;  // baseline to progressive
  constexpr std::uint8_t kHuffmanTable = 0xC4, kFirstOtherTable = 0xDB;
  constexpr std::size_t kLengthAt = 2, kHeightAt = 5, kWidthAt = 7;
  for (std::size_t at = kJpegStart.size(); at + kWidthAt + 2 <= file.size() && file[at] == kLead;) {
    const std::uint8_t marker = file[at + 1];
    if (marker >= kFirstFrame && marker <= kLastFrame) {
      return glm::uvec2(BigEndian(file, at + kWidthAt, 2), BigEndian(file, at + kHeightAt, 2));
    }
    // Skipping anything else might pass over a frame that the decoder does see.
    if (marker != kHuffmanTable && marker < kFirstOtherTable) break;
    at += marker == kLead ? 1 : kLengthAt + BigEndian(file, at + kLengthAt, 2);
  }
  return std::nullopt;
}

std::optional<glm::ivec2> ForeignSize(File file) {
  const auto size = IsPng(file) ? PngSize(file) : StartsWith(file, kJpegStart) ? JpegSize(file) : std::nullopt;
  if (!size || std::max(size->x, size->y) > kLargestPictureSide) return std::nullopt;
  return *size;
}

std::optional<glm::ivec2> WebpSize(File file) {
  glm::ivec2 size{};
  if (WebPGetInfo(file.data(), file.size(), &size.x, &size.y) == 0) return std::nullopt;
  return size;
}

/// Through SDL_image a backdrop would be decoded, converted and premultiplied in three passes and two copies.
std::optional<Bitmap> DecodeWebp(File file, const SDL_Rect& box) {
  Bitmap bitmap({box.w, box.h});
  const SDL_Surface& surface = *bitmap.Surface();
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0) return std::nullopt;
  config.options.use_threads = 1;  // libwebp does so for large pictures only
  config.options.use_cropping = 1;
  config.options.crop_left = box.x;
  config.options.crop_top = box.y;
  config.options.crop_width = box.w;
  config.options.crop_height = box.h;
  config.output.colorspace = MODE_rgbA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {static_cast<std::uint8_t*>(surface.pixels), surface.pitch,
                          static_cast<std::size_t>(surface.pitch) * surface.h};
  if (WebPDecode(file.data(), file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  return bitmap;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf failed;
};

/// libjpeg would end the program on an error, and only warn of damaged data and go on with grey blocks.
[[noreturn]] void FailJpeg(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->failed, 1);
}

void WarnJpeg(j_common_ptr decoder, int level) {
  if (level < 0) FailJpeg(decoder);
}

/// Decodes only the rows of the box, and of those only the blocks that reach into it. A JPEG is opaque, so its pixels
/// are premultiplied as they stand. `bitmap` is the box's size. Nothing here may need a destructor, since an error
/// jumps back over it.
bool DecodeJpegInto(File file, const SDL_Rect& box, Bitmap& bitmap) {
  JpegErrors errors{};
  jpeg_decompress_struct decoder{};
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = FailJpeg;
  errors.manager.emit_message = WarnJpeg;
  if (setjmp(errors.failed) != 0) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&decoder, TRUE);
  if (box.x < 0 || box.y < 0 || box.w <= 0 || box.h <= 0 || box.x + box.w > static_cast<int>(decoder.image_width) ||
      box.y + box.h > static_cast<int>(decoder.image_height)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  // The crop starts at the edge of a block, which may lie left of the box.
  JDIMENSION left = box.x, width = box.w;
  jpeg_crop_scanline(&decoder, &left, &width);
  jpeg_skip_scanlines(&decoder, box.y);
  JSAMPARRAY const row =
      (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE, width * sizeof(Pixel), 1);
  for (int y = 0; y < box.h; ++y) {
    jpeg_read_scanlines(&decoder, row, 1);
    std::memcpy(bitmap.Row(y).data(), row[0] + (box.x - left) * sizeof(Pixel), box.w * sizeof(Pixel));
  }
  jpeg_destroy_decompress(&decoder);  // without reading the rows below the box
  return true;
}

std::optional<Bitmap> DecodeJpeg(File file, const SDL_Rect& box) {
  Bitmap bitmap({box.w, box.h});
  if (!DecodeJpegInto(file, box, bitmap)) return std::nullopt;
  return bitmap;
}

std::size_t Append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  Bytes& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

}  // namespace

bool IsPng(File file) { return StartsWith(file, kPngStart); }

std::optional<glm::ivec2> PictureSize(File file) {
  const std::optional<glm::ivec2> size = WebpSize(file);
  return size ? size : ForeignSize(file);
}

std::optional<Bitmap> DecodeForDrawing(File file, const SDL_Rect& box) {
  if (WebpSize(file)) return DecodeWebp(file, box);
  if (StartsWith(file, kJpegStart)) return DecodeJpeg(file, box);
  const std::optional<Bitmap> whole = DecodeForeignPicture(file);
  if (!whole || box.x + box.w > whole->Size().x || box.y + box.h > whole->Size().y) return std::nullopt;
  Bitmap bitmap = whole->Cropped(box);
  bitmap.Premultiply();
  return bitmap;
}

std::optional<Bitmap> DecodeForDrawing(File file) {
  const std::optional<glm::ivec2> size = PictureSize(file);
  return size ? DecodeForDrawing(file, {0, 0, size->x, size->y}) : std::nullopt;
}

std::optional<Bitmap> DecodeForeignPicture(File file) {
  const std::optional<glm::ivec2> size = ForeignSize(file);
  if (!size) return std::nullopt;
  if (!IsPng(file)) return DecodeJpeg(file, {0, 0, size->x, size->y});
  // SDL_image starts its decoders at their first use, which is not safe from two threads at once.
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  SDL_Surface* surface = IMG_LoadPNG_RW(stream.get());
  if (!surface) return std::nullopt;
  return Bitmap(surface);
}

Bytes EncodePng(const Bitmap& bitmap) {
  Bytes png;
  SDL_RWops stream{.write = Append};
  stream.hidden.unknown.data1 = &png;
  if (IMG_SavePNG_RW(bitmap.Surface(), &stream, 0) != 0) throw std::runtime_error(IMG_GetError());
  return png;
}

}  // namespace tolvaret::platform
