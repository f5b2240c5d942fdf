// The publisher's other games: those that the web service promotes, and the fixed list.
#include <atomic>
#include <map>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "engine/scene.h"
#include "game/menu_test.h"
#include "platform/picture_file.h"
#include "support/loopback_server.h"

namespace tolvaret {
namespace {

using httplib::Request;
using httplib::Response;
using testing::Contains;
using testing::ElementsAre;

// A step of this length moves the button on by one game: four steps from game 1 show 2, 3, 1 and
// 2.
constexpr double kSecondsPerGame = 4.8;

/// The service promotes the games 1, 2 and 3. Each has its number in its description and link, and as its picture's
/// width.
class PromotionTest : public MenuTest {
 protected:
  PromotionTest() {
    // Both paths get the same answer. The picture links read options.serviceUrl at the time of the
    // request, by when the constructor has filled it in.
    _server.Get("/(AppInfo|PromoteList)", [this](const Request&, Response& response) {
      nlohmann::json reply{{"Result", 1}, {"Code", 1}, {"Token", "T"}, {"GameName", "G"}, {"DevName", "D"}};
      for (const std::string number : {"1", "2", "3"}) {
        // The first access creates "Data" and "Items", and push_back turns the null into an array.
        reply["Data"]["Items"].push_back({{"GameName", "game" + number},
                                          {"LinkImage", options.serviceUrl + "/pictures/" + number},
                                          {"LinkAndroid", "https://example.org/" + number},
                                          {"Description", "About " + number}});
      }
      response.set_content(reply.dump(), "application/json");
    });
    _server.Get("/pictures/(\\d)", [this](const Request& request, Response& response) {
      const int number = std::stoi(request.matches[1]);
      // The width carries the game's number, so PictureIn can tell from the decoded picture alone
      // which game is showing.
      const Bytes png = platform::EncodePng(platform::Bitmap({number, 4}));
      // The two failures are kept apart: a refused picture has a good body under status 404, a
      // garbled one has status 200 and a body that is no picture.
      response.status = number == refused ? 404 : 200;
      response.set_content(number == garbled ? "no picture" : std::string(png.begin(), png.end()), "image/png");
    });
    options.serviceUrl = _server.Start();
  }

  int PictureIn(const std::string& holder) {
    return static_cast<int>(At(holder + "/picture")->image().GetPicture()->size.x);
  }

  /// The open popup shows that game's picture and description, and leads to its page.
  void ExpectPopupOf(int number) {
    EXPECT_EQ(PictureIn("promotion-popup"), number);
    EXPECT_THAT(Texts(), Contains("About " + std::to_string(number)));
    game().Tap("promotion.download");
    // The exchange empties the list, so a later call in the same test sees only the link of its
    // own tap.
    EXPECT_THAT(std::exchange(game().system().openedLinks, {}),
                ElementsAre("https://example.org/" + std::to_string(number)));
  }

  // Atomic because the server's handlers read them on other threads while the test sets them. The
  // 0 matches no game, so by default every picture loads.
  std::atomic<int> refused = 0, garbled = 0;  // the game whose picture fails in that way

 private:
  // Declared last and therefore destroyed first, while the members its handlers read still exist.
  LoopbackServer _server;
};

TEST_F(PromotionTest, TheButtonCyclesWhileThePopupKeepsItsGame) {
  OpenMenu();
  Choose("menu.promotion");
  // The popup opened on game 1 and must stay there through all four steps. Only when it is opened
  // anew does it take over the button's game, by then 2.
  for (const int next : {2, 3, 1, 2}) {
    game().StepSeconds(kSecondsPerGame);
    EXPECT_EQ(PictureIn("promotion-button"), next);
    ExpectPopupOf(1);
  }
  Choose("promotion.close");
  Choose("menu.promotion");
  ExpectPopupOf(2);
}

TEST_F(PromotionTest, TheBackKeyClosesThePopupRatherThanAskToQuit) {
  OpenMenu();
  Choose("menu.promotion");
  Back();
  EXPECT_FALSE(game().CanTap("promotion.close"));
  // That the button can be tapped again shows that no question about quitting covers the menu.
  EXPECT_TRUE(game().CanTap("menu.promotion"));
}

TEST_F(PromotionTest, AFailedDownloadLeavesTheGameBefore) {
  OpenMenu();
  // Set only after the menu has opened, so game 1 is already on the button. Neither of the others
  // can then deliver a picture to replace it.
  refused = 2;
  garbled = 3;
  for (int step = 0; step < 2; ++step) {
    game().StepSeconds(kSecondsPerGame);
    EXPECT_EQ(PictureIn("promotion-button"), 1);
    Choose("menu.promotion");
    ExpectPopupOf(1);
    Choose("promotion.close");
  }
}

TEST_F(PromotionTest, TheButtonNeedsAPictureAndTheNetwork) {
  refused = 1;
  OpenMenu();
  EXPECT_FALSE(game().CanTap("menu.promotion"));
  // The button appears with the first picture that loads, that of game 2, and no later than one
  // step after the failure.
  game().Until("menu.promotion", kSecondsPerGame);
  EXPECT_EQ(PictureIn("promotion-button"), 2);

  for (const bool online : {false, true}) {
    game().system().online = online;
    // One frame is enough both to hide the button and to bring it back, without another round of
    // downloads.
    game().Step();
    EXPECT_EQ(game().CanTap("menu.promotion"), online);
  }
}

using MoreGamesTest = MenuTest;

TEST_F(MoreGamesTest, SixGamesTakeTurnsInThreeSlotsEachWithItsOwnLink) {
  using namespace VeltoConfig::KEY_LINK;
  OpenMenu();
  ChooseFromDropDown("menu.more-games");
  // A reference, so it grows with each tap below.
  const std::vector<std::string>& opened = game().system().openedLinks;
  const std::vector<NodeRef> slots = At("more-games-popup")->FindAll("slot");
  const auto nameIn = [&](int slot) { return slots[slot]->Find("name")->text().Value(); };

  std::map<std::string, std::string> nameByLink;
  for (int round = 0; round < 60; ++round) {
    const int slot = round % 3;
    const std::string name = nameIn(slot);
    EXPECT_NE(name, nameIn((slot + 1) % 3));
    // The slot changes with round % 3 and the control with round % 2, so in any six rounds each
    // slot has both its icon and its download button tapped.
    game().Tap((round % 2 == 0 ? "more-games.icon." : "more-games.download.") + std::to_string(slot));
    ASSERT_EQ(opened.size(), round + 1);
    if (round < 3) {
      EXPECT_EQ(opened.back(), KEY_LINK_MORE_GAME[slot]);
    }
    // The name was read before the tap. If the slot changed during it, the link may belong to
    // either game, so the pair proves nothing and is left out.
    const bool changedUnderTheFinger = name != nameIn(slot);
    if (!changedUnderTheFinger) {
      // try_emplace keeps the first name seen for a link and hands it back, so a link that later
      // turns up under another name fails here.
      EXPECT_EQ(nameByLink.try_emplace(opened.back(), name).first->second, name);
    }
    Settle();
  }
  // Each link of the list must have come up at least once in the 60 rounds.
  EXPECT_EQ(nameByLink.size(), KEY_LINK_MORE_GAME.size());

  game().Tap("more-games.publisher");
  EXPECT_EQ(opened.back(), KEY_LINK_PUBLISHER_ANDROID);
  Back();
  EXPECT_TRUE(game().CanTap("mode.NORMAL"));
}

}  // namespace
}  // namespace tolvaret
