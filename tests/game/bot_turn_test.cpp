// One bot turn at a time, in the real play scene.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bots/bot_play_card.h"
#include "bots/cheat_manager.h"
#include "game/match_test.h"
#include "match/game_logic.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

using enum VeltoColorType;
using enum VeltoGameType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

/// BotOne is on turn, and BotTwo after it keeps the assist out of the way.
Situation BotFacing(VeltoGameType mode, const std::string& top, const CardNames& hand) {
  Situation situation{.mode = mode, .top = top, .turn = BotOne};
  // A wild has no colour of its own, so one has to be named for the cards that follow.
  if (top.starts_with("wild")) situation.color = RED;
  // Hands are listed by seat: the human, BotOne, BotTwo.
  situation.hands = {CardNames{"yellow-1", "yellow-2", "yellow-3", "yellow-4"}, hand,
                     CardNames{"blue-1", "blue-2", "blue-3", "blue-4"}};
  return situation;
}

// This helper and the two below take the situation by value and return the changed copy, so calls
// can be nested and the original can be used again.
Situation With(Situation situation, const CardNames& pile) {
  situation.pile = pile;
  return situation;
}

Situation Pending(Situation situation) {
  situation.pending = true;
  return situation;
}

Situation BeforeTheHuman(Situation situation) {
  // An empty hand takes BotTwo out of the round, which leaves the human next after BotOne.
  situation.hands[BotTwo].clear();
  return situation;
}

Situation OwingTeal() {
  return {.mode = MORVA,
          .side = VeltoMorvaSide::DarkSide,
          .top = "dark-wild-draw-color",
          .color = TEAL,
          .hands = {CardNames{"pink-1"}, CardNames{"teal-1"}, CardNames{"pink-2"}},
          .turn = BotOne,
          .pending = true};
}

VeltoColorType ColorNow() { return VeltoColorTypeManager::Instance().GetColorPlay(); }

class BotTurn : public MatchTest {
 protected:
  /// Answers, in the frame in which the advance begins, with the seconds that the turn took.
  double PlayTurn(const Situation& situation) {
    Stage(situation);
    const Micros start = game().engine().Now();
    UntilPhase(TurnPhase::Advancing);
    return ToSeconds(game().engine().Now() - start);
  }

  /// The advance begins a moment after it is asked for.
  static auto Takes(double seconds) { return testing::DoubleNear(seconds + 0.05, 0.03); }

  /// Stops short of the bot's turn, so that its decisions can be asked for again and again.
  void Approach(const Situation& situation) {
    // Saving has to come first, because EnterMatch takes up the saved match.
    Save(situation);
    player().EnterMatch(situation.mode, 2);
    game().Step(2);
  }

  template <class Trial>
  static int PerThousand(Trial succeeds) {
    int times = 0;
    // The trial runs again and again on the same match, so it must not change anything that its
    // next run depends on.
    for (int round = 0; round < 1000; ++round) times += succeeds() ? 1 : 0;
    return times;
  }
};

TEST_F(BotTurn, LaysACardAndHandsOn) {
  // The green 7 follows the red 7 by its number; the other green could not be laid yet.
  EXPECT_THAT(PlayTurn(BotFacing(NORMAL, "red-7", {"green-7", "green-1"})), Takes(0.8));
  EXPECT_EQ(Top(), "green-7");
  EXPECT_THAT(Hand(BotOne), ElementsAre("green-1"));
  EXPECT_EQ(ColorNow(), GREEN);
  EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), BotTwo);
}

TEST_F(BotTurn, DrawsOnceAndThenPlaysOrPasses) {
  // The only card does not fit, so the bot draws a red 2 and lays it, which takes a second longer
  // than laying at once. The pile holds two cards because drawing the last one would end the
  // match.
  EXPECT_THAT(PlayTurn(With(BotFacing(NORMAL, "red-7", {"green-1"}), {"red-2", "red-2"})), Takes(1.8));
  EXPECT_EQ(Top(), "red-2");
  EXPECT_THAT(Hand(BotOne), ElementsAre("green-1"));

  // Here the drawn green does not fit the named red either. The bot keeps it and passes without a
  // second draw, and the pass is counted in StackCantPlay.
  EXPECT_THAT(PlayTurn(Pending(With(BotFacing(NORMAL, "wild", {"green-1"}), {"green-2", "green-2"}))), Takes(1.8));
  EXPECT_THAT(Hand(BotOne), ElementsAre("green-1", "green-2"));
  EXPECT_FALSE(Data().GetCardIsChange());
  EXPECT_EQ(SceneComponent<VeltoBotPlayCard>().StackCantPlay[BotOne], 1);
  EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), BotTwo);
}

