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
  Bytes Jpeg(glm::ivec2 size) {
    const std::filesystem::path file = folder.Path() / "picture.jpg";
    IMG_SaveJPG(Bitmap(size).Surface(), file.c_str(), 90);
    return files.Read(file).value();
  }

  TemporaryFolder folder;
  LocalFiles files{folder.Path()};
  DesktopSystem system{"id"};
};

TEST_F(SystemTest, OnlyWebAndStoreLinksAreSafe) {
  for (const char* url :
       {"https://example.org/a?b=1&c=2", "HTTP://example.org", "market://details?id=a", "itms-apps://a/b"}) {
    EXPECT_TRUE(IsSafeLink(url)) << url;
  }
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
    EXPECT_TRUE(IsPng(picture->readFile()));
    for (std::size_t length = 0; length < 60; ++length) {
      EXPECT_FALSE(system.DecodePicture(Bytes(file.begin(), file.begin() + length))) << length;
    }
  }
  const std::string_view svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
  for (const Bytes& file : {EncodePng(Bitmap({3, 4097})), Jpeg({4097, 3}), Bytes(svg.begin(), svg.end())}) {
    EXPECT_FALSE(system.DecodePicture(file));
  }
}

TEST_F(SystemTest, TheDeviceIdentifierIsMadeOnce) {
  const std::string first = StoredDeviceId(files, 1);
  EXPECT_EQ(StoredDeviceId(files, 2), first);

  files.Write(folder.Path() / "device-id", Bytes(first.size(), '&'));
  EXPECT_THAT(StoredDeviceId(files, 2), testing::AllOf(testing::Ne(first), testing::MatchesRegex("[0-9a-f]{32}")));
}

TEST_F(SystemTest, AWriteMakesItsFoldersOrFailsWithoutATrace) {
  const std::filesystem::path file = folder.Path() / "a" / "b" / "file";
  const Bytes bytes = {1, 0, 2};
  EXPECT_TRUE(files.Write(file, bytes));
  EXPECT_FALSE(files.Write(file.parent_path(), bytes));
  EXPECT_FALSE(files.Write(file / "below a file", bytes));

  EXPECT_EQ(files.Read(file), bytes);
  EXPECT_EQ(files.Read(file.parent_path()), std::nullopt);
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
  ASSERT_TRUE(opened->ReadAt(1, stretch));
  EXPECT_EQ(stretch, (Bytes{2, 3, 4}));
  EXPECT_FALSE(opened->ReadAt(6, stretch));

  EXPECT_EQ(files.Open(folder.Path() / "missing"), nullptr);
  EXPECT_EQ(files.Open(folder.Path()), nullptr);
}

}  // namespace
}  // namespace tolvaret::platform
