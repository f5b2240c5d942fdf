/*
 * Checks the desktop's handling of links, pictures, the device identifier and files against real
 * files on disk. The fixture gives a test its own temporary folder, a LocalFiles that works there
 * and a DesktopSystem. Pictures are made in memory as PNG, or sent through the folder to become
 * JPEG, and then decoded whole, cut short or damaged. The file tests look at both the results and
 * what is left in the folder.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop_system.h"
#include "platform/local_files.h"
#include "platform/picture_file.h"
#include "support/temporary_folder.h"

namespace tolvaret::platform {
namespace {

class SystemTest : public testing::Test {
 protected:
  // SDL_image writes the JPEG to a file, which is read back whole. A second call overwrites the
  // file but leaves the bytes returned earlier alone.
  Bytes Jpeg(const Bitmap& bitmap) {
    const std::filesystem::path file = folder.Path() / "picture.jpg";
    IMG_SaveJPG(bitmap.Surface(), file.c_str(), 95);
    return files.Read(file).value();
  }
  Bytes Jpeg(glm::ivec2 size) { return Jpeg(Bitmap(size)); }

  // Declared first, because files takes its path; the folder is also removed last.
  TemporaryFolder folder;
  LocalFiles files{folder.Path()};
  DesktopSystem system{"id"};
};

TEST_F(SystemTest, OnlyWebAndStoreLinksAreSafe) {
  for (const char* url :
       {"https://example.org/a?b=1&c=2", "HTTP://example.org", "market://details?id=a", "itms-apps://a/b"}) {
    EXPECT_TRUE(IsSafeLink(url)) << url;
  }
  // Turned down are an empty link, a scheme with nothing after it, local paths, a command-line
  // option, a script, and white space in front of or inside a web link.
  for (const char* url : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                          " https://example.org", "https://example.org --incognito", "https://example.org\nrm"}) {
    EXPECT_FALSE(IsSafeLink(url)) << url;
  }
}

TEST_F(SystemTest, DecodesPngAndJpegUpToTheLimitAndNothingElse) {
  for (const Bytes& file : {EncodePng(Bitmap({4096, 3})), Jpeg({4096, 3})}) {
    const PictureRef picture = system.DecodePicture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, Vec2(4096, 3));
    // Holds for the JPEG too: the decoded picture hands out PNG whatever the file was.
    EXPECT_TRUE(IsPng(picture->readFile()));
    // No beginning of a file shorter than 60 bytes may pass for a picture, the empty one included.
    for (std::size_t length = 0; length < 60; ++length) {
      EXPECT_FALSE(system.DecodePicture(Bytes(file.begin(), file.begin() + length))) << length;
    }
  }
  const std::string_view svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
  // One row too many, one column too many, and a format that SDL_image itself may be able to read
  // but that is not wanted here.
  for (const Bytes& file : {EncodePng(Bitmap({3, 4097})), Jpeg({4097, 3}), Bytes(svg.begin(), svg.end())}) {
    EXPECT_FALSE(system.DecodePicture(file));
  }
}

TEST_F(SystemTest, AJpegDecodesOnlyItsBoxAndADamagedOneIsAnError) {
  // Tiles of 16 pixels, each of its own colour.
  constexpr int kTile = 16;
  const auto colourAt = [](int x, int y) {
    // Red steps by 60 for a column of tiles and green by 80 for a row. The sixth column would have
    // 300, which wraps to 44, but the box below ends at x 71, in the fifth column with 240.
    return Pixel{static_cast<std::uint8_t>(x / kTile * 60), static_cast<std::uint8_t>(y / kTile * 80), 200, 255};
  };
  Bitmap tiles({96, 64});
  for (int y = 0; y < tiles.Size().y; ++y) {
    for (int x = 0; x < tiles.Size().x; ++x) tiles.Row(y)[x] = colourAt(x, y);
  }
  const Bytes file = Jpeg(tiles);

  const SDL_Rect box{22, 10, 50, 40};  // its left side is inside a block of the file
  const std::optional<Bitmap> part = DecodeForDrawing(file, box);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->Size(), glm::ivec2(box.w, box.h));
  int wrong = 0;
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) {
      // Distance to the nearest edge of the tile, 0 on its outermost pixels. The box's first pixel
      // is x 22, y 10 of the picture: 6, 9, 10 and 5 give 5. JPEG lets colours run across such
      // edges, so pixels nearer than 3 are not judged.
      const int fromEdge = std::min(
          {(box.x + x) % kTile, kTile - 1 - (box.x + x) % kTile, (box.y + y) % kTile, kTile - 1 - (box.y + y) % kTile});
      const Pixel want = colourAt(box.x + x, box.y + y), got = part->Row(y)[x];
      const bool close = std::abs(got.r - want.r) <= 6 && std::abs(got.g - want.g) <= 6 && got.a == 255;
      if (fromEdge >= 3 && !close) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);

  // Two columns wider than the picture, which has 96.
  EXPECT_FALSE(DecodeForDrawing(file, {0, 0, 98, 64}));
  EXPECT_FALSE(DecodeForDrawing(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2))));
  Bytes scrambled = file;
  // The length stays the same and the header is meant to survive, so the damage has to be noticed
  // while decoding the content.
  for (std::size_t i = scrambled.size() / 3; i < scrambled.size() / 2; ++i) scrambled[i] ^= 0x5A;
  EXPECT_FALSE(DecodeForDrawing(scrambled));
}

TEST_F(SystemTest, TheDeviceIdentifierIsMadeOnce) {
  const std::string first = StoredDeviceId(files, 1);
  // The other number would matter to a new identifier; getting the same one shows that it was kept
  // in the files.
  EXPECT_EQ(StoredDeviceId(files, 2), first);

  // The right length but the wrong characters, so a check of the length alone would accept it.
  files.Write(folder.Path() / "device-id", Bytes(first.size(), '&'));
  EXPECT_THAT(StoredDeviceId(files, 2), testing::AllOf(testing::Ne(first), testing::MatchesRegex("[0-9a-f]{32}")));
}

TEST_F(SystemTest, AWriteMakesItsFoldersOrFailsWithoutATrace) {
  const std::filesystem::path file = folder.Path() / "a" / "b" / "file";
  const Bytes bytes = {1, 0, 2};
  EXPECT_TRUE(files.Write(file, bytes));
  // A folder cannot be overwritten by a file, nor can a file serve as the folder of another.
  EXPECT_FALSE(files.Write(file.parent_path(), bytes));
  EXPECT_FALSE(files.Write(file / "below a file", bytes));

  EXPECT_EQ(files.Read(file), bytes);
  EXPECT_EQ(files.Read(file.parent_path()), std::nullopt);
  // The three entries are a, a/b and a/b/file; a leftover from a failed write would be a fourth.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 3);
}

TEST_F(SystemTest, AnOpenedFileIsReadWhereAskedAndNothingElseOpens) {
  const std::filesystem::path file = folder.Path() / "file";
  ASSERT_TRUE(files.Write(file, Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  const std::unique_ptr<ArchiveSource> opened = files.Open(file);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Size(), 8U);

  Bytes stretch(3);
  ASSERT_TRUE(opened->ReadAt(5, stretch));
  EXPECT_EQ(stretch, (Bytes{6, 7, 8}));
  // Goes back to an earlier place, so a read must not depend on where the last one ended.
  ASSERT_TRUE(opened->ReadAt(1, stretch));
  EXPECT_EQ(stretch, (Bytes{2, 3, 4}));
  // Offset 6 plus 3 bytes is 9, one past the end. A stretch that does not fit is refused, not
  // shortened.
  EXPECT_FALSE(opened->ReadAt(6, stretch));

  EXPECT_EQ(files.Open(folder.Path() / "missing"), nullptr);
  EXPECT_EQ(files.Open(folder.Path()), nullptr);
}

}  // namespace
}  // namespace tolvaret::platform
