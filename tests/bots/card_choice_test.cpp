/*
 * Checks which card a bot lays, given a hand, a top card, the state of the table and prepared dice
 * rolls. The tables name cards in text, and Check turns each row into a CardChoice, asks it for
 * its list of candidates and passes that list back whole to get the card. The last test instead
 * draws random tables from a seeded generator, withholds some candidates and compares the result
 * with a simpler rule of its own.
 */
#include "bots/card_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bots/card_names.h"
#include "bots/loaded_dice.h"
#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using enum VeltoColorType;

// Unless a case says otherwise the table is full and nobody is near the end. These sizes make the estimates: action
// 30, wild 60, reverse 55, draw card 60, skip 68.
struct Table {
  int own = 7;
  int next = 4;
  int previous = 5;
  int least = 4;
  VeltoColorType color = RED;
  bool pending = true;
};

// The rolls stand in the order in which the choice takes them. Rows without any expect the hand
// alone to settle the matter.
struct Case {
  const char* name;
  std::string top;
  std::string hand;
  std::vector<float> rolls;
  std::string laid;  // empty for a draw
  Table table{};
};

using CardChoiceTest = CardEngineFixture;

template <CardFamily F>
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.hand + " on " + c.top);
    const HandSizes sizes{c.table.own, c.table.next, c.table.previous, c.table.least};
    LoadedDice dice(c.rolls);
    // Hand and top card are looked up separately, so "yellow-3" in the hand and on the table is
    // the same copy twice. An empty top would throw at at(0).
    const CardChoice<F> choice(
        {CollectionNamed<F>(c.hand), CardsNamed<F>(c.top).at(0), c.table.color, c.table.pending, sizes}, dice);
    const auto card = choice.GetCardToPlay(choice.GetListCard());
    EXPECT_EQ(card ? NameOf(*card) : "", c.laid);
  }
}

TEST_F(CardChoiceTest, AmongNumbers) {
  // A colour is as rich as the sum of its fitting numbers. On blue-5, blue-4 and blue-3 make 7 and
  // beat red-5, but blue-1 and blue-3 make only 4 and lose to it. With blue-6 red-5 red-9 the
  // red-9 does not fit, so red counts 5 against 6.
  Check<Classic>({
      {"nothing fits", "red-7", "blue-3 green-skip", {}, ""},
      {"the highest", "red-7", "red-2 red-9 red-4 blue-8", {}, "red-9"},
      {"the richest colour beats the highest card", "blue-5", "blue-4 blue-3 red-5", {}, "blue-4"},
      {"a change of colour when it pays", "blue-5", "blue-1 blue-3 red-5", {}, "red-5"},
      {"equal colours go to the earlier", "yellow-3", "red-3 yellow-3", {}, "red-3"},
      {"yellow comes before blue", "red-3", "blue-3 yellow-3", {}, "yellow-3"},
      {"cards that do not fit add nothing to a colour", "blue-5", "blue-6 red-5 red-9", {}, "blue-6"},
      {"zeros make no colour rich", "green-0", "blue-0 yellow-0", {}, "yellow-0"},
  });
  Check<Tuvesh>({{"red first, though this deck begins with blue", "green-3", "blue-3 red-3", {}, "red-3"}});
  // All three cards fit. Purple and teal are level at 3, ahead of pink with 2, and teal comes
  // before purple.
  Check<Morva>({{"the dark colours", "pink-3", "purple-3 teal-3 pink-2", {}, "teal-3"}});
}

TEST_F(CardChoiceTest, BetweenNumberAndAction) {
  // The action estimate is 30, and a roll equal to it still takes the action; 30.5 falls to a
  // number. At ten cards the estimate is 100, so even a roll of 100 sheds the action.
  Check<Classic>({
      {"a roll at the estimate", "red-7", "red-2 red-skip green-7", {30}, "red-skip"},
      {"a roll above it", "red-7", "red-2 red-skip green-7", {30.5}, "green-7"},
      {"a long hand sheds actions", "red-7", "red-2 red-skip", {100}, "red-skip", {.own = 10}},
      {"only the sign fits", "red-skip", "yellow-skip blue-skip blue-skip", {}, "blue-skip"},
  });
}

