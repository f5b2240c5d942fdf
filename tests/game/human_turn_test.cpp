// The human's turn under the finger: lifting, dragging, drawing, passing, the choices and the one-card call.
#include "game/match_test.h"
#include "match/dealcards.h"
#include "match/play_card.h"
#include "match/table_side.h"
#include "table/fan_geometry.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using enum VeltoColorType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// Each test sets up a Situation, with Stage or by saving and entering it, acts through named
// controls or raw pointer events, and reads the table back after the turn has moved on.
class HumanTurn : public MatchTest {
 protected:
  /// The human is on turn against a bot that holds only green cards.
  static Situation Holding(CardNames hand, VeltoGameType mode = NORMAL) {
    // Hands stand in seat order. The second is empty, so BotOne is not at the table and the turn
    // goes from the human to BotTwo.
    return {.mode = mode, .hands = {std::move(hand), {}, {"green-7", "green-8", "green-9"}}};
  }

  // Lets one second of game time pass, then keeps the cards whose controls can be tapped, in the
  // order the hand shows them. The filter works on a copy, so the hand itself stays whole.
  CardNames Playable() {
    game().StepSeconds(1);
    CardNames cards = Hand(Player);
    std::erase_if(cards, [this](const std::string& card) { return !game().CanTap(ControlOf(card)); });
    return cards;
  }

  /// Leaves the pointer down, with the card high enough to be played.
  void HoldUp(const std::string& card) {
    // Pointer events are in pixels, so the place of the card has to go through the viewport first.
    // value() throws if the card has no control on the display.
    const Vec2 from = options.viewport.ToPixel(game().engine().Display().Locate(ControlOf(card)).value());
    game().engine().input().Post({InputEvent::Kind::PointerDown, from});
    game().engine().input().Post({InputEvent::Kind::PointerMove, kHeldAt});
    game().Step();
  }
  void LetGo() {
    // The release comes where HoldUp left the pointer, so it adds no movement of its own.
    game().engine().input().Post({InputEvent::Kind::PointerUp, kHeldAt});
    game().Step();
  }

  static constexpr Vec2 kHeldAt{800, 300};
};

// On a red 1, red-5 fits by colour, blue-1 by number and the wild without either, while blue-skip
// fits in no way. With a wild on top the colour has to be given separately: blue then lets
// blue-skip in and shuts red-5 out.
TEST_F(HumanTurn, OnlyMatchingCardsCanBeTouched) {
  const CardNames hand{"red-5", "blue-1", "blue-skip", "wild"};
  Stage(Holding(hand));
  EXPECT_THAT(Playable(), ElementsAre("red-5", "blue-1", "wild"));

  Situation afterWild = Holding(hand);
  afterWild.top = "wild-draw-four";
  afterWild.color = BLUE;
  Stage(afterWild);
  EXPECT_THAT(Playable(), ElementsAre("blue-1", "blue-skip", "wild"));

  // The trade shares its colour with the red top, yet as the one card in the hand it cannot be
  // touched.
  Stage(Holding({"red-trade-hands"}, GORRIN));
  EXPECT_THAT(Playable(), IsEmpty());
}

// The order of the colours depends on the mode: red, yellow, green in the first hand, but blue,
// green, red, yellow in the second. Within a colour the discard comes last, and the wild ends both
// hands.
TEST_F(HumanTurn, TheHandIsShownColourByColour) {
  Stage(Holding({"wild", "green-1", "yellow-trade-hands", "red-discard-all", "red-skip"}, GORRIN));
  EXPECT_THAT(Hand(Player), ElementsAre("red-skip", "red-discard-all", "yellow-trade-hands", "green-1", "wild"));
  Stage(Holding({"wild", "yellow-1", "red-2", "green-3", "blue-discard-color", "blue-4"}, TUVESH));
  EXPECT_THAT(Hand(Player), ElementsAre("blue-4", "blue-discard-color", "green-3", "red-2", "yellow-1", "wild"));
}

TEST_F(HumanTurn, ACardIsPlayedByASecondTapOrAHighDrag) {
  Stage(Holding({"red-2", "red-3", "red-4"}));
  // The tap on red-3 takes the lift from red-2, so the third tap merely lifts red-2 again and
  // nothing is played. The fourth tap is the second in a row on the same card.
  for (const std::string card : {"red-2", "red-3", "red-2"}) game().Tap(ControlOf(card));
  EXPECT_EQ(Top(), "red-1");
  game().Tap(ControlOf("red-2"));
  EXPECT_EQ(Top(), "red-2");

  Stage(Holding({"red-2", "red-3", "red-4"}));
  // A short drag to the side puts the card back; the long one upwards, with negative y, plays it.
  game().Drag(ControlOf("red-4"), {60, 20});
  EXPECT_EQ(Top(), "red-1");
  game().Drag(ControlOf("red-4"), {0, -200});
  EXPECT_EQ(Top(), "red-4");
}

