// Kills at the awkward moments, and saved matches that cannot be right. The referee compares every resumed table with
// the one that was left.
#include <functional>

#include "core/color_type_manager.h"
#include "core/config.h"
#include "core/io_manager.h"
#include "game/match_test.h"
#include "match/dealcards.h"
#include "match/game_save.h"
#include "match/score.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using enum VeltoMorvaSide;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Resume = MatchTest;

// The hands are listed in the order of the seats: the human, BotOne, BotTwo, BotThree and BotFour.
// BotOne and BotThree hold nothing and so are absent, and the turn goes from the human to BotTwo
// and then BotFour. With two cards in the human's hand, seven cards are out, the top card
// included.
Situation Holding(CardNames hand, VeltoGameType mode = NORMAL) {
  return {.mode = mode, .hands = {std::move(hand), {}, {"green-7", "green-8"}, {}, {"green-5", "green-6"}}};
}

// Two players, with one card each. Playing teal-2 empties the human's hand and ends the match.
Situation DarkTable() {
  return {.mode = MORVA, .side = DarkSide, .top = "teal-1", .hands = {CardNames{"teal-2"}, {"pink-skip-everyone"}}};
}

TEST_F(Resume, APlayedCardStaysPlayedAndHasItsEffect) {
  Stage(Holding({"red-draw-two", "red-3"}));
  Play("red-draw-two");
  KillAndResume();
  const drive::TableView table = Advance();
  EXPECT_EQ(table.turn, BotFour);
  // Its two cards and the two of the penalty. A penalty that acted twice would make six.
  EXPECT_THAT(table.hands[BotTwo], SizeIs(4));
}

TEST_F(Resume, AnOpenChoiceIsOfferedAgain) {
  Stage(Holding({"wild", "red-3"}));
  Play("wild");
  KillAndResume();
  Press("colour.BLUE");
  // The second kill comes after the choice, to show that the answer is kept as well as the
  // question.
  KillAndResume();
  EXPECT_EQ(Advance().color, VeltoColorType::BLUE);

  Stage(Holding({"red-trade-hands", "red-3"}, GORRIN));
  Play("red-trade-hands");
  KillAndResume();
  // Seat 4 is BotFour, whose green-5 and green-6 the human then holds.
  Press("trade.4");
  KillAndResume();
  EXPECT_EQ(Advance().turn, BotTwo);
  EXPECT_THAT(Hand(Player), ElementsAre("green-5", "green-6"));

  Stage(Holding({"red-2", "red-3"}));
  Press("pile");
  KillAndResume();
  game().Until("pass");
  // The draw made before the kill still counts, so after the resume the human can pass but not
  // draw again.
  EXPECT_FALSE(game().CanTap("pile"));
}

TEST_F(Resume, ABotThatHadDrawnDoesNotDrawAgain) {
  Situation situation = Holding({"red-2", "red-3"});
  situation.turn = BotTwo;
  // None of these fits on red-1 by colour or number, and neither do the bot's green-7 and green-8.
  // The bot must draw, and cannot play what it draws.
  situation.pile = {"blue-2", "blue-3", "blue-4"};
  Stage(situation);
  // The draw has already happened when Stage returns, so the kill falls between it and the end of
  // the bot's move.
  ASSERT_EQ(HandSize(BotTwo), 3);
  KillAndResume();
  UntilPhase(TurnPhase::Moved);
  EXPECT_EQ(HandSize(BotTwo), 3);
}

TEST_F(Resume, AStoreWithoutTheTurnStageHandsTheTurnToTheSavedSeat) {
  Save(Holding({"red-2", "red-3"}));
  // Removes the key altogether, so that the resume has only the saved seat to go by.
  game().Set(keys::KEY_VELTO_TURN_STAGE[NORMAL], std::nullopt);
  KillAndResume();
  Play("red-2");
  EXPECT_EQ(Top(), "red-2");
}

TEST_F(Resume, OneCardDrawsNoPenalty) {
  Save(Holding({"red-2"}));
  Data().SetAlertInGame(true);
  KillAndResume();
  UntilPhase(TurnPhase::HumanTurn);
  EXPECT_EQ(HandSize(Player), 1);
}

