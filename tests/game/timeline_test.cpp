// The pace of a match, in game time: when each thing that the player sees or hears happens.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "game/match_test.h"

namespace tolvaret {
namespace {

using enum VeltoGameType;
using enum VeltoColorType;

/// A change such as "turn BotTwo", "Player 4" (cards), "light2 on" or "sound draw", and when it comes.
struct Event {
  double seconds;
  // Name, blank and new value, so "BotTwo 4" means that the hand of BotTwo has just changed to 4
  // cards.
  std::string what;
};
using Events = std::vector<Event>;

// Neither the colour nor the numbers fit red-2, so a bot with this hand cannot answer that card
// from what it holds.
const CardNames kNothingRed{"green-7", "green-8", "green-9"};

// Works by comparing snapshots: _Look puts the state of the match into words, _Watch steps the
// game and records what differs from the frame before, and Expect searches that record. Each
// Expect runs the game on, so the times in the next one count from where the last one stopped.
class Timeline : public MatchTest {
 protected:
  /// The human plays to BotTwo, after whom comes BotFour with a red card.
  void Open(VeltoGameType mode, const std::string& card, const CardNames& botTwo = kNothingRed) {
    Stage({.mode = mode, .hands = {CardNames{card, "red-4", "red-5", "blue-3"}, {}, botTwo, {}, {"red-8", "red-9"}}});
    Play(card);
  }

  /// Runs the game up to the last of the events, counting from now. Others may come between them.
  void Expect(const Events& expected) {
    constexpr double kSlack = 2.5 / kFramesPerSecond;  // some steps wait a frame, and every wait ends on one
    // The last entry sets how long the game runs, so the list must not be empty and its latest
    // event must stand at the end.
    const Events seen = _Watch(expected.back().seconds + kSlack);
    std::string log;
    for (const Event& event : seen) log += "\n" + std::to_string(event.seconds) + " " + event.what;
    for (const Event& wanted : expected) {
      const auto matches = [&](const Event& event) {
        return event.what == wanted.what && std::abs(event.seconds - wanted.seconds) <= kSlack;
      };
      ASSERT_TRUE(std::ranges::any_of(seen, matches)) << "no " << wanted.what << " at " << wanted.seconds << log;
    }
  }

 private:
  using Sights = std::map<std::string, std::string>;

  Events _Watch(double seconds) {
    Events events;
    // What is already so at the start makes no event: a light that is on now is reported only
    // after it has gone off and come on again.
    Sights before = _Look();
    for (int frame = 1; frame <= seconds * kFramesPerSecond; ++frame) {
      const double now = static_cast<double>(frame) / kFramesPerSecond;
      // Emptied before the step, so that what is found afterwards was played in this very frame.
      game().audio().timesPlayed.clear();
      game().Step();
      for (const auto& [name, value] : _Look()) {
        // The exchange stores the new value while handing back the old one, so a change is
        // reported once and not again in every later frame.
        if (std::exchange(before[name], value) != value) events.push_back({now, (name + ' ').append(value)});
      }
      for (const auto& [sound, times] : game().audio().timesPlayed) events.push_back({now, "sound " + sound});
    }
    return events;
  }