// Without the bot's 0.8 s, red-2 takes 1.55 s and the reverse 2.05 s. The skip also takes 2.05 s,
// with nothing to add, because no bot has to think.
TEST_F(HumanTurn, TheNextTurnComesAfterTheCardsOwnPauses) {
  struct Case {
    std::string card;
    double seconds;  // of game time
  };
  // A bot thinks for 0.8 s more; after the skip the human is on turn again.
  for (const Case& c : {Case{"red-2", 2.35}, Case{"red-reverse", 2.85}, Case{"red-skip", 2.05}}) {
    Stage(Holding({c.card, "red-4", "red-5"}));
    Play(c.card);
    // The clock is read once Play has returned, so the time spent on the taps does not count. The
    // tolerance is two frames, as game time moves on frame by frame.
    const Micros played = game().engine().Now();
    Advance();
    EXPECT_NEAR(ToSeconds(game().engine().Now() - played), c.seconds, 2.0 / kFramesPerSecond) << c.card;
  }
}

// No blue card here fits the red 1, neither those in the hand nor those in the pile. The turn
// therefore moves on without a tap on "pass", and the hand has grown from two to three. The pile
// holds more than one card because drawing its last would end the match.
TEST_F(HumanTurn, ADrawWithNothingToPlayPasses) {
  Situation situation = Holding({"blue-2", "blue-3"});
  situation.pile = {"blue-4", "blue-5", "blue-6"};
  Stage(situation);
  Press("pile");
  const drive::TableView table = Advance();
  EXPECT_EQ(table.turn, BotTwo);
  EXPECT_THAT(table.hands[Player], SizeIs(3));
}

// The red cards could be played, so after the draw the turn waits for "pass". Press waits until a
// card can be tapped, which means that cards still react after the pass; four taps and a high drag
// must nevertheless leave red-1 on top.
TEST_F(HumanTurn, NothingIsPlayedOrDrawnAfterAPass) {
  Stage(Holding({"red-2", "red-3", "red-4"}));
  Press("pile");
  EXPECT_FALSE(game().CanTap("pile"));
  Press("pass");
  for (int taps = 0; taps < 4; ++taps) Press(ControlOf("red-2"));
  game().Drag(ControlOf("red-3"), {0, -200});
  EXPECT_EQ(Top(), "red-1");
  EXPECT_EQ(Advance().turn, BotTwo);
}

// The match is over within 0.1 s of the draw, although the human still holds red cards that fit.
TEST_F(HumanTurn, DrawingTheLastCardEndsTheMatch) {
  Situation situation = Holding({"red-2", "red-3"});
  situation.pile = {"red-4"};
  Stage(situation);
  Press("pile");
  game().StepSeconds(0.1);
  EXPECT_EQ(Match().Phase(), TurnPhase::Over);
}

// Here the drawn card goes into the launcher, and the emptied pile does not end the match at once.
// The human may still play red-3, and the match is over after that, with red-2 left in the hand.
TEST_F(HumanTurn, PlacingTheLastCardInTheLauncherLeavesOneLastPlay) {
  Situation situation = Holding({"red-2", "red-3"});
  situation.mode = TUVESH;
  situation.pile = {"red-4"};
  Stage(situation);
  Press("pile");
  Press("slot.0");
  Play("red-3");
  UntilPhase(TurnPhase::Over);
  EXPECT_THAT(Hand(Player), ElementsAre("red-2"));
}

TEST_F(HumanTurn, APenaltyCardEndsADrag) {
  Situation situation = Holding({"red-2", "red-3"});
  situation.top = "red-draw-two";
  situation.turn = BotTwo;
  situation.stage = TurnStage::Moved;
  situation.pending = true;
  // The match is entered by hand and stopped while the turn is advancing, so that the card is
  // already held up when the pending penalty reaches the human.
  Save(situation);
  player().EnterMatch(NORMAL, 2);
  UntilPhase(TurnPhase::Advancing);
  VeltoPlayCard::ResetDefaultCardGuide();
  HoldUp("red-2");
  // The node is kept, not its place in the hand, because the penalty cards change the fan.
  const NodeRef held = Match().DictCardImage().front();
  EXPECT_GT(held->WorldPosition().y, 0);

  Advance();
  // The pointer is still down here: the card has gone back by itself, and the release that follows
  // must not play it.
  EXPECT_LT(held->WorldPosition().y, -200);
  LetGo();
  EXPECT_THAT(Hand(Player), IsSupersetOf({"red-2", "red-3"}));
}

