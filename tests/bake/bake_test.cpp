/*
 * Runs the baking steps on small source trees in a temporary directory and checks expanded
 * templates, bundle contents, picture formats, redraw counts and error messages. The tests write
 * sources first, then call Pictures for the expanded SVG text or Gather for whole bundles. Sources
 * and cache both lie below _root, so removing that directory after a test clears the state that
 * the next one could otherwise see.
 */
#include <gmock/gmock.h>
#include <webp/decode.h>

#include <array>
#include <nlohmann/json.hpp>

#include "bake/bundles.h"
#include "bake/raster_cache.h"

namespace tolvaret::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

std::string Svg(const std::string& body, const std::string& attributes = R"(width="4" height="2")") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + body + "</svg>";
}

class Bake : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(_root); }

  void Write(const std::string& path, const std::string& text) { WriteFile(_root / path, text); }
  std::vector<Picture> Pictures() { return FindPictures(_root / "art"); }
  Bundles Gather() { return GatherBundles({.assets = _root, .cache = _root / "cache"}); }

  // The process id keeps test processes that run side by side apart. Within one process the tests
  // share this path, one after another.
  const fs::path _root = testing::TempDir() + "tolvaret-bake-" + std::to_string(getpid());
};

TEST_F(Bake, MultipliesATemplateOut) {
  // The inner {{shape}} has to be filled in before the outer reference names a file. References
  // are relative to the file that holds them: dot.svg finds size.svg in parts without naming the
  // directory.
  Write("art/play/signs/face.svg", Svg("{{fill}} {{> parts/{{shape}}.svg}}"));
  Write("art/play/signs/parts/dot.svg", "dot {{> size.svg}}");
  Write("art/play/signs/parts/bar.svg", "bar");
  Write("art/play/signs/parts/size.svg", "{{size}}");
  Write("art/play/signs/parts/shapes.json", R"({"dot": {"shape": "dot"}, "": {"shape": "bar"}})");
  // The two entries of $each are multiplied, 2 by 2, into four names with the prefix; "odd" stands
  // outside and gets none. The empty key in shapes.json adds no suffix, hence "x-red" beside
  // "x-red-dot". A value may itself hold a placeholder: the size of "odd" becomes grey.
  Write("art/play/signs/face.variants.json", R"({
    "$defaults": {"size": 3, "fill": "grey"}, "$prefix": "x-", "odd": {"shape": "dot", "size": "{{fill}}"},
    "$each": [{"red": {"fill": "red"}, "big": {"size": 9}}, "parts/shapes.json"]})");

  std::map<std::string, std::string> made;
  for (const Picture& picture : Pictures()) made[picture.name] = picture.svg;
  EXPECT_EQ(made, (decltype(made){{"signs/odd", Svg("grey dot grey")},
                                  {"signs/x-red-dot", Svg("red dot 3")},
                                  {"signs/x-red", Svg("red bar")},
                                  {"signs/x-big-dot", Svg("grey dot 9")},
                                  {"signs/x-big", Svg("grey bar")}}));
}

TEST_F(Bake, FilesEverySourceInItsBundle) {
  // stroke-width comes first, so a search for width that matched inside it would read 9 instead of
  // 40.
  Write("art/menu/ui/panel.svg", Svg("", R"(stroke-width="9" width="40" height="20" data-slice="1 2 3 4")"));
  Write("scenes/menu/Menu.scene.json", "{}");
  Write("scenes/menu/shop/row.json", R"({"z": 1, /* why */ "a": 2})");

  const Bundles bundles = Gather();
  const Archive& menu = bundles.at("menu");
  EXPECT_THAT(menu, ElementsAre(Key("layouts/shop/row.json"), Key("pictures.json"), Key("pictures/ui/panel.webp"),
                                Key("scenes/Menu.json")));
  // Compared as text, since parsing would hide what matters here: the keys keep their order while
  // the comment and the spaces go.
  EXPECT_EQ(menu.at("layouts/shop/row.json"), R"({"z":1,"a":2})");
  EXPECT_EQ(nlohmann::json::parse(menu.at("pictures.json")),
            R"({"ui/panel": {"file": "pictures/ui/panel.webp", "size": [40, 20], "slice": [1, 2, 3, 4]}})"_json);
  // A bundle without any pictures still gets an index, an empty one.
  EXPECT_EQ(bundles.at("play"), (Archive{{"pictures.json", "{}"}}));
}

