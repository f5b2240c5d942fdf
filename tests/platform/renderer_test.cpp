/*
 * Draws pictures and text through an SdlRenderer into a window, reads the pixels back and checks
 * how many are lit, dimmed or coloured. The fixture opens a first frame, Draw and DrawText add to
 * it, and Count ends it and captures the window. Several tests begin a new frame for the next
 * case, while others go on drawing after a count. The last test uses no fixture: it needs a
 * desktop window under its own X server and compares single pixels.
 */
#include <gtest/gtest.h>

#include "engine/bundle.h"
#include "platform/local_files.h"
#include "platform/picture_file.h"
#include "platform/sdl_renderer.h"
#include "platform/window.h"
#include "support/x_server.h"

namespace tolvaret::platform {
namespace {

constexpr Pixel kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255};

// Calls paint for x and y from 0 to side - 1, with row 0 first, and encodes the result as PNG
// once. The picture keeps just those bytes, and its reader hands out a copy at each call, so paint
// may refer to locals of the caller.
PictureRef MakePicture(int side, const std::function<Pixel(int x, int y)>& paint) {
  Bitmap bitmap({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.Row(y)[x] = paint(x, y);
  }
  return std::make_shared<Picture>(Picture{"test", Vec2(side), {}, [png = EncodePng(bitmap)] { return png; }});
}

class RendererTest : public testing::Test {
 protected:
  // The body runs after the members below are built, so window, fonts and renderer are ready here.
  // A missing loading.zip makes value() throw, which fails the test before it draws. The frame
  // begun here lets a test draw at once.
  RendererTest() {
    const LocalFiles files("");
    const Bundle bundle("loading", files.Read(files.StreamingFolder() / "loading.zip").value());
    fonts.LoadFont(Font::Body, bundle.Read("fonts/body.ttf"));
    renderer.BeginFrame(window.viewport());
  }

  // The area is in canvas units and the map moves its corners. The tests also pass a null picture
  // and expect plain white from it.
  void Draw(const PictureRef& picture, const Rect& area, const Affine& map = {}) {
    const Quad quad = Quad::Of(map, area);
    renderer.DrawQuads(picture, {&quad, 1}, kWhite, Blend::Normal);
  }

  /// How many pixels of that part of the canvas pass the test.
  int Count(const Rect& area, const std::function<bool(Pixel)>& test) {
    renderer.EndFrame();
    const Bitmap frame = window.Capture();
    int count = 0;
    for (int y = 0; y < frame.Size().y; ++y) {
      for (int x = 0; x < frame.Size().x; ++x) {
        if (area.Contains(window.viewport().ToCanvas(Vec2(x, y) + 0.5f)) && test(frame.Row(y)[x])) ++count;
      }
    }
    return count;
  }

  static bool Lit(Pixel pixel) { return pixel.r > 0; }
  // 254 still passes for full white, which leaves one step for rounding.
  static bool Dimmed(Pixel pixel) { return pixel.r < 254; }

  // The order of the members matters: the window is built on the display, and the renderer on the
  // window and the fonts. They go in the reverse order.
  Display display{Display::Kind::Offscreen};
  // One pixel to the unit, and wider than the widest canvas.
  const Rect screen{{-1000, -360}, {1000, 360}}, canvas{{-840, -360}, {840, 360}};
  Window window{display, {2000, 720}};
  FontLibrary fonts;
  SdlRenderer renderer{window.Renderer(), fonts};
};

TEST_F(RendererTest, ABackdropIsSolidUpToTheBlackBars) {
  const PictureRef white = MakePicture(8, [](int, int) { return kWhitePixel; });
  Draw(white, canvas);
  EXPECT_EQ(Count(canvas, Dimmed), 0);
  // This fills the window's 2000 columns, but the count expects 1680 lit ones: 160 on either side
  // have to stay black.
  Draw(white, screen);
  EXPECT_EQ(Count(screen, Lit), 1680 * 720);
}

TEST_F(RendererTest, AnOverhangingBackdropShowsTheRightPartAlsoAfterItMoves) {
  // Picture rows run downwards and canvas y upwards. Placed from -1000 to 1000, rows 700 to 999
  // cover y from 300 down to 0, and columns 1000 to 1099 cover x from 0 to 100.
  const PictureRef band = MakePicture(
      2000, [](int x, int y) { return x >= 1000 && x < 1100 && y >= 700 && y < 1000 ? kWhitePixel : kBlackPixel; });
  // The third round goes back to the first place, so anything left over from the second would
  // show.
  for (const Vec2 shift : {Vec2(0, 0), Vec2(-150, -200), Vec2(0, 0)}) {
    renderer.BeginFrame(window.viewport());
    // White lies beneath, so a part of the canvas that the band failed to cover would add to the
    // lit pixels.
    Draw(nullptr, canvas);
    Draw(band, {{-1000, -1000}, {1000, 1000}}, Affine::Translation(shift));
    // A small square drawn after the band, on its black part. It adds 100 lit pixels to the band's
    // 30000.
    Draw(nullptr, {{-800, 0}, {-790, 10}});
    EXPECT_EQ(Count({shift, shift + Vec2(100, 300)}, Dimmed), 0);
    EXPECT_EQ(Count(canvas, Lit), 100 * 300 + 10 * 10);
  }
}

TEST_F(RendererTest, ClearPixelsLeaveNoDarkFringe) {
  // One pixel in three is white and the others are clear. Turning and shrinking mix neighbours; if
  // the colour of a clear pixel got into the mix, it would darken the white canvas beneath.
  const PictureRef dots = MakePicture(64, [](int x, int y) { return (x + y) % 3 == 0 ? kWhitePixel : Pixel{}; });
  Draw(nullptr, canvas);
  Draw(dots, {{0, 0}, {300, 300}}, Affine::Rotation(20));
  Draw(dots, {{-20, -20}, {-9, -9}});
  EXPECT_EQ(Count(canvas, Dimmed), 0);
}

TEST_F(RendererTest, FineStripesTurnEvenlyGreyWhenDrawnSmall) {
  // Half of the 510 columns are white, so an even mix is 127.5. Drawn 200 wide, 2.55 columns fall
  // on one pixel, and picking single columns would give bands instead of grey.
  const PictureRef stripes = MakePicture(510, [](int x, int) { return x % 2 == 0 ? kWhitePixel : kBlackPixel; });
  for (const float side : {200.f, 97.f, 33.f}) {
    Draw(stripes, {{0, 0}, Vec2(side)});
    // The outer two units are left out, as the edges of the picture may mix with what lies around
    // it.
    EXPECT_EQ(Count({{2, 2}, Vec2(side - 2)}, [](Pixel pixel) { return std::abs(pixel.r - 128) > 3; }), 0) << side;
  }
}

TEST_F(RendererTest, ATurnedPictureHasSmoothEdges) {
  Draw(MakePicture(200, [](int, int) { return kWhitePixel; }), {{0, 0}, {200, 200}}, Affine::Rotation(10));
  // A jagged edge would have just full white and full black. The square's outline is 800 units
  // long, so more than 600 pixels in between show that smoothing runs along most of it.
  EXPECT_GT(Count(canvas, [](Pixel pixel) { return Lit(pixel) && Dimmed(pixel); }), 600);
}

TEST_F(RendererTest, TextFillsItsMeasuredBoxAtEverySize) {
  // Capitals without descenders, so the cap height bounds the line above and below.
  const std::string_view line = "HAVE TEA";
  for (const float size : {18.f, 41.f, 260.f}) {
    renderer.BeginFrame(window.viewport());
    renderer.DrawText(Font::Body, size, line, Affine::Translation({-700, 0}), kWhite);
    // The font library measures at size 1, so both values are multiplied by the size. The text
    // starts at x -700 and is centred on y 0.
    const Vec2 half = Vec2(fonts.Width(Font::Body, line), fonts.CapHeight(Font::Body)) * size / 2.f;
    const auto box = [&](float margin) {
      return Rect{Vec2(-700, -half.y) - margin, Vec2(-700 + 2 * half.x, half.y) + margin};
    };
    const int all = Count(canvas, Lit);
    EXPECT_EQ(Count(box(2), Lit), all) << size;
    // The box must not be too roomy either: drawn in by a tenth of the size, 26 units at 260, it
    // has to lose some lit pixels.
    EXPECT_LT(Count(box(-size / 10), Lit), all) << size;
  }
}

TEST_F(RendererTest, WidthsAreKernedAndAddUpAcrossSpaces) {
  const auto width = [&](std::string_view line) { return fonts.Width(Font::Body, line); };
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.02f);
  // The sum holds if there is no kerning across a space, whether the space is measured alone or at
  // the front of a word.
  EXPECT_NEAR(width("Y A. To"), width("Y") + width(" ") + width("A.") + width(" To"), 1e-4);
  EXPECT_NEAR(width("👨‍👩‍👧"), width("👨"), 0.05) << "a family is one emoji";
}

TEST_F(RendererTest, EveryCharacterOfANameShowsAsSomething) {
  const auto isColoured = [](Pixel pixel) { return pixel.r > pixel.b + 50; };
  // A Cyrillic letter, an emoji, a private-use character and a byte that is not valid UTF-8. The
  // last two must still leave a visible mark, and the emoji alone may have colour, as white text
  // has equal red and blue.
  const std::pair<std::string_view, bool> cases[] = {{"Ж", false}, {"😀", true}, {"\U0010FFFD", false}, {"\xff", false}};
  for (const auto& [text, coloured] : cases) {
    renderer.BeginFrame(window.viewport());
    renderer.DrawText(Font::Body, 30, text, {}, kWhite);
    EXPECT_GT(Count({{0, -20}, {40, 20}}, Lit), 100) << text;
    EXPECT_EQ(Count(canvas, isColoured) > 0, coloured) << text;
  }
}

TEST_F(RendererTest, TextSurvivesAFullAtlas) {
  const Rect place{{0, -20}, {200, 20}};
  renderer.DrawText(Font::Body, 30, "Sample", {}, kWhite);
  const int before = Count(place, Lit);

  renderer.BeginFrame(window.viewport());
  renderer.DrawText(Font::Body, 30, "Sample", {}, kWhite);
  // 94 characters in three sizes make 282 further glyphs, meant to overfill the atlas within one
  // frame. They are drawn at x -400, clear of the place that is counted.
  for (const float size : {60.f, 100.f, 150.f}) {
    for (char c = '!'; c <= '~'; ++c)
      renderer.DrawText(Font::Body, size, {&c, 1}, Affine::Translation({-400, 0}), kWhite);
  }
  EXPECT_EQ(Count(place, Lit), before) << "drawn before the atlas started afresh";
  renderer.BeginFrame(window.viewport());
  renderer.DrawText(Font::Body, 30, "Sample", {}, kWhite);
  EXPECT_NEAR(Count(place, Lit), before, 5) << "drawn after";
}

// Under an X server without a graphics card, the window is drawn by Mesa's software driver, which gets a frame in
// parts.
TEST(WindowRendererTest, AFrameDrawnInPartsKeepsEveryPictureInItsPlace) {
  constexpr int kPictures = 140;
  // Comes before the display, since its constructor sets the DISPLAY variable that the window
  // system reads, and so it also outlives the window.
  const XServer server;
  const Display display(Display::Kind::Desktop);
  Window window(display, {1280, 720});
  FontLibrary fonts;
  SdlRenderer renderer(window.Renderer(), fonts);
  // With a driver that takes the frame whole, the test would pass without testing anything.
  ASSERT_TRUE(renderer.DrawsInParts());

  // Each picture is a texture of its own, and covers the right half of the one before.
  const auto colourOf = [](int i) {
    return Pixel{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 90, 255};
  };
  std::vector<PictureRef> pictures;
  for (int i = 0; i < kPictures; ++i) pictures.push_back(MakePicture(4, [&](int, int) { return colourOf(i); }));
  const auto leftOf = [](int i) { return -560.f + 8.f * static_cast<float>(i); };
  renderer.BeginFrame(window.viewport());
  for (int i = 0; i < kPictures; ++i) {
    const Quad quad = Quad::Of({}, {{leftOf(i), -20}, {leftOf(i) + 16, 20}});
    renderer.DrawQuads(pictures[i], {&quad, 1}, kWhite, Blend::Normal);
  }
  renderer.EndFrame();

  const Bitmap frame = window.Capture();
  for (int i = 0; i < kPictures; ++i) {
    // Picture 0 spans x -560 to -544 and the next starts at -552, so x -556 is in the middle of
    // the strip that stays visible.
    const glm::ivec2 pixel = window.viewport().ToPixel({leftOf(i) + 4, 0});
    const Pixel shown = frame.Row(pixel.y)[pixel.x], wanted = colourOf(i);
    EXPECT_TRUE(shown.r == wanted.r && shown.g == wanted.g && shown.b == wanted.b) << i;
  }
}

}  // namespace
}  // namespace tolvaret::platform