// A match saved after the step onto a seat and before the top card acted on it, as older versions also left them.
TEST_F(Resume, AnEffectThatWasDueActsOnceOnTheSeatOnTurn) {
  struct Case {
    VeltoGameType mode;
    std::string top;
    Seat victim, next;
    int drawn;  // into the victim's hand, or the launcher at its risk
  };
  // Each victim starts with two cards. After red-draw-two it must have four and after
  // wild-draw-four six, while the skip leaves it at two. In TUVESH the card of the draw-one goes
  // to the launcher instead.
  for (const Case& c :
       {Case{NORMAL, "red-draw-two", Player, BotTwo, 2}, Case{NORMAL, "red-skip", BotTwo, BotFour, 0},
        Case{NORMAL, "wild-draw-four", BotTwo, BotFour, 4}, Case{TUVESH, "red-draw-one", Player, BotTwo, 1}}) {
    SCOPED_TRACE(c.top);
    Situation situation = Holding({"red-2", "red-3"}, c.mode);
    situation.top = c.top;
    // Needed for the wild-draw-four, which has no colour of its own.
    situation.color = VeltoColorType::RED;
    situation.turn = c.victim;
    situation.pending = true;
    Stage(situation);
    const drive::TableView table = Advance();
    EXPECT_EQ(table.turn, c.next);
    // Hand and launcher are added up, so that one check fits all the modes.
    EXPECT_EQ(table.hands[c.victim].size() + table.launcher.size(), 2 + c.drawn);
  }
}

TEST_F(Resume, ThePressOfTheGorrinLauncherGivesAllItsCards) {
  // How many cards a press gives is left to chance, so the match is staged anew until a press
  // gives two. The limit makes a launcher that never does so fail rather than loop forever.
  for (int tries = 0;; ++tries) {
    ASSERT_LT(tries, 30) << "the launcher never gave two cards";
    Stage(Holding({"red-2", "red-3"}, GORRIN));
    Press("pile");
    // A press that gives nothing never brings the hand to three, so the end of the draw must stop
    // the wait too.
    game().Until("the first card", [] { return HandSize(Player) == 3 || Match().UserDrawnCard(); });
    if (Data().GetCardsOwed(Player) != 1) continue;  // it gives one card or none
    KillAndResume();
    game().Until("pass");
    // The two cards held before and the two given, of which the second was still owed at the kill.
    EXPECT_EQ(HandSize(Player), 4);
    return;
  }
}

TEST_F(Resume, AFiringIsFinishedForTheRightSeatWhereverItWasCutOff) {
  Situation situation = Holding({"red-draw-one", "red-3"}, TUVESH);
  // Four cards fill the slots 0 to 3. The draw-one adds a fifth in slot 4, by default the losing
  // one, and the launcher fires.
  situation.launcher = {"blue-1", "blue-2", "blue-3", "blue-4"};
  for (const std::size_t cardsLeft : {5, 3, 0}) {
    Stage(situation);
    Play("red-draw-one");
    // Waits first for the full five, so that the count after it is one on the way down and not one
    // from the loading. With 5, 3 and 0 cards left, the kill falls before, during and after the
    // emptying.
    for (const std::size_t count : {std::size_t{5}, cardsLeft}) {
      game().Until("the launcher", [count] { return Dealer().LauncherCards().size() == count; });
    }
    KillAndResume();
    game().Until(
        "the firing", [] { return Dealer().LauncherCards().empty(); }, 3);
    // Its own two cards and all five from the launcher, wherever the firing was cut off. It also
    // loses its turn, which passes to BotFour.
    EXPECT_EQ(HandSize(BotTwo), 7);
    EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), BotFour);
  }
}

TEST_F(Resume, AMatchThatWasOverIsScoredOnceOnTheSideItEndedOn) {
  Stage(DarkTable());
  const std::uint64_t gold = Data().GetMoney(Player);
  Play("teal-2");
  UntilPhase(TurnPhase::Over);
  game().StepSeconds(0.5);
  KillAndResume();
  player().Settle();
  // The 30 are the opponent's pink-skip-everyone at its value on the dark side, though the stored
  // side is light again by the end.
  EXPECT_EQ(Data().GetMoney(Player), gold + 30);
  EXPECT_EQ(Data().GetSideCardPlaying(), LightSide);

  Kill();
  EXPECT_FALSE(Data().GetPlaying(MORVA));
  // A second entry would mean that the resumed match was scored twice.
  EXPECT_THAT(Data().GetListHistory().listHistory, SizeIs(1));
}

TEST_F(Resume, AMorvaMatchOutlastsAMatchOfAnotherMode) {
  Stage(DarkTable());
  game().Back();
  Press("leave.yes");
  player().EnterMatch(NORMAL, 3);
  player().PlayToEnd();
  player().Settle();
  // The mode must be named, since the default would be that of the match just played.
  KillAndResume(MORVA);
  EXPECT_EQ(Top(), "teal-1");
  EXPECT_THAT(Hand(Player), ElementsAre("teal-2"));
}

