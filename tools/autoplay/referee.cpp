#include "autoplay/referee.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string>

#include "core/data_manager.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"

namespace tolvaret::drive {
namespace {

/// A card is known by its light face, so that a flip changes no set.
using CardSet = std::bitset<CardMask::kBits>;

constexpr int kLongestLull = 15 * kFramesPerSecond;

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

void CheckPlay(const TableView& before, const TableView& now, const CardSet& laid) {
  const AnyCard card = CardOf(now.top);
  Require(laid[IdOf(now.top)], "a card was lost");
  Require(Follows(card, CardOf(before.top), before.color), "a card was laid that does not match");
  Require((laid & ~SetOf(before.hands[VeltoRoundManager::GetLastTurn()])).none(), "a seat laid a card it did not hold");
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
              left.direction == now.direction,
          "the resumed match is not the one that was left");
}

}  // namespace

Referee::Referee(Driver& driver) : _driver(driver) {
  _driver.OnFrame = [this] { _CheckFrame(); };
}

Referee::~Referee() { _driver.OnFrame = nullptr; }

void Referee::_CheckFrame() {
  const NodeRef& scene = _driver.engine().Scene();
  if (!scene->TryGet<VeltoGamePlayManager>()) return;
  std::optional<Followed>& match = _matches[PlayingMode()];
  const TableView now = ViewTable();

  if (scene != _scene) {
    _scene = scene;
    if (now.top == TableView::kNoCard) match.reset();
    if (match) CheckResumed(match->table, now);
    if (match) match->table = now;
    _idleFrames = 0;
  }

  const bool changed = now.top != TableView::kNoCard && (!match || now != match->table);
  _CheckProgress(changed);
  if (!changed) return;

  CheckPlaces(now);
  if (Match().Phase() != TurnPhase::Dealing) CheckCardObjects(now);
  if (Data().GetPlaying()) CheckStore(now);
  if (match) {
    _CheckChange(*match, now);
    match->table = now;
  } else {
    match = Followed{now};
  }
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
  Require(!before.over || (before.hands == now.hands && before.drawn == now.drawn), "a card moved after the end");
  Require((SetOf(before.drawn) & ~SetOf(now.drawn)).none(), "a card went back into the draw pile");
  Require((Played(before) & ~Played(now)).none(), "a card came back from the pile");
  if (now.turn != before.turn) match.moved = false;

  const CardSet laid = Played(now) & ~Played(before);
  if (laid.none()) {
    Require(IdOf(now.top) == IdOf(before.top), "the top card changed without a play");
    return;
  }
  CheckPlay(before, now, laid);
  ++_plays;

  // The card that ends the search for a colour is laid during the advance, by whoever had to search.
  if (Match().Phase() == TurnPhase::Advancing && CardOf(before.top).Kind() == CardKind::WildDrawColor) return;
  Require(VeltoRoundManager::GetLastTurn() == now.turn, "a seat played out of turn");
  Require(!match.moved, "a seat played twice in one turn");
  match.moved = true;
}

}  // namespace tolvaret::drive
