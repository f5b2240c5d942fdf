/*
 * Compares the table of each frame with the one remembered for the same mode and throws a
 * runtime_error at the first contradiction. CheckFrame drives it: it tests a resumed match against
 * the remembered one, then the stall counter, the table itself, the change since the last frame,
 * the top card's effect and the phase. The order matters, because _CheckChange needs the old
 * snapshot before it is overwritten, and SettleEffect judges an effect only after FollowEffect has
 * added this frame's cards. Followed carries what one snapshot cannot tell, such as whether the
 * seat on turn has moved.
 */
#include "autoplay/referee.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "core/data_manager.h"
#include "engine/widgets/drag_handler.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"
#include "match/play_card.h"
#include "table/fan_geometry.h"

namespace tolvaret::drive {
namespace {

/// A card is known by its light face, so that a flip changes no set.
using CardSet = std::bitset<CardMask::kBits>;

constexpr int kLongestLull = 15 * kFramesPerSecond;
// Serves as the time a layout may take to come to rest and as the interval at which an unchanged
// table is checked again.
constexpr int kLongestLayout = 2 * kFramesPerSecond;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(std::string("the referee objects: ") + fault);
}

AnyCard CardOf(int index) { return {PlayingMode(), index}; }
int IdOf(int index) { return CardOf(index).OnSide(VeltoMorvaSide::LightSide).Index(); }

// Building a set is itself a check, since a repeated card throws. So Held also proves that no card
// is in two hands, or in a hand and the launcher. Validity is tested first because IdOf's result
// is used as a bit position.
void Add(CardSet& set, const std::vector<int>& cards) {
  for (const int index : cards) {
    Require(CardOf(index).IsValid(), "an index is no card");
    Require(!set[IdOf(index)], "a card is in two places");
    set.set(IdOf(index));
  }
}

CardSet SetOf(const std::vector<int>& cards) {
  CardSet set;
  Add(set, cards);
  return set;
}

CardSet Held(const TableView& table) {
  CardSet held = SetOf(table.launcher);
  for (const std::vector<int>& hand : table.hands) Add(held, hand);
  return held;
}

// No list of the laid cards is needed: whatever was drawn and is no longer held must be on the
// pile.
CardSet Played(const TableView& table) { return SetOf(table.drawn) & ~Held(table); }

void CheckPlaces(const TableView& table) {
  const int deckSize = WithPlayingFamily([]<class F>(F) { return kDeckSize<F>; });
  // With a deck of 100 cards and 30 left in the pile, for instance, exactly 70 must be listed as
  // drawn, wherever they are now.
  Require(std::ssize(table.drawn) + table.pileLeft == deckSize, "the drawn cards and the pile do not make a deck");
  Require((Held(table) & ~SetOf(table.drawn)).none(), "a card is held that was never drawn");
  Require(Played(table)[IdOf(table.top)], "the top card is not on the pile");
  const auto topColor = CardOf(table.top).Color();
  // A top card without a colour of its own passes with whatever colour is in play.
  Require(!topColor || topColor == table.color, "the colour in play is not that of the top card");
  Require(Data().CheckActive(table.turn), "an empty seat is on turn");
  for (const Seat seat : kSeats) {
    Require(Data().CheckActive(seat) || table.hands[seat].empty(), "an empty seat holds cards");
    for (const int index : table.hands[seat]) {
      Require(CardOf(index).OnSide(table.side).Index() == index, "a card shows the wrong side");
    }
  }
}

// Hands and drawn cards are compared as sets, so their order in the store does not matter. The
// launcher is compared as a list, and in TUVESH alone.
void CheckStore(const TableView& table) {
  for (const Seat seat : kSeats) {
    if (!Data().CheckActive(seat)) continue;
    Require(SetOf(Data().GetGameSave(seat).CardInHand) == SetOf(table.hands[seat]), "a stored hand differs");
  }
  Require(SetOf(Data().GetCardWithDrawn().CardWithDrawn) == SetOf(table.drawn), "the stored drawn cards differ");
  Require(IdOf(Data().GetLastCardPlay()) == IdOf(table.top), "the stored top card differs");
  Require(table.mode != VeltoGameType::TUVESH || Data().GetTuveshLauncher().IndexCard == table.launcher,
          "the stored launcher differs");
}

void CheckCardObjects(const TableView& table) {
  const auto shows = [](const NodeRef& object, int index) {
    return object->image().GetPicture()->name == VeltoDealcards::GetSpriteCardPackUsing(index);
  };
  Require(shows(Match().LastCardPlayObject(), table.top), "the pile shows another card");
  // The objects must match the hand in number and in order, not just in content.
  // CheckPlayableCards relies on this when it pairs object i with card i.
  Require(std::ranges::equal(Match().DictCardImage(), table.hands[Player],
                             [&](const NodeRef& object, int index) {
                               return shows(object, index) && object->Control() == "hand." + std::to_string(index);
                             }),
          "the card objects are not the human's hand");
}

// A card without a colour follows anything. Any other needs the colour in play, which is passed
// separately because a colourless top card has none to offer, or else must agree with the top card
// in both kind and points.
bool Follows(AnyCard card, AnyCard top, VeltoColorType color) {
  if (!card.Color() || card.Color() == color) return true;
  return card.Kind() == top.Kind() && card.Points() == top.Points();
}

void CheckPlayableCards(const TableView& table) {
  const std::vector<int>& hand = table.hands[Player];
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const AnyCard card = CardOf(hand[i]);
    const bool givesAwayTheWin = hand.size() == 1 && card.Kind() == CardKind::TradeHands;
    const bool playable = Follows(card, CardOf(table.top), table.color) && !givesAwayTheWin;
    Require(Match().DictCardImage()[i]->button().Enabled() == playable, "the wrong cards are offered to the human");
  }
}

