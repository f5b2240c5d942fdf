/*
 * Checks where the enciphered scene bundles are looked for on each platform and what happens when
 * one is unusable. Install places a shipped bundle at the spot for one platform, and Load then
 * runs GameBundles on it with a fresh Assets. Phones copy the bundles into the data folder before
 * use, whereas a desktop reads them in place.
 */
#include "core/game_bundles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/local_files.h"
#include "support/fake_device.h"
#include "support/temporary_folder.h"

namespace tolvaret {
namespace {

namespace fs = std::filesystem;

constexpr std::array kBundles{"mainmenu", "gameplay", "dupplicate"};

/// Real files in a temporary folder, and a package that is read by address.
struct InstalledFiles : FakeFiles {
  fs::path ApplicationFolder() const override { return root.Path() / "app"; }
  fs::path StreamingFolder() const override { return root.Path() / "streaming"; }
  fs::path DataFolder() const override { return disk.DataFolder(); }
  bool Exists(const fs::path& path) const override { return disk.Exists(path); }
  std::optional<Bytes> Read(const fs::path& path) const override { return disk.Read(path); }
  bool Write(const fs::path& path, std::span<const std::uint8_t> bytes) override { return disk.Write(path, bytes); }
  bool Remove(const fs::path& path) override { return disk.Remove(path); }
  // Only addresses that Install has registered exist; any other gives nullopt, like an entry
  // missing from the package.
  std::optional<Bytes> ReadPacked(const std::string& address) const override {
    return contents.contains(address) ? std::optional(contents.at(address)) : std::nullopt;
  }

  // Must stay above disk, whose initialiser uses root.Path(): members are initialised in the order
  // of their declaration.
  TemporaryFolder root;
  platform::LocalFiles disk{root.Path() / "data"};
};

class Bundles : public testing::Test {
 protected:
  Bytes Shipped(std::string_view bundle) {
    // Reads from the streaming folder of disk, not from the temporary one this fixture reports, so
    // the tests work on the real bundles. A missing bundle throws here.
    return files.Read(files.disk.StreamingFolder() / GameBundles::FileName(bundle)).value();
  }

  /// Puts a bundle where that platform looks for it, and nowhere else.
  void Install(PlatformKind platform, std::string_view bundle, const Bytes& bytes) {
    const std::string name = GameBundles::FileName(bundle);
    if (platform == PlatformKind::Android) {
      // The address has to equal the one GameBundles asks for letter by letter, because contents
      // is a plain map.
      files.contents["jar:file://" + files.ApplicationFolder().string() + "!/assets/" + name] = bytes;
    } else {
      files.Write(
          (platform == PlatformKind::IOS ? files.StreamingFolder() : files.ApplicationFolder() / "StreamingAssets") /
              name,
          bytes);
    }
  }

  GameBundles::Scenes Load(PlatformKind platform) {
    FakeTypesetter typesetter;
    Assets assets(typesetter);
    return GameBundles(files, platform).Load(assets);
  }

  InstalledFiles files;
};

TEST_F(Bundles, APhoneCopiesThemAnewAndStillEnciphered) {
  for (const PlatformKind phone : {PlatformKind::Android, PlatformKind::IOS}) {
    const fs::path copy = files.DataFolder() / GameBundles::FileName("gameplay");
    // A stale copy from an earlier run. With nothing installed for this phone, loading must throw
    // rather than make do with the copy.
    files.Write(copy, Bytes{1, 2, 3});
    EXPECT_THROW(Load(phone), std::runtime_error);
    for (const char* bundle : kBundles) Install(phone, bundle, Shipped(bundle));

    const GameBundles::Scenes scenes = Load(phone);
    EXPECT_EQ(scenes.play, "Play");
    EXPECT_EQ(scenes.menu, "Menu");
    // Equal to the shipped bytes, so the copy replaced the stale three bytes and was not
    // deciphered on the way.
    EXPECT_TRUE(files.Read(copy) == Shipped("gameplay"));
  }
}

TEST_F(Bundles, OneThatCannotBeUsedIsNamed) {
  constexpr PlatformKind kDesktop = PlatformKind::Desktop;
  const auto namesTheMenu = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"mainmenu\""));
  const auto load = [&] { Load(kDesktop); };
  // The other two are in order from the start, so each failure below can only come from the menu
  // bundle.
  Install(kDesktop, "gameplay", Shipped("gameplay"));
  Install(kDesktop, "dupplicate", Shipped("dupplicate"));
  EXPECT_THAT(load, namesTheMenu) << "missing";

  const Bytes whole = Shipped("mainmenu");
  Install(kDesktop, "mainmenu", Bytes(whole.begin(), whole.end() - 100));
  EXPECT_THAT(load, namesTheMenu) << "cut short";

  Bytes otherKey = whole;
  // Flips one bit in every byte: the length stays right, but deciphering gives wrong contents
  // throughout.
  for (std::uint8_t& byte : otherKey) byte ^= 1;
  Install(kDesktop, "mainmenu", otherKey);
  EXPECT_THAT(load, namesTheMenu) << "wrongly enciphered";

  // The whole file loads again, which shows that the failures came from the altered bytes and not
  // from the setup.
  Install(kDesktop, "mainmenu", whole);
  EXPECT_EQ(Load(kDesktop).menu, "Menu");
  EXPECT_FALSE(fs::exists(files.DataFolder())) << "a desktop copies nothing";
}

}  // namespace
}  // namespace tolvaret
