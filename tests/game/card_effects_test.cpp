// What each card does to the table, from a saved match in which it has just been laid.
#include <optional>
#include <stdexcept>

#include "game/match_test.h"
#include "match/deck_manager.h"
#include "match/player_manager.h"
#include "match/table_side.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using enum VeltoMorvaSide;
using enum VeltoColorType;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

using CardEffects = MatchTest;

/// Four seats with two cards each; BotFive has just laid the card, so the human is next.
Situation JustLaid(VeltoGameType mode, const std::string& card, VeltoMorvaSide side = LightSide) {
  // Hands are all green on the light side and all purple on the dark one, so a test can decide
  // whether BotFive held the colour that a wild covered. Places 2 and 4 stay empty, which leaves
  // Player, BotOne, BotThree and BotFive in the round.
  const std::string color = side == DarkSide ? "purple-" : "green-";
  const auto pair = [&](int number) { return CardNames(2, color + std::to_string(number)); };
  // The turn still belongs to BotFive and pending marks the effect of the laid card as not yet
  // carried out, so moving on from here has to apply it and pass the turn. Tests change single
  // fields of this answer before they stage it.
  return {.mode = mode,
          .side = side,
          .top = card,
          .color = side == DarkSide ? TEAL : BLUE,
          .hands = {pair(2), pair(3), {}, pair(4), {}, pair(5)},
          .turn = BotFive,
          .stage = TurnStage::Moved,
          .pending = true};
}

// Counts from the two cards that JustLaid gives a seat, so it holds only for the four seats that
// are dealt in; an empty place would give -2.
int Gain(const drive::TableView& table, Seat seat) { return static_cast<int>(table.hands[seat].size()) - 2; }