TEST_F(HumanTurn, ACardHeldWhileTheFanChangesComesBackAtItsNewAngle) {
  Situation situation = Holding({"red-2", "red-3"});
  situation.pile = {"blue-2", "blue-3"};
  Stage(situation);
  const NodeRef held = Match().DictCardImage().front();
  // Drawing directly instead of by a tap lets no frame pass before the card is lifted.
  Dealer().DeckButton();
  HoldUp("red-2");
  // The pointer vanishes instead of being released, so the card returns though it was high enough
  // to be played. Its index is looked up afterwards, in a fan of three: two cards and the drawn
  // one.
  game().engine().input().Post({InputEvent::Kind::PointerGone});
  game().StepSeconds(1);
  EXPECT_NEAR(held->Angle(), WrapDegrees(HandFan(3, 0).at(Match().DictCardImageIndex(held)).angle), 0.01);
}

// The match waits for the choice, here for five seconds with the turn unchanged. The buttons keep
// their light names on the dark side, so "colour.YELLOW" gives ORANGE, and after one choice the
// others are closed. The colour played before stays on record as TEAL.
TEST_F(HumanTurn, AWildWaitsForItsColourWhichIsDarkOnTheDarkSide) {
  Stage({.mode = MORVA,
         .side = VeltoMorvaSide::DarkSide,
         .top = "teal-1",
         .hands = {CardNames{"dark-wild", "pink-2"}, {}, {"purple-7", "purple-8"}}});
  Play("dark-wild");
  game().StepSeconds(5);
  EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), Player);
  Press("colour.YELLOW");
  EXPECT_FALSE(game().CanTap("colour.RED"));
  EXPECT_EQ(Advance().color, ORANGE);
  EXPECT_EQ(VeltoColorTypeManager::Instance().GetLastColorPlay(), TEAL);
}

// The blue trade fits the red one by its kind and turns the colour to blue. BotOne holds no cards
// and cannot be chosen. The human ends with one card and has made no call, but a penalty would
// show as more cards than yellow-4.
TEST_F(HumanTurn, ATradeSetsTheColourAndSwapsTheHandsWithoutAPenalty) {
  Situation situation = Holding({"blue-trade-hands", "red-2", "red-3"}, GORRIN);
  situation.top = "red-trade-hands";
  situation.hands[BotFour] = {"yellow-4"};
  Stage(situation);
  Data().SetAlertInGame(true);
  Play("blue-trade-hands");
  game().Until("trade.4");
  EXPECT_FALSE(game().CanTap("trade.1"));
  game().Tap("trade.4");
  const drive::TableView table = Advance();
  EXPECT_EQ(table.color, BLUE);
  EXPECT_THAT(Hand(Player), ElementsAre("yellow-4"));
  EXPECT_THAT(Hand(BotFour), ElementsAre("red-2", "red-3"));
}

// red-3 and red-skip leave with the discard, which itself stays on top. The wild is then the last
// card with the alert on, and a penalty for the missing call would have added two cards to it.
TEST_F(HumanTurn, ADiscardTakesItsColourAlongAndNeedsNoCall) {
  for (const auto& [mode, discard] : {std::pair{GORRIN, "red-discard-all"}, std::pair{TUVESH, "red-discard-color"}}) {
    Stage(Holding({"red-3", discard, "red-skip", "wild"}, mode));
    Data().SetAlertInGame(true);
    Play(discard);
    EXPECT_EQ(Top(), discard);
    EXPECT_EQ(Advance().turn, BotTwo);
    EXPECT_THAT(Hand(Player), ElementsAre("wild"));
  }
}

