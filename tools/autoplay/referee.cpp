#include "autoplay/referee.h"

#include <algorithm>
#include <bitset>
#include <cmath>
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
constexpr int kLongestLayout = 2 * kFramesPerSecond;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(std::string("the referee objects: ") + fault);
}

AnyCard CardOf(int index) { return {PlayingMode(), index}; }
int IdOf(int index) { return CardOf(index).OnSide(VeltoMorvaSide::LightSide).Index(); }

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

CardSet Played(const TableView& table) { return SetOf(table.drawn) & ~Held(table); }

void CheckPlaces(const TableView& table) {
  const int deckSize = WithPlayingFamily([]<class F>(F) { return kDeckSize<F>; });
  Require(std::ssize(table.drawn) + table.pileLeft == deckSize, "the drawn cards and the pile do not make a deck");
  Require((Held(table) & ~SetOf(table.drawn)).none(), "a card is held that was never drawn");
  Require(Played(table)[IdOf(table.top)], "the top card is not on the pile");
  const auto topColor = CardOf(table.top).Color();
  Require(!topColor || topColor == table.color, "the colour in play is not that of the top card");
  Require(Data().CheckActive(table.turn), "an empty seat is on turn");
  for (const Seat seat : kSeats) {
    Require(Data().CheckActive(seat) || table.hands[seat].empty(), "an empty seat holds cards");
    for (const int index : table.hands[seat]) {
      Require(CardOf(index).OnSide(table.side).Index() == index, "a card shows the wrong side");
    }
  }
}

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
  Require(std::ranges::equal(Match().DictCardImage(), table.hands[Player],
                             [&](const NodeRef& object, int index) {
                               return shows(object, index) && object->Control() == "hand." + std::to_string(index);
                             }),
          "the card objects are not the human's hand");
}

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
    if (card.Get<DragHandler>().Dragging()) continue;
    const float mostLift = card.Size().y * card.Scale().y;
    Require(card.Visible() && glm::distance(card.Position(), places[i]) < mostLift, "a card is astray from the hand");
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
      Require(card.Active() == (i < angles.size()), "a bot's fan shows the wrong number of cards");
      if (!card.Active()) continue;
      Require(std::abs(std::remainder(card.Angle() - angles[i], 360.f)) < 1, "a card is askew in a bot's fan");
      Require(glm::distance(card.Position(), Vec2(0)) < 1 && std::abs(card.Scale().x - 1) < 0.01f,
              "a card of a bot's fan is out of place");
    }
  }
}

/// The next seat at the table, with (1) or against (-1) the direction of play.
Seat Neighbour(const TableView& table, int sense) {
  const int step = kSeatCount + (table.direction == TurnDirection::LEFT ? sense : -sense);
  int seat = SeatIndex(table.turn);
  do {
    seat = (seat + step) % kSeatCount;
  } while (!Data().CheckActive(kSeats[seat]));
  return kSeats[seat];
}

void CheckLauncher(Referee::Followed& match, const TableView& now) {
  const TableView& before = match.table;
  // The victim of an effect has lost its turn by the time its cards are placed.
  if (now.launcher.size() > before.launcher.size()) {
    match.placer = Match().Phase() == TurnPhase::Advancing ? Neighbour(now, -1) : now.turn;
  }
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
    const bool plainStep = now.turn == before.turn || (match.moved && now.turn == Neighbour(before, 1));
    Require(plainStep && !drawn && now.side == before.side && now.direction == before.direction,
            "a card had its effect after a seat had passed on it");
  }
  if (drawn && phase == BotTurn) Require(!match.drew, "a bot drew twice in one turn");
  if (drawn && (phase == BotTurn || phase == HumanDrawing || phase == HumanDrew)) match.drew = true;
}

void CheckPhase(Referee::Followed& match) {
  using enum TurnPhase;
  const TurnPhase phase = Match().Phase();
  match.moved |= phase == ChoosingColor || phase == ChoosingPartner;
  if (phase == Moved && !match.moved) match.moved = match.passed = true;
  match.ended |= phase == Over;
  const bool toMove = phase == BotTurn || phase == HumanTurn || phase == HumanDrew;
  Require(!toMove || !(match.moved || match.ended), "a seat was given a second move");
  Require(phase != HumanTurn || !match.drew, "the human was offered a second draw");
  Require(phase != HumanTurn || match.table.launcher.size() < VeltoDealcards::kLauncherSlots, "the launcher is stuck");
}

/// A staged match may begin in the middle of a turn.
Referee::Followed FirstSight(const TableView& table) {
  return {.table = table, .moved = VeltoRoundManager::GetTurnStage() == TurnStage::Moved};
}

void CheckPlay(const TableView& before, const TableView& now, const CardSet& laid) {
  const AnyCard card = CardOf(now.top);
  Require(laid[IdOf(now.top)], "a card was lost");
  Require(Follows(card, CardOf(before.top), before.color), "a card was laid that does not match");
  // Quick fingers can draw a card and play it within one frame.
  const CardSet held = SetOf(before.hands[VeltoRoundManager::GetLastTurn()]) | (SetOf(now.drawn) ^ SetOf(before.drawn));
  Require((laid & ~held).none(), "a seat laid a card it did not hold");
  for (const int index : before.hands[VeltoRoundManager::GetLastTurn()]) {
    if (!laid[IdOf(index)] || index == now.top) continue;
    const bool discards = card.Kind() == CardKind::DiscardAll || card.Kind() == CardKind::DiscardColor;
    Require(discards && CardOf(index).Color() == card.Color(), "a card went along that should have stayed");
  }
}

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

Referee::~Referee() { _driver.OnFrame = _driver.OnSceneEnd = nullptr; }

void Referee::CheckFrame() {
  Require(_driver.engine().scheduler().RoutinesCutShort() == 0, "a routine touched a destroyed node and ended");
  const NodeRef& scene = _driver.engine().Scene();
  if (!scene->TryGet<VeltoGamePlayManager>()) return;
  std::optional<Followed>& match = _matches[PlayingMode()];
  const TableView now = ViewTable();

  if (scene != _scene) {
    _scene = scene;
    if (now.top == TableView::kNoCard) match.reset();
    if (match) {
      CheckResumed(match->table, now);
      match->table = now;
      ++_resumes;
    }
    _idleFrames = _stillFrames = 0;
  }

  const bool changed = now.top != TableView::kNoCard && (!match || now != match->table);
  _CheckProgress(changed);
  if (now.top == TableView::kNoCard) return;

  _stillFrames = changed ? 0 : _stillFrames + 1;
  if (_stillFrames % kLongestLayout == 0) _CheckTable(now);
  if (changed) {
    if (!match) match = FirstSight(now);
    _CheckChange(*match, now);
    match->table = now;
  }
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
}

}  // namespace tolvaret::drive
