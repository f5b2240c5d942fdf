/*
 * Pins which card may be laid on which in the four families, and when the rules answer at all.
 * Each table row is tried at the three steps of a turn, since cards such as skips and draws
 * restrict the reply until the open step. The last tests take the engine apart: rules and logic
 * answer only after a controller has been initialised, and their instances depend on a living
 * engine.
 */
#include <memory>
#include <stdexcept>
#include <string_view>

#include "cards/card_engine_fixture.h"

namespace tolvaret {
namespace {

using RulesTest = CardEngineFixture;

template <CardFamily F>
struct Play {
  typename F::Type card;
  typename F::Type top;
  // One character for each step; y means the play is allowed and anything else that it is refused.
  // The string must not be shorter than the number of steps, as it is indexed without a check.
  std::string_view allowed;  // at steps 0, 1 and 2
};

template <CardFamily F>
void ExpectPlays(std::initializer_list<Play<F>> plays) {
  for (const auto& play : plays) {
    const auto card = Card<F>::FirstOf(play.card);
    const auto top = Card<F>::FirstOf(play.top);
    // The open step itself is included.
    for (unsigned step = 0; step <= kOpenStep; ++step) {
      EXPECT_EQ(Rules<F>::Instance().IsLhsCanBeatRhs(card, top, step), play.allowed[step] == 'y')
          << "row " << &play - plays.begin() << ", step " << step;
    }
  }
}

// Three patterns recur. A draw card on another draw card is marked -yy, so it waits for step 1. An
// ordinary match of colour on a draw or skip is --y, possible only at the open step. BlueSeven on
// RedDraw2 matches in nothing and stays refused even then.
TEST_F(RulesTest, Classic) {
  using enum VeltoType;
  ExpectPlays<Classic>({{RedSeven, RedTwo, "yyy"},
                        {RedSeven, BlueSeven, "yyy"},
                        {RedSeven, BlueTwo, "---"},
                        {Wild, BlueTwo, "yyy"},
                        {Wild, WildDraw4, "yyy"},
                        {GreenOne, WildDraw4, "yyy"},
                        {GreenDraw2, RedDraw2, "-yy"},
                        {RedSeven, RedDraw2, "--y"},
                        {WildDraw4, RedDraw2, "--y"},
                        {BlueSeven, RedDraw2, "---"},
                        {RedSkip, RedSkip, "yyy"},
                        {Wild, RedSkip, "yyy"},
                        {BlueSkip, RedSkip, "--y"},
                        {RedSeven, RedSkip, "--y"}});
}

// Wilds differ by side: a light one may be followed by a blue one, a dark one not by a pink one,
// though a pink flip is allowed. Draw cards answer each other across colours and sides from step
// 1.
TEST_F(RulesTest, Morva) {
  using enum VeltoMorvaType;
  ExpectPlays<Morva>({{MorvaLightBlueOne, MorvaLightWild, "yyy"},
                      {MorvaDarkWild, MorvaDarkPinkOne, "yyy"},
                      {MorvaDarkPinkOne, MorvaDarkWild, "---"},
                      {MorvaDarkPinkFlip, MorvaDarkWild, "yyy"},
                      {MorvaDarkTealDraw5, MorvaLightRedDraw1, "-yy"},
                      {MorvaDarkTealOne, MorvaDarkTealDraw5, "--y"},
                      {MorvaDarkTealOne, MorvaDarkTealSkipEveryone, "--y"}});
}

// A Hit2 may follow another at once, whereas a skip on a skip of another colour has to wait for
// step 1.
TEST_F(RulesTest, Gorrin) {
  using enum VeltoGorrinType;
  ExpectPlays<Gorrin>({{GorrinRedHit2, GorrinBlueHit2, "yyy"},
                       {GorrinRedSkip, GorrinBlueSkip, "-yy"},
                       {GorrinWildHitFire, GorrinBlueSkip, "--y"},
                       {GorrinYellowTradeHands, GorrinYellowOne, "yyy"},
                       {GorrinRedDiscardAll, GorrinBlueTradeHands, "---"}});
}

// Discard colour follows its own kind in any step, but gets no leave to cover a skip of another
// colour.
TEST_F(RulesTest, Tuvesh) {
  using enum VeltoTuveshType;
  ExpectPlays<Tuvesh>({{BlueDrawOne, RedDrawOne, "-yy"},
                       {WildTuvesh, Wild, "yyy"},
                       {RedOne, RedSkip, "--y"},
                       {RedDiscardColor, BlueDiscardColor, "yyy"},
                       {RedDiscardColor, BlueSkip, "---"}});
}

TEST_F(RulesTest, LogicFindsTheMatchingCards) {
  using enum VeltoType;
  const auto setOf = [](std::initializer_list<VeltoType> types) { return VeltoCollection(CardsOf<Classic>(types)); };
  const auto hand = setOf({RedOne, BlueFive, Wild});
  const auto& logic = VeltoLogic::Instance();

  // The wild counts as a match for the colour red but not for the sign five.
  EXPECT_EQ(logic.GetSameColorWith(VeltoCard::FirstOf(RedFive), hand), setOf({RedOne, Wild}));
  EXPECT_EQ(logic.GetSameSignWith(VeltoCard::FirstOf(RedFive), hand), setOf({BlueFive}));
  // Compared with a wild, the coloured cards match and the wild in the hand does not.
  EXPECT_EQ(logic.GetSameColorWith(WildDraw4, hand), setOf({RedOne, BlueFive}));
  // The call returns an optional, so equality with an empty collection means an answer without
  // cards and not a missing answer.
  EXPECT_EQ(logic.GetSameSignWith(WildDraw4, hand), VeltoCollection());
}

template <CardFamily F>
void ExpectAnswering(bool answering) {
  // A card laid on itself at the open step is allowed in each family, so a refusal here can only
  // mean that the rules are not running.
  const Card<F> card(0);
  EXPECT_EQ(Rules<F>::Instance().IsLhsCanBeatRhs(card, card, kOpenStep), answering);
  EXPECT_EQ(Logic<F>::Instance().GetSameColorWith(card, {}).has_value(), answering);
  EXPECT_EQ(Logic<F>::Instance().GetSameSignWith(card, {}).has_value(), answering);
}

TEST_F(RulesTest, AfterARestartNothingAnswersUntilItsControllerHasRun) {
  Restart();
  ForEachFamily([]<class F>(F) { ExpectAnswering<F>(false); });

  // The Gorrin controller wakes its own family alone; the Velto controller below wakes all four.
  VeltoGorrinController::Instance().Initialize();
  ForEachFamily([]<class F>(F) { ExpectAnswering<F>(std::same_as<F, Gorrin>); });

  VeltoController::Instance().Initialize();
  ForEachFamily([]<class F>(F) { ExpectAnswering<F>(true); });
}

TEST_F(RulesTest, InstancesBelongToTheNewestEngineAndGoWithIt) {
  // The second engine is made while the first still lives and takes over the instances, so
  // destroying the older one must not take them away. They exist but do not answer, as no
  // controller has run on the new engine.
  auto next = std::make_unique<CardEngine>([] { return 0U; });
  engine.reset();
  ExpectAnswering<Classic>(false);

  next.reset();
  // Without an engine there is no instance to return, which is reported by an exception and not by
  // a silent refusal.
  EXPECT_THROW(VeltoRules::Instance(), std::logic_error);
}

}  // namespace
}  // namespace tolvaret