TEST_F(BotTurn, DrawsThroughTheLaunchers) {
  // No green card here follows a red 7, so whatever is drawn stays in the hand and can be counted
  // there.
  const CardNames useless{"green-2", "green-2", "green-3"};
  std::set<int> drawn;
  // The number of cards fired is left to chance: 0, 1 or 2. The loop ends once three different
  // numbers have come, and gives up after 30 turns.
  for (int round = 0; round < 30 && drawn.size() < 3; ++round) {
    PlayTurn(With(BotFacing(GORRIN, "red-7", {"green-1"}), useless));
    drawn.insert(HandSize(BotOne) - 1);
  }
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2));

  Situation loaded = With(BotFacing(TUVESH, "red-7", {"green-1"}), useless);
  loaded.launcher = {"green-5", "green-6", "green-8", "red-9"};
  EXPECT_THAT(PlayTurn(loaded), Takes(1.8));
  EXPECT_EQ(Top(), "red-9") << "the second look takes in all that was fired";
  // One card in hand, the four loaded ones and one more make six; laying the red 9 leaves five.
  EXPECT_EQ(HandSize(BotOne), 5);
}

TEST_F(BotTurn, NamesTheColourThatItHoldsMostPointsOf) {
  // Nothing but the wild can be laid. The three greens are worth only 1 + 2 + 3 = 6 points, less
  // than the single yellow skip, so yellow wins although green has more cards.
  PlayTurn(BotFacing(NORMAL, "red-7", {"wild", "green-1", "green-2", "green-3", "yellow-skip"}));
  EXPECT_EQ(Top(), "wild");
  EXPECT_EQ(ColorNow(), YELLOW);
  EXPECT_TRUE(Data().GetCardIsChange());
  EXPECT_THAT(Texts(), Contains("FOLLOW ME"));
}

TEST_F(BotTurn, ADiscardTakesItsColourAlongAndEndsOnTop) {
  for (const auto& [mode, discard] : {std::pair{GORRIN, "red-discard-all"}, {TUVESH, "red-discard-color"}}) {
    // The wild on top stands for red, so the discard fits and takes the skip and the reverse with
    // it. The green card and the wild stay.
    EXPECT_THAT(PlayTurn(BotFacing(mode, "wild", {"red-skip", discard, "red-reverse", "green-1", "wild"})), Takes(0.8));
    EXPECT_EQ(Top(), discard);
    EXPECT_THAT(Hand(BotOne), UnorderedElementsAre("green-1", "wild"));
    // The skip and the reverse went along without effect: the turn passes to the next seat as
    // usual.
    EXPECT_EQ(VeltoRoundManager::GetPlayerTurn(), BotTwo);
  }
}

TEST_F(BotTurn, TradesWithTheShortestHandOrTheEarlierOfTwo) {
  Situation situation = BotFacing(GORRIN, "red-7", {"red-trade-hands", "green-1"});
  // Both other hands hold four cards, so the tie goes to the earlier seat, the human, who receives
  // what the bot had left after laying the trade card.
  EXPECT_THAT(PlayTurn(situation), Takes(1.9));
  EXPECT_EQ(Hand(BotOne), situation.hands[Player]);
  EXPECT_THAT(Hand(Player), ElementsAre("green-1"));

  // With three cards BotTwo now has the shortest hand.
  situation.hands[BotTwo].pop_back();
  PlayTurn(situation);
  EXPECT_EQ(Hand(BotOne), situation.hands[BotTwo]);
  EXPECT_THAT(Hand(BotTwo), ElementsAre("green-1"));
}

TEST_F(BotTurn, APileThatRunsOutEndsTheDrawAndThenTheMatch) {
  // A pile of one card serves three kinds of draw: an ordinary one, a pending draw four, and a
  // pending draw for a colour. Each time the bot gets that card, which brings its hand to two, and
  // the match is over instead of moving on.
  for (const Situation& situation :
       {With(BotFacing(NORMAL, "red-7", {"green-1"}), {"green-2"}),
        With(Pending(BotFacing(NORMAL, "wild-draw-four", {"red-1"})), {"green-2"}), With(OwingTeal(), {"orange-5"})}) {
    SCOPED_TRACE(situation.top);
    Stage(situation);
    UntilPhase(TurnPhase::Over);
    EXPECT_EQ(HandSize(BotOne), 2);
  }
}

TEST_F(BotTurn, TheSeatBeforeGloatsOverADrawUnlessItsCardWasAnAttack) {
  // BotTwo holds blue 1 to 4, none of which follows these red cards, so it has to draw. The emoji
  // belongs at the spot of BotOne, the seat before. A reverse does not count as an attack, a skip
  // does.
  for (const auto& [top, gloats] : {std::pair{"red-7", true}, {"red-reverse", true}, {"red-skip", false}}) {
    Situation situation = BotFacing(NORMAL, top, {"green-1", "green-2", "green-3"});
    situation.turn = BotTwo;
    Stage(situation);
    EXPECT_EQ(game().engine().Scene()->Find("emoji-spot1")->Child(0)->Shown(), gloats) << top;
  }
}

