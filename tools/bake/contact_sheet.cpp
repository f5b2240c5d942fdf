/*
 * Lays pictures out in rows and returns the sheet as the bytes of a PNG. Arrange places every cell
 * before anything is drawn, because the canvas needs its final height when it is created. The
 * cells point into the caller's vector, which must stay unchanged until the last one is drawn.
 */
#include "bake/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/raster.h"

namespace tolvaret::bake {
namespace {

// In pixels.
constexpr double kGap = 10;
constexpr double kLabelSize = 11;
constexpr double kLabelHeight = 14;
// An estimate, multiplied by the bytes of a label, so that long names seldom run into the next
// cell.
constexpr double kLetterWidth = 6.5;

struct Cell {
  const Picture* picture;
  double x, y, scale;
};

struct Layout {
  std::vector<Cell> cells;
  double height = 0;
};

std::string LabelOf(const Picture& picture) { return fs::path(picture.name).filename().string(); }

Layout Arrange(const std::vector<Picture>& pictures, const SheetStyle& style) {
  Layout layout;
  double x = kGap;
  double y = kGap;
  for (const Picture& picture : pictures) {
    // Shrinks a picture that is too wide for the sheet: at width 1600, one of 3160 units gets
    // (1600 - 20) / 3160 = 0.5.
    const double scale = std::min(style.scale, (style.width - 2 * kGap) / picture.width);
    const double width = std::max(picture.width * scale, kLetterWidth * LabelOf(picture).size());
    // The first cell of a row stays where it is even if its label is too wide, as a new row would
    // give it no more room.
    if (x > kGap && x + width + kGap > style.width) {
      x = kGap;
      // The height already includes the tallest cell so far, its label and a gap: a first picture
      // 100 pixels high puts the next row at 10 + 100 + 14 + 10 = 134.
      y = layout.height;
    }
    layout.cells.push_back({&picture, x, y, scale});
    x += std::ceil(width) + kGap;
    layout.height = std::max(layout.height, y + std::ceil(picture.height * scale) + kLabelHeight + kGap);
  }
  return layout;
}

void PaintBackground(cairo_t* pen, const std::string& colour) {
  // Checked in full beforehand, since stoi would also take a sign or stop early at a bad digit.
  if (colour.size() != 7 || colour[0] != '#' || colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos) {
    throw std::invalid_argument("the background must be written #rrggbb");
  }
  const auto channel = [&](std::size_t at) { return std::stoi(colour.substr(at, 2), nullptr, 16) / 255.0; };
  cairo_set_source_rgb(pen, channel(1), channel(3), channel(5));
  cairo_paint(pen);
}

void DrawCell(cairo_t* pen, const Cell& cell) {
  const Picture& picture = *cell.picture;
  cairo_save(pen);
  cairo_translate(pen, cell.x, cell.y);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_move_to(pen, 0, picture.height * cell.scale + kLabelSize);
  cairo_show_text(pen, LabelOf(picture).c_str());
  // Showing text leaves a current point behind; the path is emptied so that the clip below
  // consists of the rectangle alone.
  cairo_new_path(pen);

  // Scaling only after the label keeps all labels the same size.
  cairo_scale(pen, cell.scale, cell.scale);
  cairo_rectangle(pen, 0, 0, picture.width, picture.height);
  cairo_clip(pen);
  Draw(picture, pen);
  cairo_restore(pen);
}

std::string EncodePng(const Canvas& canvas) {
  const auto append = [](void* text, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(canvas.surface.get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

}  // namespace

std::string ContactSheet(const std::vector<Picture>& pictures, const SheetStyle& style) {
  if (pictures.empty()) throw std::invalid_argument("no picture has such a name");
  const Layout layout = Arrange(pictures, style);
  const Canvas canvas(style.width, static_cast<int>(layout.height));
  PaintBackground(canvas.pen.get(), style.background);
  cairo_set_font_size(canvas.pen.get(), kLabelSize);
  for (const Cell& cell : layout.cells) DrawCell(canvas.pen.get(), cell);
  return EncodePng(canvas);
}

}  // namespace tolvaret::bake