// Playing red-2 leaves one card. With the alert on and no call, two more are drawn, which makes
// three; with a call, or with the alert off, it stays at one.
TEST_F(HumanTurn, AMissedCallCostsTwoCardsWhileTheAlertIsOn) {
  struct Case {
    bool alert, calls;
    int cardsLeft;
  };
  for (const Case& c : {Case{true, false, 3}, Case{true, true, 1}, Case{false, false, 1}}) {
    Situation situation = Holding({"red-2", "red-3"});
    situation.turn = BotTwo;
    situation.stage = TurnStage::Moved;
    Save(situation);
    Data().SetAlertInGame(c.alert);
    KillAndResume();
    Advance();
    EXPECT_EQ(game().CanTap("call"), c.alert);
    if (c.calls) game().Tap("call");
    Play("red-2");
    EXPECT_THAT(Advance().hands[Player], SizeIs(c.cardsLeft));
  }
}

// The launcher gives no card one time in three, so this presses it until that has happened.
TEST_F(HumanTurn, ALastCardIsNotPenalisedAfterAnEmptyLauncherShot) {
  // blue-2 does not fit the red top, so the human has to press the pile, which fires the launcher
  // in this mode.
  Situation situation = Holding({"blue-2"}, GORRIN);
  situation.turn = BotTwo;
  situation.stage = TurnStage::Moved;
  for (int emptyShots = 0, shots = 0; emptyShots < 3; ++shots) {
    // With one empty shot in three, three of them take about nine shots; the limit keeps the loop
    // from running on if they fail to come.
    ASSERT_LT(shots, 100);
    Save(situation);
    Data().SetAlertInGame(true);
    KillAndResume();
    Press("pile");
    if (HandSize(Player) > 1) {
      EXPECT_FALSE(Match().PlayerCanPlayCard());  // not before the launcher is done
      continue;
    }
    ++emptyShots;
    // The human holds one card, the alert is on and no call was made, yet the hand must not grow.
    EXPECT_THAT(Advance().hands[Player], SizeIs(1));
  }
}

// The human has two cards, draws one and places it, then plays red-2. A safe slot leaves one card
// in the hand and three in the launcher. A losing slot empties the launcher into the hand: the two
// loaded cards and the placed one make four with the card that was left.
TEST_F(HumanTurn, APlacingIsSafeOrFiresTheLauncher) {
  Situation situation = Holding({"red-2", "red-3"}, TUVESH);
  situation.launcher = {"blue-1", "blue-2"};
  for (const bool loses : {false, true}) {
    Stage(situation);
    Press("pile");
    game().Until("slot.4");
    EXPECT_FALSE(game().CanTap("slot.1"));
    game().Tap(loses ? "slot.4" : "slot.2");
    EXPECT_FALSE(Match().PlayerCanPlayCard());
    Play("red-2");
    EXPECT_EQ(HandSize(Player), loses ? 4 : 1);
    EXPECT_THAT(Dealer().LauncherCards(), SizeIs(loses ? 0 : 3));
  }
}

// Nothing is said after 10.5 s, the complaint shows at 12 s, and at 23 s, when a second one could
// have come, there is none.
TEST_F(HumanTurn, ABotComplainsOnceAboutASlowHuman) {
  Situation situation = Holding({"red-2", "red-3"});
  situation.hands[BotOne] = {"green-1", "green-2"};
  situation.turn = BotTwo;
  situation.stage = TurnStage::Moved;
  Stage(situation);
  const auto nag = Contains(testing::AnyOf("QUICK PLEASE", "PLAY FAST", "HURRY UP"));
  game().StepSeconds(10.5);
  EXPECT_THAT(Texts(), testing::Not(nag));
  game().StepSeconds(1.5);
  EXPECT_THAT(Texts(), nag);
  game().StepSeconds(11);
  EXPECT_THAT(Texts(), testing::Not(nag));
}

// The bonus is not there after 298 s but comes within the next 3 s. The second round shows that
// the wait starts again once the bonus is taken.
TEST_F(HumanTurn, ThePetPaysABonusForEveryFiveMinutes) {
  Stage(Holding({"red-2", "red-3"}, GORRIN));
  for (int round = 0; round < 2; ++round) {
    const std::uint64_t gold = Data().GetMoney(Player);
    game().StepSeconds(298);
    EXPECT_FALSE(game().CanTap("bonus"));
    game().Until("bonus", 3);
    game().Tap("bonus");
    const std::uint64_t bonus = Data().GetMoney(Player) - gold;
    EXPECT_TRUE(bonus >= 5 && bonus <= 10) << bonus;
    EXPECT_THAT(Texts(), Contains("+" + std::to_string(bonus) + " GOLD"));
  }
}

}  // namespace
}  // namespace tolvaret