/// Whatever was done to them, the cards are back in their fan, or lifted out of it, once the table has come to rest.
void CheckFan() {
  const std::vector<NodeRef>& objects = Match().DictCardImage();
  const int count = static_cast<int>(objects.size());
  const std::span<const Vec2> places = VeltoPlayCard::RestPositions();
  const std::vector<CardPose> fan = HandFan(count, 0);
  Require(places.size() == objects.size(), "the hand was not laid out");
  for (int i = 0; i < count; ++i) {
    const Node& card = *objects[i];
    // A card in the middle of a drag may be anywhere, so it is left out until it is let go.
    if (card.Get<DragHandler>().Dragging()) continue;
    // The tolerance is one scaled card height, so that a lifted card still counts as part of the
    // hand.
    const float mostLift = card.Size().y * card.Scale().y;
    Require(card.Visible() && glm::distance(card.Position(), places[i]) < mostLift, "a card is astray from the hand");
    // The remainder brings the difference into the range from -180 to 180 degrees, so 359.5
    // against 0 counts as half a degree and not as nearly a full turn.
    Require(std::abs(std::remainder(card.Angle() - fan[i].angle, 360.f)) < 1, "a card is askew in the hand");
    Require(std::abs(card.Scale().x - HandCardScale(count)) < 0.01f, "a card of the hand has the wrong size");
  }
}

/// Each bot's fan has opened to the shape of the hand it stands for, once the table has come to rest.
void CheckBotFans(const Node& scene, const TableView& table) {
  for (const Seat bot : kBotSeats) {
    const std::vector<float> angles = BotFanAngles(static_cast<int>(table.hands[bot].size()));
    const auto cards = scene.Find("fan" + std::to_string(SeatIndex(bot)))->Children();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const Node& card = *cards[i];
      // The fan's child nodes are filled from the front: with five angles, children 0 to 4 must be
      // active and the rest inactive.
      Require(card.Active() == (i < angles.size()), "a bot's fan shows the wrong number of cards");
      if (!card.Active()) continue;
      Require(std::abs(std::remainder(card.Angle() - angles[i], 360.f)) < 1, "a card is askew in a bot's fan");
      Require(glm::distance(card.Position(), Vec2(0)) < 1 && std::abs(card.Scale().x - 1) < 0.01f,
              "a card of a bot's fan is out of place");
    }
  }
}