// Rows are told apart by who moves next. From BotFive the plain order leads to Player, a skip
// passes over Player to BotOne, a reverse goes back to BotThree, and skip-everyone returns to
// BotFive.
TEST_F(CardEffects, MoveTheTurnAndHandOutCards) {
  struct Case {
    VeltoGameType mode;
    std::string card;
    Seat next;
    // A single number asks for an exact count, since mostDrawn defaults to leastDrawn: 2 means
    // from 2 to 2. Two numbers give a range. The dark rows write 5, 5 or 0, 0 because side comes
    // after both in the row.
    int leastDrawn = 0, mostDrawn = leastDrawn;  // by the human
    VeltoMorvaSide side = LightSide;
  };
  const std::vector<Case> cases{
      {NORMAL, "blue-7", Player},
      {NORMAL, "wild", Player},
      {NORMAL, "blue-skip", BotOne},
      {NORMAL, "blue-reverse", BotThree},
      {NORMAL, "blue-draw-two", BotOne, 2},
      {NORMAL, "wild-draw-four", BotOne, 4},
      {MORVA, "blue-draw-one", BotOne, 1},
      {MORVA, "teal-draw-five", BotOne, 5, 5, DarkSide},
      {MORVA, "teal-skip-everyone", BotFive, 0, 0, DarkSide},
      {GORRIN, "blue-hit-two", BotOne, 0, 4},
      {GORRIN, "wild-hit-fire", BotOne, 1, 2},
      {GORRIN, "wild-all-hit", Player, 0, 2},
      {GORRIN, "blue-discard-all", Player},
      {TUVESH, "blue-skip", BotOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    Stage(JustLaid(c.mode, c.card, c.side));
    const drive::TableView table = Advance();
    EXPECT_EQ(table.turn, c.next);
    EXPECT_THAT(Gain(table, Player), AllOf(Ge(c.leastDrawn), Le(c.mostDrawn)));
    // The seat that laid the card must not draw for it, which would show if a penalty were charged
    // to the wrong seat.
    EXPECT_EQ(Gain(table, BotFive), 0);
  }
}

TEST_F(CardEffects, ActOnlyOnce) {
  Situation spent = JustLaid(NORMAL, "blue-draw-two");
  // With pending off, the draw-two on top has already been paid for. The turn then passes to
  // Player in plain order, with no cards and no skip; with pending on, the same card would send
  // the turn to BotOne.
  spent.pending = false;
  Stage(spent);
  const drive::TableView table = Advance();
  EXPECT_EQ(table.turn, Player);
  EXPECT_EQ(Gain(table, Player), 0);
}

TEST_F(CardEffects, APenaltyThatEmptiesThePileEndsTheMatch) {
  // Three cards run out in the middle of the penalty, four run out exactly with its last card, and
  // both must end the match. The human keeps what was drawn: 2 + 3 = 5 cards or 2 + 4 = 6.
  for (const int left : {3, 4}) {
    Situation situation = JustLaid(NORMAL, "wild-draw-four");
    situation.pile = {"red-1", "red-2", "red-3", "red-4"};
    // Shortening drops cards from the end of the list, so the first round leaves red-1 to red-3.
    situation.pile->resize(left);
    Stage(situation);
    Advance();
    EXPECT_EQ(Match().Phase(), TurnPhase::Over);
    EXPECT_EQ(HandSize(Player), 2 + left);
    EXPECT_EQ(Top(), "wild-draw-four");
  }
}

TEST_F(CardEffects, AFlipTurnsTheWholeTableAndASecondTurnsItBack) {
  Stage(JustLaid(MORVA, "blue-flip"));
  // The view is taken before Advance, while the effect is still pending, so that the faces after
  // the flip can be compared with those before it.
  const drive::TableView light = drive::ViewTable();
  const drive::TableView dark = Advance();
  const auto over = [](int index) { return FacePairing::Instance().OtherFace(index); };

  EXPECT_EQ(Data().GetSideCardPlaying(), DarkSide);
  EXPECT_EQ(dark.turn, Player);
  EXPECT_EQ(dark.top, over(light.top));
  // The card under the flip may turn out to be a wild, which has no colour of its own. The colour
  // in play is then expected to be TEAL, the counterpart of the BLUE that JustLaid set.
  EXPECT_EQ(dark.color, VeltoMorvaCard(dark.top).Color().value_or(TEAL));
  // A bot's cards turn over in place, so they can be compared one by one. The human's hand is
  // sorted again after the flip, so the next check looks at its order alone.
  EXPECT_THAT(dark.hands[BotOne], ElementsAre(over(light.hands[BotOne][0]), over(light.hands[BotOne][1])));
  EXPECT_TRUE(std::ranges::is_sorted(dark.hands[Player]));
  Press("pile");
  // The card just drawn must show its dark face too, and dark faces are those with an index of
  // kFacesPerSide or more.
  EXPECT_GE(DrawPile().GetCardWithDrawn().back(), FacePairing::kFacesPerSide);

  Stage(JustLaid(MORVA, "teal-flip", DarkSide));
  EXPECT_EQ(Advance().side, LightSide);
  EXPECT_EQ(OnSideInPlay(ORANGE), YELLOW);
}

// One outcome of a challenge, used for both drawing wilds. An unchallenged wild costs Player the
// plain penalty even if it was a bluff; a challenge that is right turns the penalty on BotFive and
// leaves Player the turn; one that is wrong costs Player more, and the turn as well.
struct Challenge {
  std::string answer;
  bool bluff;
  Seat drawer;
  int light;      // cards drawn for the light wild
  int darkExtra;  // cards drawn after the one of the colour
  Seat next;
};
const std::vector<Challenge> kChallenges{
    {"challenge.no", true, Player, 2, 0, BotOne},
    {"challenge.yes", true, BotFive, 2, 0, Player},
    {"challenge.yes", false, Player, 4, 2, BotOne},
};

TEST_F(CardEffects, TheLightDrawingWildIsChallenged) {
  for (const Challenge& c : kChallenges) {
    Situation situation = JustLaid(MORVA, "wild-draw-two");
    // BotFive holds two green cards, so GREEN before the wild means that a matching card was kept
    // back, which is the bluff. With RED there was none to play.
    situation.colorBefore = c.bluff ? GREEN : RED;
    Stage(situation);
    Press(c.answer);
    const drive::TableView table = Advance();
    EXPECT_EQ(table.turn, c.next);
    EXPECT_EQ(Gain(table, c.drawer), c.light);
    // The sum equals the drawer's share only if the other of the two drew nothing.
    EXPECT_EQ(Gain(table, Player) + Gain(table, BotFive), c.light);
  }
}

TEST_F(CardEffects, TheDarkDrawingWildIsChallenged) {
  for (const Challenge& c : kChallenges) {
    Situation situation = JustLaid(MORVA, "dark-wild-draw-color", DarkSide);
    // The same device on the dark side: BotFive's hand is purple, so PURPLE makes the wild a bluff
    // and PINK does not.
    situation.colorBefore = c.bluff ? PURPLE : PINK;
    Stage(situation);
    // Cards drawn before the wild takes effect are counted here, so that the tail of the list
    // beyond this point is exactly what the wild made someone draw.
    const std::size_t dealt = drive::ViewTable().drawn.size();
    Press(c.answer);
    const drive::TableView table = Advance();

    // The human's purple cards sort behind the teal one, which is laid all the same.
    const std::vector<int> drawn(table.drawn.begin() + dealt, table.drawn.end());
    // TEAL is the colour JustLaid sets for the dark side, so the search should stop at the first
    // teal card.
    const auto found = std::ranges::find(drawn, TEAL, [](int index) { return VeltoMorvaCard(index).Color(); });
    // After the teal card come only the extra ones: 1 + 0 for a plain search, 1 + 2 after a wrong
    // challenge. If no teal card was drawn the difference is 0 and the test stops here, before
    // found is read.
    ASSERT_EQ(drawn.end() - found, 1 + c.darkExtra);
    EXPECT_EQ(table.top, *found);
    // The teal card goes to the table, so the drawer gains one card less than was drawn.
    EXPECT_EQ(Gain(table, c.drawer), std::ssize(drawn) - 1);
    EXPECT_EQ(table.turn, c.next);
    EXPECT_FALSE(Match().CardIsChange() && table.turn == Player);
  }
}

TEST_F(CardEffects, TheSearchForAColourEndsWithThePile) {
  Situation situation = JustLaid(MORVA, "dark-wild-draw-color", DarkSide);
  // Neither card is teal, so the search takes both and finds the pile empty. The human keeps them
  // beside the two purple cards dealt at the start.
  situation.pile = {"pink-1", "orange-2"};
  Stage(situation);
  Press("challenge.no");
  Advance();
  EXPECT_EQ(Match().Phase(), TurnPhase::Over);
  EXPECT_THAT(Hand(Player), ElementsAre("pink-1", "orange-2", "purple-2", "purple-2"));
}

TEST_F(CardEffects, TheLauncherFiresAtWhoeverFillsTheLosingSlot) {
  struct Case {
    std::string card;
    CardNames launcher;
    int leastTaken, mostTaken;
  };
  const CardNames four{"red-1", "red-2", "red-3", "red-4"};
  // Four loaded cards leave one slot, so the fifth card must fire and the human takes 4 + 1 = 5.
  // With one card loaded the losing slot may be the second or any later one, hence 2 to 5.
  for (const Case& c :
       {Case{"blue-draw-one", four, 5, 5}, Case{"wild-launcher", four, 5, 5}, Case{"wild-launcher", {"red-1"}, 2, 5}}) {
    Situation situation = JustLaid(TUVESH, c.card);
    situation.launcher = c.launcher;
    Stage(situation);
    const drive::TableView table = Advance();
    EXPECT_EQ(table.turn, BotOne);
    EXPECT_THAT(table.launcher, IsEmpty());
    EXPECT_THAT(Gain(table, Player), AllOf(Ge(c.leastTaken), Le(c.mostTaken)));
  }
}

TEST_F(CardEffects, TheLauncherWildPlacesNoMoreThanThePileHolds) {
  Situation situation = JustLaid(TUVESH, "wild-launcher");
  situation.pile = {"red-1"};
  Stage(situation);
  const drive::TableView table = Advance();
  EXPECT_EQ(Match().Phase(), TurnPhase::Over);
  // The one card is either still in the launcher or already fired into the human's hand, depending
  // on where the losing slot lies, so only the sum is certain.
  EXPECT_EQ(std::ssize(table.launcher) + Gain(table, Player), 1);
}

bool IsToMove(TurnPhase phase) {
  using enum TurnPhase;
  // Over counts as well, or a run whose effect ends the match would wait for a seat that never
  // comes to move.
  return phase == BotTurn || phase == HumanTurn || phase == Over;
}

/// Runs until a seat is to move, and answers a challenge as told. Stops early at the `kill`-th change of the table.
/// Answers with the table as the seat to move found it, if it came to that.
std::optional<drive::TableView> RunToMove(drive::Driver& game, const std::string& answer, bool& asked, int kill = 0) {
  // When a seat is to move, this view is left as the poll before took it, so a bot that acts at
  // once does not spoil the counts.
  drive::TableView last = drive::ViewTable();
  int changes = 0;
  bool moving = false;
  game.Until("a seat to move", [&] {
    if (!answer.empty() && game.CanTap(answer)) {
      // The caller passes the same flag to the run before the kill and the run after it, so a
      // question that comes back after the resume is caught here.
      if (asked) throw std::runtime_error("the challenge was offered twice");
      asked = true;
      game.Tap(answer);
    }
    if ((moving = IsToMove(Match().Phase()))) return true;
    const drive::TableView now = drive::ViewTable();
    if (now == last) return false;
    last = now;
    // Changes count from 1, so the default kill of 0 is never met and the run goes on to the next
    // move.
    return ++changes == kill;
  });
  return moving ? std::optional(last) : std::nullopt;
}

// Whatever frame of an effect the game is killed in, the resumed match carries out the rest of it, once.
TEST_F(CardEffects, OutlastAKillAtEveryStep) {
  struct Case {
    VeltoGameType mode;
    std::string card;
    VeltoMorvaSide side = LightSide;
    std::string answer;
    Seat next = BotOne;
    int leastDrawn = 0, mostDrawn = leastDrawn;  // by the human
    CardNames launcher;
  };
  const CardNames four{"red-1", "red-2", "red-3", "red-4"};
  const std::vector<Case> cases{
      {NORMAL, "wild-draw-four", LightSide, "", BotOne, 4},
      {MORVA, "blue-flip", LightSide, "", Player},
      {MORVA, "teal-skip-everyone", DarkSide, "", BotFive},
      {MORVA, "wild-draw-two", LightSide, "challenge.yes", BotOne, 4},
      {MORVA, "dark-wild-draw-color", DarkSide, "challenge.yes", BotOne, 2, 100},
      {GORRIN, "blue-hit-two", LightSide, "", BotOne, 0, 4},
      {TUVESH, "wild-launcher", LightSide, "", BotOne, 5, 5, four},
  };
  for (const Case& c : cases) {
    Situation situation = JustLaid(c.mode, c.card, c.side);
    situation.launcher = c.launcher;
    // BotFive holds neither colour, so a challenge fails and the human pays the higher price, 4
    // cards for the light wild.
    situation.colorBefore = c.side == DarkSide ? PINK : RED;  // no bluff
    // The number of steps in an effect need not be known: kill rises until a run reaches the next
    // move without having been cut short, and that ends the row.
    for (int kill = 1;; ++kill) {
      SCOPED_TRACE(c.card + ", killed at change " + std::to_string(kill));
      Stage(situation);
      const VeltoMorvaSide side = drive::ViewTable().side;
      bool asked = false;
      if (RunToMove(game(), c.answer, asked, kill)) break;
      KillAndResume();
      const drive::TableView table = RunToMove(game(), c.answer, asked).value();
      EXPECT_EQ(table.turn, c.next);
      EXPECT_THAT(Gain(table, Player), AllOf(Ge(c.leastDrawn), Le(c.mostDrawn)));
      EXPECT_EQ(Gain(table, BotFive), 0);
      // A flip carried out again after the resume would put the old side back, so a changed side
      // shows that it happened once.
      EXPECT_EQ(table.side != side, c.mode == MORVA && c.card.ends_with("flip"));
      EXPECT_EQ(asked, !c.answer.empty());
      if (HasFailure()) return;
    }
  }
}

// The first card comes at random, so this deals until it has seen each thing that can become of it.
TEST_F(CardEffects, TheFirstCardActsOnTheOpeningSeatUnlessItIsCovered) {
  SkipIntroductions();
  player().EnterMatch(NORMAL, 2);
  bool covered = false, skipped = false;
  for (int deals = 0; !covered || !skipped; ++deals) {
    // Bounds the random search, so that a kind which never turns up fails the test instead of
    // hanging it.
    ASSERT_LT(deals, 1000);
    game().Until("the first turn", [] { return Match().Phase() != TurnPhase::Dealing; });
    const std::vector<int>& drawn = DrawPile().GetCardWithDrawn();
    const auto kindOf = [&](int place) { return VeltoCard(drawn.at(place)).Kind(); };
    // Two seats take seven cards each, places 0 to 13 of the drawn list, so place 14 is the first
    // card turned up.
    if (kindOf(14) == CardKind::WildDrawFour) {
      covered = true;
      EXPECT_NE(Top(), "wild-draw-four");
    } else {
      EXPECT_EQ(Match().LastCardPlay()->Index(), drawn[14]);
      const bool skips = kindOf(14) == CardKind::Skip || kindOf(14) == CardKind::DrawTwo;
      EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), skips ? BotTwo : Player);
      skipped |= skips;
    }
    // Giving up the match makes the scene deal a new one instead of resuming. The step lets the
    // load happen; without it the wait above would be met by the old match.
    Data().SetPlaying(false);
    game().engine().LoadScene("Play");
    game().Step();
  }
}

}  // namespace
}  // namespace tolvaret