TEST_F(CardChoiceTest, WildsOnAColoredCard) {
  const std::string both = "red-2 wild wild-draw-four";
  const Table longHand{.own = 11, .least = 3};
  // Choosing between the wilds treats its edge differently from the actions: a roll has to be
  // below 60 for the mild one, and exactly 60 gives the harsh one. In the rows with two rolls the
  // first lets a wild go early and the second picks which: 89.5 still gives the mild one at six
  // cards, while 70 gives the harsh one at ten.
  Check<Classic>({
      {"saved while the colour can be followed", "red-7", both, {}, "red-2"},
      {"preferred to a card of the same sign", "red-7", "blue-7 wild", {}, "wild"},
      {"the mild one below the estimate", "red-7", "wild wild-draw-four", {59.5}, "wild"},
      {"the harsh one at the estimate", "red-7", "wild wild-draw-four", {60}, "wild-draw-four"},
      {"two copies need no roll", "red-7", "wild wild", {}, "wild"},
      {"spent early from a short hand", "red-7", both, {0}, "wild-draw-four", {.own = 5, .least = 3}},
      {"an empty seat counts as a short hand", "red-7", "red-2 wild", {}, "wild", {.own = 2, .least = 0}},
      {"from six cards, mostly the mild one", "red-7", both, {1, 89.5}, "wild", {.own = 6, .least = 3}},
      {"from ten cards, at the lowest odds", "red-7", both, {3, 70}, "wild-draw-four", {.own = 10, .least = 3}},
      {"a long hand keeps it and ignores the richest colour",
       "blue-5",
       "blue-4 blue-3 red-5 wild",
       {},
       "red-5",
       longHand},
  });
  Check<Morva>({
      {"light", "red-7", "red-2 wild wild-draw-two", {0}, "wild-draw-two", {.own = 5, .least = 3}},
      {"a dark wild does not fit a colour", "pink-7", "dark-wild dark-wild-draw-color teal-2", {}, ""},
      {"but shares the sign of a flip", "pink-flip", "dark-wild dark-wild-draw-color", {}, "dark-wild"},
  });
  // Each kind in turn, mildest first, gets a roll against 60, and the last kind left needs none.
  // Rolls of 60 and 59 therefore pass over the first and take the second. Extra copies of a kind
  // add no roll.
  Check<Gorrin>({
      {"of three, the first", "red-7", "wild wild-all-hit wild-hit-fire", {59}, "wild"},
      {"of three, the second", "red-7", "wild wild wild-all-hit wild-all-hit wild-hit-fire", {60, 59}, "wild-all-hit"},
      {"of three, the last", "red-7", "wild wild-all-hit wild-hit-fire", {60, 60}, "wild-hit-fire"},
      {"of two, the milder", "red-7", "wild-all-hit wild-hit-fire", {59}, "wild-all-hit"},
      {"early, the harshest",
       "red-7",
       "red-1 wild-all-hit wild-hit-fire",
       {0},
       "wild-hit-fire",
       {.own = 3, .least = 3}},
  });
  Check<Tuvesh>({
      {"the mild one", "red-7", "wild wild-launcher", {59}, "wild"},
      {"the harsh one", "red-7", "wild wild-launcher", {60}, "wild-launcher"},
  });
}

TEST_F(CardChoiceTest, OnAWild) {
  const Table yellow{.least = 0, .color = YELLOW};
  const Table settledBlue{.color = BLUE, .pending = false};
  // The named colour binds whether or not the wild is pending. While it is pending, either wild
  // may be laid for want of that colour; once it is settled, only a wild of the same kind as the
  // top card fits.
  Check<Classic>({
      {"the colour before a wild", "wild", "yellow-2 yellow-6 red-9 wild", {}, "yellow-6", yellow},
      {"number or action", "wild", "yellow-2 yellow-skip red-reverse", {30}, "yellow-skip", yellow},
      {"a wild for want of the colour", "wild", "red-9 wild wild-draw-four", {60}, "wild-draw-four", yellow},
      {"neither", "wild", "red-9", {}, "", yellow},
      {"the colour still binds once settled", "wild", "red-9 blue-4", {}, "blue-4", settledBlue},
      {"settled, its own kind fits", "wild-draw-four", "red-5 wild wild-draw-four", {}, "wild-draw-four", settledBlue},
      {"settled, the other kind does not", "wild-draw-four", "red-5 wild", {}, "", settledBlue},
      {"a colour from another deck", "wild", "red-5 wild", {}, "", {.color = TEAL}},
  });
  const Table teal{.color = TEAL};
  const Table settledTeal{.color = TEAL, .pending = false};
  // On the dark side the pending flag turns the answer round: while it is set the colour fits and
  // the wilds do not, and once it is cleared the wilds fit and the colour does not.
  Check<Morva>({
      {"dark, the colour", "dark-wild", "teal-2 pink-9 dark-wild", {}, "teal-2", teal},
      {"dark, no wild fits", "dark-wild", "pink-9 dark-wild", {}, "", teal},
      {"dark and settled, only wilds fit",
       "dark-wild",
       "teal-2 dark-wild-draw-color",
       {},
       "dark-wild-draw-color",
       settledTeal},
      {"dark and settled, the colour does not", "dark-wild", "teal-2", {}, "", settledTeal},
  });
  Check<Gorrin>({{"a hit of another colour shares only the sign", "wild", "red-hit-two", {}, "", settledBlue}});
  // The table colour is the default RED, but this deck begins with blue, so matching by position
  // in the deck would lay blue-9.
  Check<Tuvesh>({{"the colour by name, not by number", "wild", "blue-9 red-1 green-9", {}, "red-1"}});
}