/// The next seat at the table from `from`, with (1) or against (-1) the direction of play.
Seat Neighbour(const TableView& table, int sense, Seat from) {
  // Adding kSeatCount keeps the sum from going negative, where % would give a negative index. With
  // four seats, a step of -1 becomes 3, and seat 0 leads to (0 + 3) % 4 = 3. Empty seats are
  // passed over, so at least one seat must be active or the loop does not end.
  const int step = kSeatCount + (table.direction == TurnDirection::LEFT ? sense : -sense);
  int seat = SeatIndex(from);
  do {
    seat = (seat + step) % kSeatCount;
  } while (!Data().CheckActive(kSeats[seat]));
  return kSeats[seat];
}

Seat Neighbour(const TableView& table, int sense) { return Neighbour(table, sense, table.turn); }

/// The cards that do something to the seat that the turn steps onto. A reverse does only as the first card.
bool Acts(AnyCard card) {
  using enum CardKind;
  constexpr std::array kActing{Reverse,      Skip,        SkipEveryone,  Flip, DrawOne,     DrawTwo,    DrawFive,
                               WildDrawFour, WildDrawTwo, WildDrawColor, Hit2, WildHitFire, WildAllHit, WildTuvesh};
  return std::ranges::find(kActing, card.Kind()) != kActing.end();
}

// Side, colour and layer are recorded at the moment of the step, because the effect itself may
// change the table before CheckEffect compares the two.
Referee::Effect EffectOn(const TableView& table, Seat victim) {
  return {.card = table.top,
          .victim = victim,
          .layer = Neighbour(table, -1, victim),
          .side = table.side,
          .color = table.color};
}

void FollowEffect(Referee::Effect& effect, const TableView& before, const TableView& now) {
  const TurnPhase phase = Match().Phase();
  // Whatever comes until the next seat draws for itself, the human maybe in the frame of the last card.
  if (phase == TurnPhase::BotTurn || phase == TurnPhase::HumanDrawing || phase == TurnPhase::HumanDrew) return;
  // Until the turn moves during the advance there is no victim, and nothing is counted. Later
  // frames then add up what reaches each seat.
  if (!effect.victim) {
    if (phase == TurnPhase::Advancing && now.turn != before.turn) effect = EffectOn(now, now.turn);
    return;
  }
  for (const Seat seat : kSeats) {
    const CardSet came = SetOf(now.hands[seat]) & ~SetOf(before.hands[seat]);
    // Walks the hand rather than the set of new cards, because the set has no order and
    // CheckSearch must know which card came first.
    for (const int index : now.hands[seat]) {
      if (came[IdOf(index)]) effect.got[seat].push_back(index);
    }
  }
  // Taking the larger size first keeps the unsigned subtraction from wrapping when the launcher
  // empties: from 2 to 3 cards counts 1, from 2 to 0 counts 0.
  effect.placings += static_cast<int>(std::max(now.launcher.size(), before.launcher.size()) - before.launcher.size());
}