TEST_F(Resume, GivingUpAfterAFlipCostsTheFacesInPlay) {
  Stage(Holding({"red-flip", "red-2", "red-3", "blue-4"}, MORVA));
  const std::uint64_t gold = Data().GetMoney(Player);
  Play("red-flip");
  ASSERT_EQ(Advance().side, DarkSide);
  const int points = VeltoScore::GetPoint(Player);
  // 2, 3 and 4 are the values of the light faces left in the hand. If the dark ones added up to
  // the same 9, the test could not tell which side was charged.
  ASSERT_NE(points, 2 + 3 + 4);

  game().Back();
  // Leaving alone costs nothing yet. The points are charged when a new match is begun in place of
  // the saved one.
  for (const char* control : {"leave.yes", "mode.MORVA", "resume.new"}) Press(control);
  EXPECT_EQ(Data().GetMoney(Player), gold - points);
}

TEST_F(Resume, ACardThatTheDrawnListMissesIsNotDrawnAgain) {
  Save(Holding({"red-2", "red-3"}));
  Data().ResetCardWithDrawn();
  KillAndResume();
  // The seven cards in the hands and on top are missing from the emptied list, but must still be
  // kept out of the pile.
  EXPECT_EQ(drive::ViewTable().pileLeft, 108 - 7);
}

TEST_F(Resume, AMatchThatCannotBeRightIsDroppedAtNoCost) {
  struct Case {
    VeltoGameType mode;
    std::string fault;
    std::function<void()> damage;
    std::string top = "red-1";  // as staged
  };
  // Replaces BotTwo's whole hand with a single card.
  const auto giveBot = [](int index) { Data().UpdateCardInHand(BotTwo, std::array{VeltoCard(index)}); };
  // Each damage breaks one rule of a saved match, and the fault is a part of the message expected
  // for it. Index 108 is one past the last card of the NORMAL deck.
  const std::vector<Case> cases{
      {NORMAL, "unknown or held twice", [&] { giveBot(108); }},
      {NORMAL, "unknown or held twice", [&] { giveBot(Data().GetGameSave(Player).CardInHand[0]); }},
      {NORMAL, "unknown or held twice", [] { Data().SetLastCardPlay(-1); }},
      {NORMAL, "listed twice", [] { Data().AddCardWithDrawn(VeltoCard(Data().GetLastCardPlay())); }},
      {NORMAL, "direction", [] { IOManager::Instance().Set(keys::KEY_VELTO_TURN_GO[NORMAL], "UP", true); }},
      {NORMAL, "empty seat", [] { VeltoRoundManager::SetPlayerTurn(BotOne); }},
      {NORMAL, "no opponent", [] { std::ranges::for_each(kBotSeats, [](Seat bot) { Data().SetActive(bot, false); }); }},
      {MORVA, "colour",
       [] {
         // A light wild on top with a colour of the dark side: each is valid by itself, but not
         // together.
         Data().SetLastCardPlay(VeltoMorvaCard::FirstOf(VeltoMorvaType::MorvaLightWild).Index());
         VeltoColorTypeManager::Instance().SetColorPlay(VeltoColorType::TEAL);
       }},
      {MORVA, "not paired", [] { Data().SetSeedDeckPlaying(-1); }},
      {MORVA, "held twice",
       [] { Data().SetLastCardPlay(FacePairing::Instance().OtherFace(Data().GetGameSave(Player).CardInHand[0])); }},
      {NORMAL, "owes", [] { Data().SetCardsOwed(BotOne, 2); }},
      {NORMAL, "owes", [] { Data().SetCardsOwed(Player, -1); }},
      {NORMAL, "owes", [] { Data().SetCardsOwed(Player, 6); }},
      {TUVESH, "placings", [] { IOManager::Instance().Set(keys::KEY_VELTO_TUVESH_PLACINGS_OWED, 1, true); }},
      {TUVESH, "pending on a seat that has drawn",
       [] {
         // A pending effect has not yet acted on the seat, so that seat cannot already have drawn.
         VeltoRoundManager::SetTurnStage(TurnStage::Drew);
         Data().SetCardIsChange(true);
       },
       "red-skip"},
      {TUVESH, "launcher", [] { Data().SetTuveshPositionLose(-1); }},
      {TUVESH, "launcher", [] { Data().AddCardToTuveshLauncher(5, 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    Situation situation = Holding({"red-2", "red-3"}, c.mode);
    situation.top = c.top;
    Save(situation);
    // Makes sure that the match was sound before the damage, so that the damage alone is what gets
    // it dropped.
    ASSERT_TRUE(VeltoGameSave::CanResume());
    const std::uint64_t gold = Data().GetMoney(Player);
    c.damage();

    // Begins before the restart, so that the message is caught whether it comes at the start or on
    // entering the match.
    testing::internal::CaptureStderr();
    Kill();
    player().EnterMatch(c.mode, 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(c.fault));
    EXPECT_THAT(Hand(Player), IsEmpty());  // a new match, not dealt yet
    // Unlike a match given up by choice, a dropped one charges nothing for the cards in hand.
    EXPECT_EQ(Data().GetMoney(Player), gold);
  }
}

}  // namespace
}  // namespace tolvaret