// The three families without a flip rank their actions alike.
TEST_F(CardChoiceTest, AmongActions) {
  // The kinds are tried in order: reverse up to 55, the draw card up to 60, and skip as what
  // remains, without a roll of its own. In the whim row the draw estimate is itself rolled: 20
  // becomes the estimate, 21 lies above it, and so skip is laid.
  const auto cases = [](const std::string& draw) {
    const std::string all = "red-skip red-reverse " + draw;
    return std::vector<Case>{
        {"reverse first", "red-7", all, {55}, "red-reverse"},
        {"then the draw card", "red-7", all, {56, 60}, draw},
        {"then skip", "red-7", all, {56, 61}, "red-skip"},
        {"skip or reverse", "red-7", "red-skip red-reverse", {56}, "red-skip"},
        {"reverse or draw", "red-7", "red-reverse " + draw, {56}, draw},
        {"draw, at a short hand", "red-7", "red-skip " + draw, {80}, draw, {.next = 2}},
        {"a whim, at a long hand", "red-7", "red-skip " + draw, {20, 21}, "red-skip", {.next = 5}},
        {"one kind needs no roll", "red-7", "red-reverse red-reverse", {}, "red-reverse"},
    };
  };
  Check<Classic>(cases("red-draw-two"));
  Check<Gorrin>(cases("red-hit-two"));
  Check<Tuvesh>(cases("red-draw-one"));
  Check<Tuvesh>({{"a discard before all", "red-7", "red-skip red-reverse red-discard-color", {}, "red-discard-color"}});
}

TEST_F(CardChoiceTest, AmongMorvaActions) {
  // The letters stand for the skip, reverse, draw and flip cards of one side, so that the same
  // rows can run for both.
  const auto cases = [](const std::string& top, const std::string& s, const std::string& r, const std::string& d,
                        const std::string& f) {
    // Leaves a space after the last name, which the lookup ignores because it reads word by word.
    const auto of = [](auto... names) { return ((names + " ") + ...); };
    // With all four kinds the limits are 55, 60 and 68, and flip takes the rest. Skip normally
    // goes by the next hand: the rows with a least of 0 still reach flip at 69. Only the pair of
    // skip and flip goes by the shortest hand, where one card moves the limit from 68 to 92.
    return std::vector<Case>{
        {"all four", top, of(s, r, d, f), {55}, r},
        {"all four", top, of(s, r, d, f), {56, 60}, d},
        {"all four", top, of(s, r, d, f), {56, 61, 68}, s},
        {"all four", top, of(s, r, d, f), {56, 61, 69}, f},
        {"no draw card", top, of(s, r, f), {56, 68}, s},
        {"no draw card", top, of(s, r, f), {56, 69}, f, {.least = 0}},
        {"no reverse", top, of(s, d, f), {61, 68}, s},
        {"no reverse", top, of(s, d, f), {61, 69}, f, {.least = 0}},
        {"no skip", top, of(r, d, f), {56, 61}, f},
        {"without a flip, the skip is overlooked", top, of(s, r, d), {100}, d},
        {"a pair", top, of(r, d), {55}, r},
        {"a pair", top, of(r, f), {56}, f},
        {"a pair", top, of(s, r), {56}, s},
        {"a pair", top, of(s, d), {61}, s},
        {"a pair", top, of(d, f), {60}, d},
        {"skip or flip looks at the shortest hand", top, of(s, f), {92}, s, {.least = 1}},
        {"skip or flip looks at the shortest hand", top, of(s, f), {93}, f, {.least = 1}},
        {"a flip alone", top, f, {}, f},
    };
  };
  Check<Morva>(cases("red-7", "red-skip", "red-reverse", "red-draw-one", "red-flip"));
  Check<Morva>(cases("teal-7", "teal-skip-everyone", "teal-reverse", "teal-draw-five", "teal-flip"));
}