/// What the referee knows of a search for a colour: who drew until it came, whether it was laid, and what came after.
void CheckSearch(const Referee::Effect& effect, const TableView& now, bool dry, Seat next,
                 const std::function<void(Seat)>& movesOn) {
  const Seat victim = *effect.victim;
  // Cards in the layer's hand mean that a challenge went against it, so it had to search in the
  // victim's place.
  const bool caught = !effect.got[effect.layer].empty();
  Require(!caught || effect.got[victim].empty(), "both sides of a challenge drew");
  const std::vector<int>& drawn = effect.got[caught ? effect.layer : victim];
  const auto found = std::ranges::find(drawn, effect.color, [](int index) { return CardOf(index).Color(); });
  if (found == drawn.end()) {
    Require(dry, "a card's effect was cut short");
    return;
  }
  Require(IdOf(now.top) == IdOf(*found), "a search for a colour did not lay the card that it found");
  // Counts the cards drawn after the match. If the third of five fits, that is 5 - 2 - 1 = 2,
  // which is allowed for the victim but not for a caught layer. One extra card passes only if the
  // pile ran dry.
  const auto after = drawn.end() - found - 1;
  Require(after == 0 || (!caught && (after == 2 || (dry && after < 2))), "a card's effect came twice");
  movesOn(caught ? victim : next);
}

/// Once the next seat is given its move, the effect must have been carried out, once, by the referee's own rules.
void CheckEffect(const Referee::Effect& effect, const TableView& now, bool over) {
  using enum CardKind;
  const Seat victim = *effect.victim;
  const Seat next = Neighbour(now, 1, victim);
  // The pile may run dry, or a damaged store end the match before the first card could act.
  const bool dry = now.pileLeft == 0 || over;
  const auto count = [&](Seat seat) { return static_cast<int>(effect.got[seat].size()); };
  // Too many cards always throw, while too few are excused by an empty pile. A DrawFive with three
  // cards left gives 3, which is below 5 but passes because pileLeft is 0.
  const auto gets = [&](Seat seat, int least, int most) {
    Require(count(seat) <= most, "a card's effect came twice");
    Require(count(seat) >= least || dry, "a card's effect was cut short");
  };
  const std::function<void(Seat)> movesOn = [&](Seat mover) {
    Require(over || now.turn == mover, "the turn went to the wrong seat after a card's effect");
  };

  const AnyCard card = CardOf(effect.card);
  switch (card.Kind()) {
    case Skip: gets(victim, 0, 0), movesOn(next); break;
    // Everyone else is passed over, so the turn comes back to the seat that laid the card.
    case SkipEveryone: gets(victim, 0, 0), movesOn(effect.layer); break;
    case Flip:
      // The end of a match turns the table back to its light side.
      Require(over || now.side != effect.side, "a flip card did not turn the table, or turned it twice");
      movesOn(victim);
      break;
    case DrawTwo: gets(victim, 2, 2), movesOn(next); break;
    case DrawFive: gets(victim, 5, 5), movesOn(next); break;
    case WildDrawFour: gets(victim, 4, 4), movesOn(next); break;
    case Hit2: gets(victim, 0, 4), movesOn(next); break;
    case WildHitFire: gets(victim, 1, 2), movesOn(next); break;
    case WildAllHit:
      for (const Seat seat : kSeats) {
        if (seat != effect.layer && Data().CheckActive(seat)) gets(seat, 0, 2);
      }
      movesOn(victim);
      break;
    case DrawOne:
      // In TUVESH this card loads the launcher once instead of making the victim draw one, so
      // placings are counted and not cards.
      if (now.mode != VeltoGameType::TUVESH) {
        gets(victim, 1, 1);
      } else {
        Require(effect.placings <= 1, "a card's effect came twice");
        Require(effect.placings == 1 || dry, "a card's effect was cut short");
      }
      movesOn(next);
      break;
    case WildTuvesh:
      Require(effect.placings <= VeltoDealcards::kLauncherSlots, "a card's effect came twice");
      // The placings must go on until the launcher has fired and stands empty, unless the pile
      // gives out first.
      Require((effect.placings > 0 && now.launcher.empty()) || dry, "a card's effect was cut short");
      movesOn(next);
      break;
    case WildDrawTwo: {
      const bool caught = count(effect.layer) > 0;
      Require(!caught || count(victim) == 0, "both sides of a challenge drew");
      if (caught) {
        gets(effect.layer, 2, 2);
        movesOn(victim);
      } else {
        gets(victim, 2, 4);
        // The victim draws 2, or 4 in all if two more are added. Three means that the second pair
        // was broken off, which only a dry pile explains.
        Require(count(victim) != 3 || dry, "a card's effect was cut short");
        movesOn(next);
      }
      break;
    }
    case WildDrawColor: CheckSearch(effect, now, dry, next, movesOn); break;
    default: gets(victim, 0, 0), movesOn(victim);
  }
}