  Sights _Look() {
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    const drive::TableView table = drive::ViewTable();
    Sights sights{{"turn", std::string(kSeatNames[table.turn])},
                  {"launcher", std::to_string(table.launcher.size())},
                  {"play", onOff(table.humanMayPlay)},
                  {"over", onOff(table.over)},
                  {"saved", onOff(Data().GetPlaying())}};
    for (const Seat seat : kSeats) sights[std::string(kSeatNames[seat])] = std::to_string(HandSize(seat));
    for (const char* name : {"lock", "count-board2", "colour-picker", "light0", "light2", "light4"}) {
      sights[name] = onOff(game().engine().Scene()->Find(name)->Visible());
    }
    return sights;
  }
};

TEST_F(Timeline, TheDealLeadsToTheFirstTurn) {
  SkipIntroductions();
  player().EnterMatch(NORMAL, 2);
  Expect({{0.1, "sound deal"},
          {1.3, "sound deal"},
          {2.73, "count-board2 on"},
          {2.83, "lock off"},
          {2.83, "saved on"},
          {2.83, "light0 on"}});
}

TEST_F(Timeline, ABotDrawsAndPassesAndTheNextOnePlays) {
  // Neither card of the pile fits red-2, so BotTwo goes from 3 cards to 4 and passes. BotFour then
  // plays one of its two red cards and is left with 1.
  Stage({.hands = {CardNames{"red-2", "red-4"}, {}, kNothingRed, {}, {"red-8", "red-9"}},
         .pile = CardNames{"blue-5", "blue-6"}});
  Play("red-2");
  Expect({{0.45, "turn BotTwo"},
          {0.75, "light0 off"},
          {1.55, "light2 on"},
          {2.35, "BotTwo 4"},
          {2.35, "sound draw"},
          {4.2, "turn BotFour"},
          {6.1, "BotFour 1"},
          {6.95, "turn Player"},
          {8.07, "play on"}});
}

TEST_F(Timeline, APenaltyComesCardByCardAndSlowerToTheHuman) {
  Open(NORMAL, "wild-draw-four");
  Expect({{0.4, "colour-picker on"}});
  Press("colour.RED");
  // From 4 cards at 1.35 to 7 at 1.575 makes 0.075 s a card. The human below gets the fifth card
  // 0.375 s after the fourth, five times as slow.
  Expect({{0.9, "colour-picker off"},
          {0.95, "turn BotTwo"},
          {1.35, "turn BotFour"},
          {1.35, "BotTwo 4"},
          {1.575, "BotTwo 7"},
          {2.55, "light4 on"}});

  Stage({.top = "red-draw-two",
         .hands = {kNothingRed, {}, {"red-2", "red-3"}},
         .turn = BotTwo,
         .stage = TurnStage::Moved,
         .pending = true});
  Expect({{0.05, "turn Player"}, {0.45, "Player 4"}, {0.825, "Player 5"}, {1.65, "light2 on"}});
}

TEST_F(Timeline, ASearchForAColourTakesItsTime) {
  Stage({.mode = MORVA,
         .side = VeltoMorvaSide::DarkSide,
         .top = "dark-wild-draw-color",
         .color = PINK,
         .colorBefore = TEAL,
         .hands = {CardNames{"teal-1", "teal-2"}, {}, {"pink-2", "pink-3"}},
         .pile = CardNames{"pink-4", "pink-5", "pink-6", "pink-7"},
         .turn = BotTwo,
         .stage = TurnStage::Moved,
         .pending = true});
  Press("challenge.yes");
  Expect({{0.52, "Player 2"}, {0.595, "Player 3"}, {0.67, "turn BotTwo"}, {0.97, "Player 4"}, {1.49, "light2 on"}});
}

TEST_F(Timeline, ATradeHoldsUpTheAdvance) {
  Open(GORRIN, "red-2", {"red-trade-hands", "green-1"});
  // BotTwo plays the trade card, keeps green-1 and gives it to BotFour for the two red cards,
  // hence "BotFour 1". The turn moves 1.95 s later, against 0.85 s after the plain play of BotFour
  // in the test with the draw and the pass.
  Expect({{2.35, "BotFour 1"}, {4.3, "turn BotFour"}});
}

TEST_F(Timeline, TheLauncherFillsAndFiresBeforeTheNextSeatIsLit) {
  Stage({.mode = TUVESH,
         .top = "wild-launcher",
         .color = RED,
         .hands = {CardNames{"red-2", "red-3"}, {}, kNothingRed},
         .stage = TurnStage::Moved,
         .pending = true,
         .launcher = {"blue-1", "blue-2", "blue-3", "blue-4"}});
  // The fifth card goes in before the launcher fires, so BotTwo rises from 3 cards to 3 + 5 = 8,
  // one every 0.1 s.
  Expect({{0.45, "launcher 5"}, {1, "BotTwo 4"}, {1.4, "BotTwo 8"}, {2.33, "light0 on"}});

  Stage({.mode = TUVESH,
         .hands = {kNothingRed, {}, {"red-2", "red-3"}},
         .launcher = {"blue-1", "blue-2"},
         .losingSlot = 2});
  Press("pile");
  Press("slot.2");
  // The human ends with 3 + 2 + 1 = 6 cards: the two from the launcher and one more. They keep
  // coming after the turn has moved on, and the light waits for the last.
  Expect({{0.35, "Player 4"}, {0.8, "turn BotTwo"}, {1.1, "Player 6"}, {2.3, "light2 on"}});
}

TEST_F(Timeline, TheResultComesASecondAfterTheEnd) {
  Stage({.hands = {CardNames{"red-2"}, {}, kNothingRed}});
  Play("red-2");
  Expect({{0.45, "over on"}, {1.45, "saved off"}, {1.45, "sound win"}});
}

}  // namespace
}  // namespace tolvaret