TEST_F(CardChoiceTest, GorrinDiscardsAndTrades) {
  const std::string pair = "red-discard-all blue-trade-hands";
  const std::string three = "red-discard-all blue-trade-hands green-trade-hands";
  // A trade needs a hand larger than the shortest: 5 against 4 trades, 4 against 4 does not. When
  // the roll has already chosen the action, a refused trade ends in a draw and does not fall back
  // to the number. Between discard and trade, 49.5 gives the trade and 50 the discard.
  Check<Gorrin>({
      {"never a trade as the last card", "red-7", "red-trade-hands", {}, "", {.own = 1, .least = 0}},
      {"a trade towards a shorter hand", "red-7", "red-trade-hands red-skip", {}, "red-trade-hands", {.own = 5}},
      {"no trade from the shortest hand", "red-7", "red-trade-hands red-skip", {}, "red-skip", {.own = 4}},
      {"rather a draw than such a trade", "red-7", "red-trade-hands", {}, "", {.own = 4}},
      {"even with a number to spare", "red-7", "red-trade-hands red-1", {0}, "", {.own = 4}},
      {"a discard before the other actions", "red-7", "red-discard-all red-skip red-hit-two", {}, "red-discard-all"},
      {"a discard that leaves less than a trade", "red-trade-hands", pair, {}, "red-discard-all", {.least = 3}},
      {"an even case", "red-trade-hands", pair, {49.5}, "blue-trade-hands", {.least = 0}},
      {"an even case", "red-trade-hands", pair, {50}, "red-discard-all", {.least = 0}},
      {"a trade that leaves less than a discard", "red-trade-hands", three, {}, "blue-trade-hands", {.least = 0}},
      {"wilds count among the cards left",
       "wild",
       "red-discard-all red-trade-hands wild wild",
       {},
       "red-trade-hands",
       {.least = 0}},
  });
}

template <CardFamily F>
bool IsLegal(Card<F> card, const TableView<F>& table) {
  // Looser than the choice itself: this accepts any wild on any card. When a wild must be held
  // back is left to the tables of cases.
  if (IsWildKind(card.Kind())) return true;
  if (IsWildKind(table.top.Kind())) return card.Color() == table.color;
  return Rules<F>::Instance().IsLhsCanBeatRhs(card, table.top, kOpenStep);
}

template <CardFamily F>
TableView<F> RandomTable(Random& random) {
  // One side is drawn for the whole table, so the hand, the top card and the colour belong
  // together. It shifts card indexes by a whole deck and colours by four.
  const int side = TwoSidedFamily<F> ? random.Int(0, 1) : 0;
  const auto anyCard = [&] { return Card<F>(side * kDeckSize<F> + random.Int(0, kDeckSize<F> - 1)); };
  Collection<F> hand;
  for (int left = random.Int(1, 14); left > 0; --left) hand.Add(anyCard());
  // Taken from the hand itself, since the draws above may repeat a card. The shortest hand is
  // never larger than the bot's own. Braces fix the order in which the random numbers are drawn,
  // so a seed gives the same table everywhere.
  const HandSizes sizes{hand.Size(), random.Int(1, 12), random.Int(1, 12), random.Int(0, hand.Size())};
  return {hand, anyCard(), static_cast<VeltoColorType>(side * 4 + random.Int(0, 3)), random.Chance(50), sizes};
}

TEST_F(CardChoiceTest, OnlyEverALegalCardThatTheAssistHasLeft) {
  // One seeded generator feeds the tables, the dice and the filter. Failures repeat, but a change
  // in how many rolls the choice takes alters all later rounds.
  Random random(7);
  FairDice dice(random);
  ForEachFamily([&]<class F>(F) {
    for (int round = 0; round < 5000; ++round) {
      const TableView<F> table = RandomTable<F>(random);
      SCOPED_TRACE(NamesOf(table.hand) + " on " + NameOf(table.top));
      const CardChoice<F> choice(table, dice);
      // Withholds about a fifth of the candidates, so the choice must cope with gaps in its own
      // list, even an empty one.
      const auto left = choice.GetListCard().Where([&](Card<F>) { return random.Chance(80); });
      if (const auto card = choice.GetCardToPlay(left)) {
        ASSERT_TRUE(table.hand.Contain(*card) && left.Contain(*card) && IsLegal(*card, table)) << NameOf(*card);
      } else if (!IsWildKind(table.top.Kind())) {
        // On a coloured card a draw needs a reason: nothing was left, or a trade was among the
        // cards and may have been refused. Draws on a wild are not checked.
        const auto trades = left.Where([](Card<F> held) { return held.Kind() == CardKind::TradeHands; });
        ASSERT_TRUE(left.Empty() || !trades.Empty()) << "drew without a reason";
      }
    }
  });
}

}  // namespace
}  // namespace tolvaret