void CheckLauncher(Referee::Followed& match, const TableView& now) {
  const TableView& before = match.table;
  // The victim of an effect has lost its turn by the time its cards are placed.
  if (now.launcher.size() > before.launcher.size()) {
    match.placer = Match().Phase() == TurnPhase::Advancing ? Neighbour(now, -1) : now.turn;
  }
  // Whatever has left the launcher must now be in the hand of the seat that placed last. Nothing
  // is checked while no placer is known, as when a match is first seen with a loaded launcher.
  const CardSet fired = SetOf(before.launcher) & ~SetOf(now.launcher);
  Require(!match.placer || (fired & ~SetOf(now.hands[*match.placer])).none(), "the launcher fired at the wrong seat");
}

void CheckDraws(Referee::Followed& match, const TableView& now) {
  using enum TurnPhase;
  const TableView& before = match.table;
  const TurnPhase phase = Match().Phase();
  const bool drawn = now.pileLeft != before.pileLeft;
  Require(!drawn || phase != Dealing, "resuming has cost a card");
  if (match.passed && phase == Advancing) {
    // After a pass the turn may stay or take a single step. CheckDraws must run before
    // _CheckChange clears moved at the new turn, since that flag is what allows the step.
    const bool plainStep = now.turn == before.turn || (match.moved && now.turn == Neighbour(before, 1));
    Require(plainStep && !drawn && now.side == before.side && now.direction == before.direction,
            "a card had its effect after a seat had passed on it");
  }
  if (drawn && phase == BotTurn) Require(!match.drew, "a bot drew twice in one turn");
  // Only draws in these phases are the seat's own. Cards that come during Advancing belong to an
  // effect and do not use up the draw.
  if (drawn && (phase == BotTurn || phase == HumanDrawing || phase == HumanDrew)) match.drew = true;
}

void CheckPhase(Referee::Followed& match) {
  using enum TurnPhase;
  const TurnPhase phase = Match().Phase();
  match.moved |= phase == ChoosingColor || phase == ChoosingPartner;
  // Reaching Moved with no card laid can only be a pass. This holds because _CheckChange runs
  // earlier in the frame and has already set moved for a card that was laid.
  if (phase == Moved && !match.moved) match.moved = match.passed = true;
  match.ended |= phase == Over;
  const bool toMove = phase == BotTurn || phase == HumanTurn || phase == HumanDrew;
  Require(!toMove || !(match.moved || match.ended), "a seat was given a second move");
  Require(phase != HumanTurn || !match.drew, "the human was offered a second draw");
  Require(phase != HumanTurn || match.table.launcher.size() < VeltoDealcards::kLauncherSlots, "the launcher is stuck");
}

/// A staged match may begin in the middle of a turn, with the top card's effect still to come. What a damaged store
/// says is still owed cannot be told apart from that effect, which is then left alone.
Referee::Followed FirstSight(const TableView& table) {
  const TurnStage stage = VeltoRoundManager::GetTurnStage();
  Referee::Followed match{.table = table, .moved = stage == TurnStage::Moved};
  const bool owes = VeltoDealcards::PlacingsOwed() > 0 ||
                    std::ranges::any_of(kSeats, [](Seat seat) { return Data().GetCardsOwed(seat) > 0; });
  const bool pending = Data().GetPlaying() && Data().GetCardIsChange() && !owes;
  match.opening = !Data().GetPlaying();
  // The turn has not stepped yet, so the effect starts without a victim and FollowEffect fills it
  // in. In the ToMove case below, the seat on turn is already the victim.
  if (pending && stage == TurnStage::Moved) {
    match.effect = Referee::Effect{.card = table.top};
  } else if (pending && stage == TurnStage::ToMove && Acts(CardOf(table.top))) {
    match.effect = EffectOn(table, table.turn);
  }
  return match;
}