TEST_F(Bake, KeepsColourInTranslucentAndClearPixels) {
  Write("art/play/half.svg", Svg(R"(<rect width="2" height="2" fill="#f00" opacity=".6"/>)"));
  const std::string webp = Gather().at("play").at("pictures/half.webp");

  // The 4 by 2 drawing comes out at one and a half times its size, whereas pictures.json keeps the
  // size written in the SVG.
  constexpr int kWidth = 6;
  constexpr int kHeight = 3;
  std::array<std::array<std::uint8_t, 4>, kWidth * kHeight> pixels{};
  ASSERT_TRUE(WebPDecodeRGBAInto(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(),
                                 reinterpret_cast<std::uint8_t*>(&pixels), sizeof pixels, kWidth * 4));
  // An opacity of .6 gives an alpha of 0.6 × 255 = 153. The last pixel lies outside the rectangle
  // and is fully clear, yet must still be red; premultiplied colour would have become black there.
  EXPECT_THAT(pixels.front(), ElementsAre(255, 0, 0, 153));
  EXPECT_THAT(pixels.back(), ElementsAre(255, 0, 0, 0));
}

TEST_F(Bake, ShipsALargeOpaquePictureAsJpegAndAnythingClearAsWebp) {
  const std::string size = R"(width="100" height="100")";
  Write("art/play/sky.svg", Svg(R"(<rect width="100" height="100" fill="#48c"/>)", size));
  // One unit short of the full height leaves a clear strip, which is enough to rule out JPEG. The
  // small picture is opaque but stays WebP because of its size.
  Write("art/play/cloud.svg", Svg(R"(<rect width="100" height="99" fill="#48c"/>)", size));
  Write("art/play/small.svg", Svg(R"(<rect width="4" height="2" fill="#48c"/>)"));

  const Archive play = Gather().at("play");
  EXPECT_THAT(play, ElementsAre(Key("pictures.json"), Key("pictures/cloud.webp"), Key("pictures/sky.jpg"),
                                Key("pictures/small.webp")));
  EXPECT_TRUE(play.at("pictures/sky.jpg").starts_with("\xFF\xD8"));
  EXPECT_EQ(nlohmann::json::parse(play.at("pictures.json"))["sky"]["file"], "pictures/sky.jpg");
}

TEST_F(Bake, RedrawsOnlyWhatChanged) {
  const RasterCache cache(_root / "cache");
  Write("art/play/plain.svg", Svg(""));
  Write("art/play/composed.svg", Svg("{{> parts/part.svg}}"));
  Write("art/play/parts/part.svg", "<g/>");
  EXPECT_EQ(cache.Update(Pictures()), 2);
  EXPECT_EQ(cache.Update(Pictures()), 0);

  Write("art/play/parts/part.svg", "<rect/>");
  // Only the shared part was edited, so the cache has to notice a change in the expanded text and
  // not just in composed.svg. Pictures is called anew each time because it reads the sources
  // again.
  EXPECT_EQ(cache.Update(Pictures()), 1);
  EXPECT_EQ(FilesBelow(_root / "cache", ".webp").size(), 2);

  // A picture that changes kind leaves no file of the old kind behind.
  Write("art/play/plain.svg", Svg(R"(<rect width="100" height="100"/>)", R"(width="100" height="100")"));
  EXPECT_EQ(cache.Update(Pictures()), 1);
  EXPECT_EQ(FilesBelow(_root / "cache", ".webp").size(), 1);
  EXPECT_EQ(FilesBelow(_root / "cache", ".jpg").size(), 1);
}

TEST_F(Bake, NamesTheFileAndTheFaultOfABadSource) {
  // Each row holds a path, its text and a piece of the expected message. In the overlap row the
  // first and third insets add up to 6, more than either side of the 4 by 2 picture.
  const std::array<std::string, 3> cases[] = {
      {"art/play/bad.svg", Svg("<g>"), "XML"},
      {"art/play/bad.svg", Svg("{{colour}}"), "no value for {{colour}}"},
      {"art/play/bad.svg", Svg("{{colour"), "never closed"},
      {"art/play/bad.svg", Svg("{{> gone.svg}}"), "gone.svg"},
      {"art/play/bad.svg", Svg("{{> bad.svg}}"), "refers to itself"},
      {"art/play/bad.svg", Svg("", R"(width="100%" height="2")"), "width"},
      {"art/play/bad.svg", Svg("", R"(width="4")"), "height"},
      {"art/play/bad.svg", Svg("", R"(width="9000" height="2")"), "too large"},
      {"art/play/bad.svg", Svg("", R"(width="4" height="2" data-slice="3 0 3 0")"), "overlap"},
      {"art/play/good.svg", Svg(""), "already taken"},
      {"art/attic/bad.svg", Svg(""), "not a bundle"},
      {"art/menu/good.variants.json", R"({"$every": []})", "$every"},
      {"scenes/play/bad.json", "{", "parse error"},
  };
  // Stays in place for all rows. The "already taken" row needs it: the same picture name in
  // another bundle is refused too.
  Write("art/menu/good.svg", Svg(""));
  for (const auto& [path, text, fault] : cases) {
    Write(path, text);
    EXPECT_THAT([&] { Gather(); }, testing::ThrowsMessage<FileError>(AllOf(HasSubstr(path), HasSubstr(fault))));
    // Otherwise the next row could fail because of this file and not its own.
    fs::remove(_root / path);
  }
}

}  // namespace
}  // namespace tolvaret::bake
