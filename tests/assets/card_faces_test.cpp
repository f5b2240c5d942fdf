/*
 * Checks which picture each card index gets in the four families, and that the pictures in the
 * bundle differ from each other. Faces builds the expected names in index order, and ExpectFaces
 * compares them with FacePicture and checks the pack's children at its upper end. The expected
 * decks are spelled out by hand, so a mistake in the card tables cannot repeat itself here.
 */
#include "core/card_faces.h"

#include <gmock/gmock.h>

#include <map>

#include "assets/shipped_bundle.h"
#include "cards/families.h"

namespace tolvaret {
namespace {

using Names = std::vector<std::string>;

const Names kLightColors = {"red", "yellow", "blue", "green"};
const Names kNumbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// A deck written out by hand, index after index, with no help from the card tables.
struct Faces {
  Faces& Wild(const std::string& name, int copies) {
    names.insert(names.end(), copies, "cards/" + name);
    return *this;
  }

  // Each run is some signs and the copies of each.
  Faces& Suits(const Names& colors, const std::vector<std::pair<Names, int>>& runs) {
    // The order is colour, run, sign, copy. Classic therefore begins red-0, red-0, red-1, red-1
    // and finishes red before it starts yellow.
    for (const std::string& color : colors) {
      const std::string stem = "cards/" + color + "-";
      for (const auto& [signs, copies] : runs) {
        for (const std::string& sign : signs) names.insert(names.end(), copies, stem + sign);
      }
    }
    return *this;
  }

  Names names;
};

template <CardFamily F>
void ExpectFaces(const Faces& expected, int children) {
  Names shown;
  for (int index = 0; index < kCardCount<F>; ++index) shown.push_back(FacePicture(Card<F>(index)));
  EXPECT_THAT(shown, testing::ElementsAreArray(expected.names));
  EXPECT_EQ(FacePack<F>::kChildren, children);
  EXPECT_EQ(FacePack<F>::ChildOf(Card<F>(kCardCount<F> - 1)), children - 1);
  // The index just past the deck must give the card back.
  EXPECT_EQ(FacePicture(Card<F>(kCardCount<F>)), kCardBackPicture);
}

// Ten numbers and three actions make 13 faces a colour, and 4 * 13 + 2 wilds = 54 children.
TEST(CardFaces, Classic) {
  ExpectFaces<Classic>(Faces()
                           .Suits(kLightColors, {{{"0"}, 2}, {kNumbers, 2}, {{"draw-two", "reverse", "skip"}, 2}})
                           .Wild("wild", 2)
                           .Wild("wild-draw-four", 2),
                       54);
}

// Each side has 4 * 13 + 2 = 54 names, 108 together, yet the pack has 112 children: the two counts
// need not agree.
TEST(CardFaces, Morva) {
  ExpectFaces<Morva>(Faces()
                         .Suits(kLightColors, {{kNumbers, 2}, {{"draw-one", "reverse", "skip", "flip"}, 2}})
                         .Wild("wild", 4)
                         .Wild("wild-draw-two", 4)
                         .Suits({"pink", "teal", "orange", "purple"},
                                {{kNumbers, 2}, {{"draw-five", "reverse", "skip-everyone", "flip"}, 2}})
                         .Wild("dark-wild", 4)
                         .Wild("dark-wild-draw-color", 4),
                     112);
}

// The single copies need a Suits call of their own, as they follow the last colour's pairs.
TEST(CardFaces, Gorrin) {
  ExpectFaces<Gorrin>(Faces()
                          .Suits(kLightColors, {{kNumbers, 2}, {{"reverse", "skip", "hit-two"}, 2}})
                          .Suits(kLightColors, {{{"discard-all", "trade-hands"}, 1}})
                          .Wild("wild", 4)
                          .Wild("wild-all-hit", 2)
                          .Wild("wild-hit-fire", 2),
                      59);
}

// Unlike in Gorrin, the single card comes at the end of each colour, and the colours run in a
// different order.
TEST(CardFaces, Tuvesh) {
  ExpectFaces<Tuvesh>(Faces()
                          .Suits({"blue", "green", "red", "yellow"},
                                 {{kNumbers, 2}, {{"draw-one", "reverse", "skip"}, 2}, {{"discard-color"}, 1}})
                          .Wild("wild", 4)
                          .Wild("wild-launcher", 6),
                      54);
}

TEST(CardFaces, EveryFaceShipsWithAPictureOfItsOwn) {
  const Bundle bundle = CommonBundle();
  std::map<Bytes, std::string> name_of;
  const auto expect_shipped = [&](const std::string& name) {
    // The map is keyed by the file's bytes. If two names have the same bytes, emplace keeps the
    // first, and the comparison fails on the second. The same name may come up again, so children
    // can share a picture.
    EXPECT_EQ(name_of.emplace(bundle.Read("pictures/" + name + ".webp"), name).first->second, name);
  };
  // Entered first, so that a face identical to the back fails too.
  expect_shipped(std::string(kCardBackPicture));
  ForEachFamily([&]<class F>(F) {
    for (int child = 0; child < FacePack<F>::kChildren; ++child) expect_shipped(FacePack<F>::Picture(child));
  });
}

}  // namespace
}  // namespace tolvaret