void SettleEffect(Referee::Followed& match, const TableView& now) {
  using enum TurnPhase;
  const TurnPhase phase = Match().Phase();
  // The first card acts on the seat that opens, without a step.
  if (match.opening && phase == Dealing) match.effect = EffectOn(now, now.turn);
  // Once the deal is over this stays false for the remembered match, so a Dealing phase after a
  // resume does not start the first card's effect again.
  match.opening &= phase == Dealing;
  if (phase != BotTurn && phase != HumanTurn && phase != Over) return;
  // An effect that never got a victim, because the match ended before the turn stepped, is dropped
  // without a check.
  if (match.effect && match.effect->victim) CheckEffect(*match.effect, now, phase == Over);
  match.effect.reset();
}

void CheckPlay(const TableView& before, const TableView& now, const CardSet& laid) {
  const AnyCard card = CardOf(now.top);
  Require(laid[IdOf(now.top)], "a card was lost");
  // Judged by the colour that was in play before, since the new card may already have changed it.
  Require(Follows(card, CardOf(before.top), before.color), "a card was laid that does not match");
  // Quick fingers can draw a card and play it within one frame.
  const CardSet held = SetOf(before.hands[VeltoRoundManager::GetLastTurn()]) | (SetOf(now.drawn) ^ SetOf(before.drawn));
  Require((laid & ~held).none(), "a seat laid a card it did not hold");
  // Other cards may leave the hand together with the top card only for the two discard kinds, and
  // only in its colour: a blue DiscardAll may take blue cards along, but a red one throws.
  for (const int index : before.hands[VeltoRoundManager::GetLastTurn()]) {
    if (!laid[IdOf(index)] || index == now.top) continue;
    const bool discards = card.Kind() == CardKind::DiscardAll || card.Kind() == CardKind::DiscardColor;
    Require(discards && CardOf(index).Color() == card.Color(), "a card went along that should have stayed");
  }
}

// Hands may come back in another order, so they are compared as sets. The launcher and the drawn
// cards must keep their order.
void CheckResumed(const TableView& left, const TableView& now) {
  const auto sameCards = [](const auto& lhs, const auto& rhs) { return SetOf(lhs) == SetOf(rhs); };
  Require(std::ranges::equal(left.hands, now.hands, sameCards) && left.launcher == now.launcher &&
              left.drawn == now.drawn && left.top == now.top && left.color == now.color && left.turn == now.turn &&
              left.direction == now.direction && left.side == now.side && left.pileLeft == now.pileLeft,
          "the resumed match is not the one that was left");
}

}  // namespace

Referee::Referee(Driver& driver) : _driver(driver) {
  _driver.OnFrame = _driver.OnSceneEnd = [this] { CheckFrame(); };
}

// The hooks hold a bare pointer to this object, so they must be gone before it is.
Referee::~Referee() { _driver.OnFrame = _driver.OnSceneEnd = nullptr; }

