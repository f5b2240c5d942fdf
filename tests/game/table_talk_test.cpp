// The chat, the rules guide and the leave popup.
#include "core/loading_page.h"
#include "game/match_test.h"
#include "table/chat_icon.h"
#include "table/chat_text.h"
#include "table/rules_texts.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::Not;

class TableTalk : public MatchTest {
 protected:
  void SetUp() override {
    Situation situation;
    situation.hands[Player] = {"red-5", "red-6", "red-7"};
    situation.hands[BotTwo] = {"blue-5", "blue-6", "blue-7"};
    Stage(situation);
  }

  // The flag is set before the scene loads, since the guide is shown as the table comes up.
  void ReloadWithGuide() {
    Data().SetGuideText(true);
    Reload();
  }
  void Reload() {
    Engine::Instance().LoadScene(VeltoLoadingPage::ScenePlay());
    game().Step();
  }
};

TEST_F(TableTalk, OnePickerIsOpenAtATimeAndAChoiceClosesIt) {
  Press("table.chat");
  game().Until("chat.0");
  // Opening the second picker closes the first, with no tap on it in between.
  Press("table.emoji");
  EXPECT_FALSE(game().CanTap("chat.0"));
  Press("emoji.3");
  EXPECT_FALSE(game().CanTap("emoji.3"));
  EXPECT_TRUE(At("emoji-spot0/face")->Visible());
  EXPECT_EQ(At("emoji-spot0/face")->image().GetPicture()->name, "emoji/thinking");

  Press("table.chat");
  Press("chat.7");
  game().StepSeconds(2);
  Press("table.chat");
  Press("chat.9");
  game().StepSeconds(2.8);  // the first line's time is up, the second's is not
  EXPECT_THAT(Texts(), Contains("COOL"));
  EXPECT_THAT(Texts(), Not(Contains("HAHA")));
  // That makes 3.1 seconds for the second line, so it goes by its own time. The end of the first
  // line, which fell in the wait before, must not have taken it away.
  game().StepSeconds(0.3);
  EXPECT_THAT(Texts(), Not(Contains("COOL")));
  EXPECT_FALSE(At("emoji-spot0/face")->Visible());
}

TEST_F(TableTalk, OnlyBotsAtTheTableSpeakOrPullFaces) {
  // Every seat is told to speak, the human's and the empty ones included. Only BotTwo has cards at
  // this table, so only its cloud and face may show.
  for (const Seat seat : kSeats) {
    SceneComponent<VeltoChatText>().ChatShowBot(seat, ChatLine::Hello);
    SceneComponent<VeltoChatIcon>().IconBotShow(seat, VeltoNameEmoji::Happy);
  }
  game().StepSeconds(1);
  for (const Seat seat : kSeats) {
    const std::string number = std::to_string(SeatIndex(seat));
    EXPECT_EQ(At("cloud-spot" + number + "/line")->Visible(), seat == BotTwo) << number;
    EXPECT_EQ(At("emoji-spot" + number + "/face")->Visible(), seat == BotTwo) << number;
  }
}

TEST_F(TableTalk, ADelayedLineShowsEvenIfTheOneBeforeRunsOutMeanwhile) {
  auto& chat = SceneComponent<VeltoChatText>();
  chat.ChatShowBot(BotTwo, ChatLine::Hello);
  game().StepSeconds(4.2);
  // The new line is due after 1 second, about 5.2 seconds after the first, whose time runs out in
  // between. Clearing the old line must not call off the one still waiting.
  chat.Start(chat.ChatShowBot(BotTwo, ChatLine::Yahoo, 1));
  game().StepSeconds(2);
  EXPECT_THAT(Texts(), Contains("YAHOO"));
}

TEST_F(TableTalk, TheGuideTypesTheRulesKeepsTheirEndInViewAndComesOnce) {
  ReloadWithGuide();
  game().StepSeconds(1);
  const NodeRef rules = At("guide/rules"), view = At("guide/rules-view");
  // The text grows by about a hundred characters a second, so the 15 seconds below are time enough
  // for the rest.
  EXPECT_EQ(rules->text().Value(), kClassicRules.substr(0, 101));

  game().StepSeconds(15);
  EXPECT_EQ(rules->text().Value(), kClassicRules);
  const Rect typed = rules->LocalTransform().Bounds(rules->text().Extent());
  // With y growing upwards, the start of the text has moved out over the top of the view while its
  // last line is still inside.
  EXPECT_GT(typed.max.y, view->LocalRect().max.y);
  EXPECT_GE(typed.min.y, view->LocalRect().min.y);
  game().Tap("guide.skip");
  EXPECT_FALSE(game().CanTap("guide.skip"));

  // A plain reload, which does not set the guide's flag again: having been shown once, the guide
  // has to stay away.
  Reload();
  EXPECT_FALSE(game().CanTap("guide.skip"));
}

TEST_F(TableTalk, LeavingKeepsTheMatch) {
  game().Back();
  game().Until("leave.no");
  EXPECT_THAT(Texts(), Contains("Let finish this game please!\n(game automatic save)"));
  game().Tap("leave.no");
  // The popup is reached first by the back key and then by the button on the table. Saying no
  // leaves the match in place, so the second way can be tried at once.
  Press("table.back");
  Press("leave.yes");
  UntilScene("menu");
  // The match still counts as being played, so it can be resumed from the menu.
  EXPECT_TRUE(Data().GetPlaying());
}

}  // namespace
}  // namespace tolvaret