// The lines come by chance, so each case is played several times: one of its lines must come in some turn, and a wrong
// line in none.
TEST_F(BotTurn, WarnsOfAShortHandByItsHoldersSexAndComplainsFromTheSecondPassInARow) {
  const Situation passing = With(BotFacing(NORMAL, "red-7", {"green-1"}), {"green-2", "green-3"});
  Situation playing = BotFacing(NORMAL, "red-7", {"green-7", "green-1", "green-2", "green-3", "green-4"});
  playing.hands[Player] = {"yellow-1", "yellow-2", "yellow-3"};
  using Lines = std::vector<std::string>;
  const Lines complaints{"CHANGE COLOR PLEASE", "LET ME GO"};
  constexpr int kFemale = 1, kMale = 0;
  struct Case {
    const char* name;
    // Only a reference, so both situations above must outlive the table.
    const Situation& situation;
    int avatar;        // of the human
    int passesBefore;  // of the bot on turn
    Lines said, never;
  };
  const std::vector<Case> cases{
      {"a first pass", passing, kMale, 0, {}, complaints},
      {"a second pass", passing, kMale, 1, complaints, {}},
      {"a woman down to three cards", playing, kFemale, 0, {"STOP HER"}, {"STOP HIM"}},
      {"a man down to three cards", playing, kMale, 0, {"STOP HIM"}, {"STOP HER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool heard = false;
    for (int round = 0; round < 10; ++round) {
      Approach(c.situation);
      Data().SetAvatarUser(Player, c.avatar);
      // Set after the match is entered and before the bot moves. One earlier pass and the one made
      // in this turn make two, which is when the complaints may start.
      SceneComponent<VeltoBotPlayCard>().StackCantPlay[BotOne] = c.passesBefore;
      UntilPhase(TurnPhase::Advancing);
      game().StepSeconds(0.6);  // a delayed line has come by now, and has not gone yet
      const std::vector<std::string> texts = Texts();
      // A forbidden line fails the test in any round, while an expected one needs to come only
      // once in ten.
      for (const std::string& line : c.never) ASSERT_THAT(texts, Not(Contains(line)));
      for (const std::string& line : c.said) heard = heard || testing::Value(texts, Contains(line));
    }
    // A case without expected lines leaves heard false, which is then the right answer.
    EXPECT_EQ(heard, !c.said.empty());
  }
}

TEST_F(BotTurn, TheAssistSteersOnlyTheBotBeforeTheHumanAndFades) {
  // The human could not follow the bot's only card.
  const Situation situation = BotFacing(NORMAL, "red-7", {"red-9"});
  const auto holdsBack = [] {
    // Tells the assist what the human holds now, before each decision. An empty answer from
    // GetCardToPlay means that the bot keeps its playable card back.
    VeltoCheatManager::Instance().UpdateGoodItem(ListOf<Classic>(Hands().GetListCardUser(Player)));
    return !VeltoGameLogic::GetCardToPlay(BotOne, *Match().LastCardPlay());
  };
  Approach(situation);
  // With BotTwo in between, the assist must not act even once.
  EXPECT_EQ(PerThousand(holdsBack), 0);

  Approach(BeforeTheHuman(situation));
  // Two in three. Over 1000 independent trials the standard deviation is about 15, so a margin of
  // 50 leaves more than three of them.
  EXPECT_NEAR(PerThousand(holdsBack), 667, 50);
  // Forty games played lower the rate by 400 in a thousand.
  for (int games = 0; games < 40; ++games) Data().IncreaseGamePlayed();
  EXPECT_NEAR(PerThousand(holdsBack), 267, 50);
}

TEST_F(BotTurn, TheAssistPrefersTheLongestColourAfterAWild) {
  // By points the blue skip would win over 1 + 2 + 3 = 6, as in the test of the named colour.
  // Green can therefore only come from the assist, which goes by the number of cards.
  Approach(BeforeTheHuman(BotFacing(NORMAL, "wild", {"green-1", "green-2", "green-3", "blue-skip"})));
  const auto namesGreen = [] {
    VeltoGameLogic::SetColorTurnBot(BotOne);
    return ColorNow() == GREEN;
  };
  EXPECT_NEAR(PerThousand(namesGreen), 667, 50);
}

TEST_F(BotTurn, ChallengesByTheHandThatLaidTheWild) {
  Approach(BotFacing(MORVA, "wild-draw-two", {"red-1"}));
  // The challenge is judged by the hand of the last seat to play, so that seat has to be named
  // before asking.
  VeltoRoundManager::SetLastTurn(Player);  // with four cards
  EXPECT_NEAR(PerThousand(VeltoGameLogic::GetChallenge), 800, 40);
}

}  // namespace
}  // namespace tolvaret