void Referee::CheckFrame() {
  // Stands before the test for a match, so that it covers the other scenes too.
  Require(_driver.engine().scheduler().RoutinesCutShort() == 0, "a routine touched a destroyed node and ended");
  const NodeRef& scene = _driver.engine().Scene();
  if (!scene->TryGet<VeltoGamePlayManager>()) return;
  std::optional<Followed>& match = _matches[PlayingMode()];
  const TableView now = ViewTable();

  if (scene != _scene) {
    _scene = scene;
    // A play scene that starts with no top card is setting up a new match, so the remembered one
    // of this mode is forgotten instead of compared.
    if (now.top == TableView::kNoCard) match.reset();
    if (match) {
      CheckResumed(match->table, now);
      // Takes over the new snapshot before changed is worked out, so that a mere reordering of a
      // hand is not treated as a change in the match.
      match->table = now;
      ++_resumes;
    }
    _idleFrames = _stillFrames = 0;
  }

  const bool changed = now.top != TableView::kNoCard && (!match || now != match->table);
  // Runs even while there is no top card, so that a deal that never finishes is caught as a stall.
  _CheckProgress(changed);
  if (now.top == TableView::kNoCard) return;

  _stillFrames = changed ? 0 : _stillFrames + 1;
  // The remainder is 0 at a change and then once per kLongestLayout frames of stillness. The fan
  // checks wait for the latter, as _CheckTable runs them only when _stillFrames is above 0.
  if (_stillFrames % kLongestLayout == 0) _CheckTable(now);
  if (changed) {
    // On first sight the table is then compared with itself, so the checks of change find no
    // difference.
    if (!match) match = FirstSight(now);
    _CheckChange(*match, now);
    match->table = now;
  }
  // These two run in every frame, not only on a change, because the phase can move on while the
  // table stays the same.
  SettleEffect(*match, now);
  CheckPhase(*match);
}

/// Run at every change, and now and then while nothing changes.
void Referee::_CheckTable(const TableView& now) const {
  CheckPlaces(now);
  if (Data().GetPlaying()) CheckStore(now);
  if (Match().Phase() == TurnPhase::Dealing) return;
  CheckCardObjects(now);
  if (now.humanMayPlay) CheckPlayableCards(now);
  if (_stillFrames > 0) CheckFan();
  if (_stillFrames > 0 && !now.over) CheckBotFans(*_driver.engine().Scene(), now);
}

void Referee::_CheckProgress(bool changed) {
  using enum TurnPhase;
  const TurnPhase phase = Match().Phase();
  // Phases that wait for the human's choice are left out, so a slow player does not count as a
  // stall. Over counts only until the match is no longer marked as being played.
  const bool gameIsToAct = phase == Dealing || phase == Advancing || phase == BotTurn || phase == HumanDrawing ||
                           phase == Moved || (phase == Over && Data().GetPlaying());
  _idleFrames = changed || !gameIsToAct ? 0 : _idleFrames + 1;
  Require(_idleFrames < kLongestLull, "the match has stalled");
}

void Referee::_CheckChange(Followed& match, const TableView& now) {
  const TableView& before = match.table;
  Require(!match.ended || (before.hands == now.hands && before.drawn == now.drawn), "a card moved after the end");
  Require((SetOf(before.drawn) & ~SetOf(now.drawn)).none(), "a card went back into the draw pile");
  Require((Played(before) & ~Played(now)).none(), "a card came back from the pile");
  CheckLauncher(match, now);
  CheckDraws(match, now);
  if (match.effect) FollowEffect(*match.effect, before, now);
  // Comes after the checks above, which still need to know what the previous seat did.
  if (now.turn != before.turn) match.drew = match.moved = false;

  const CardSet laid = Played(now) & ~Played(before);
  if (laid.none()) {
    Require(IdOf(now.top) == IdOf(before.top), "the top card changed without a play");
    return;
  }
  CheckPlay(before, now, laid);
  ++_plays;
  match.passed = false;

  // The card that ends the search for a colour is laid during the advance, by whoever had to search.
  if (Match().Phase() == TurnPhase::Advancing && CardOf(before.top).Kind() == CardKind::WildDrawColor) return;
  Require(VeltoRoundManager::GetLastTurn() == now.turn, "a seat played out of turn");
  Require(!match.moved, "a seat played twice in one turn");
  match.moved = true;
  // Starts without a victim, which FollowEffect supplies when the turn steps on.
  match.effect = Effect{.card = now.top};
}

}  // namespace tolvaret::drive
