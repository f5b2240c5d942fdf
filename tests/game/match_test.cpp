/*
 * Writes a described table into the stored data as if a match had been left there, then drives the
 * game until that match goes on. Save chooses the mode first, because the card box and the card
 * families follow the playing mode, and then stores the cards, the turn and the flags. Stage
 * resumes what Save stored, while Kill and KillAndResume break off and pick up again. The waiting
 * methods step the game until a phase or a control appears, so a test reads as a list of moves.
 */
#include "game/match_test.h"

#include <algorithm>
#include <stdexcept>

#include "autoplay/introductions.h"
#include "core/color_type_manager.h"
#include "core/config.h"
#include "core/io_manager.h"
#include "match/dealcards.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

constexpr int kPairingSeed = 7;

// Cuts the folder off a picture's name, so "cards/red-1" becomes "red-1". A name without a slash
// stays whole, since npos + 1 is 0.
std::string NameOf(int index) {
  const std::string picture = VeltoDealcards::GetSpriteCardPackUsing(index);
  return picture.substr(picture.find('/') + 1);
}

// With two cards of the same name in the hand, the first one held is meant.
int IndexInHand(const std::string& card) {
  for (const AnyCard held : Hands().GetListCardUser(Player)) {
    if (NameOf(held.Index()) == card) return held.Index();
  }
  throw std::invalid_argument("the human does not hold " + card);
}

/// A whole deck, from which cards are taken by name.
class CardBox {
 public:
  explicit CardBox(VeltoMorvaSide side) {
    const int size = WithPlayingFamily([]<class F>(F) { return kDeckSize<F>; });
    for (int index = 0; index < size; ++index) _left.push_back(AnyCard(PlayingMode(), index).OnSide(side));
  }

  AnyCard Take(const std::string& name) {
    const auto found = std::ranges::find(_left, name, [](AnyCard card) { return NameOf(card.Index()); });
    // Each copy can be taken once. Asking for one copy more than the deck holds is a mistake in
    // the test's situation and ends it here.
    if (found == _left.end()) throw std::invalid_argument("the deck has no more " + name);
    const AnyCard card = *found;
    _left.erase(found);
    return card;
  }

  /// Also stores it as drawn.
  AnyCard Draw(const std::string& name) { return _Record(Take(name)); }
  // The exchange empties the box before the cards are recorded, so none can be taken afterwards.
  void DrawTheRest() { std::ranges::for_each(std::exchange(_left, {}), _Record); }

 private:
  static AnyCard _Record(AnyCard card) {
    card.Visit([](auto typed) { Data().AddCardWithDrawn(typed); });
    return card;
  }

  CardList _left;
};

void SaveCards(const Situation& situation) {
  CardBox box(situation.side);
  // Must come before the first Draw, as each Draw adds its card to this list.
  Data().ResetCardWithDrawn();
  const AnyCard top = box.Draw(situation.top);
  Data().SetLastCardPlay(top.Index());
  // A top card without a colour, such as a wild, needs situation.color, because value() throws on
  // an empty optional.
  VeltoColorTypeManager::Instance().SetColorPlay(situation.color ? *situation.color : top.Color().value());
  VeltoColorTypeManager::Instance().SetLastColorPlay(situation.colorBefore);

  for (const Seat seat : kSeats) {
    CardList hand;
    for (const std::string& name : situation.hands[seat]) hand.push_back(box.Draw(name));
    WithPlayingFamily([&]<class F>(F) { Data().UpdateCardInHand(seat, ListOf<F>(hand)); });
    // A bot without cards counts as absent. A test that wants a bot with an empty hand must
    // activate it after Save.
    if (seat != Player) Data().SetActive(seat, !hand.empty());
  }
  for (const Seat seat : kSeats) Data().SetCardsOwed(seat, 0);
  if (situation.mode == VeltoGameType::TUVESH) {
    IOManager::Instance().Set(keys::KEY_VELTO_TUVESH_PLACINGS_OWED, 0, true);
    Data().ClearTuveshLauncher();
    int slot = 0;
    for (const std::string& name : situation.launcher) Data().AddCardToTuveshLauncher(slot++, box.Draw(name).Index());
    Data().SetTuveshPositionLose(situation.losingSlot);
  }
  if (situation.pile) {
    // Taken but not recorded, these cards remain to be drawn, and the rest of the deck is recorded
    // as gone. With 108 cards and a pile of three, 105 end up recorded, hands and top card
    // included.
    for (const std::string& name : *situation.pile) box.Take(name);
    box.DrawTheRest();
  }
}

void ChooseMode(VeltoGameType mode) {
  VeltoGameTypeManager::Instance().SetMainGameRule(mode);
  VeltoGameTypeManager::Instance().SetPlayingGameRule(mode);
}

}  // namespace

drive::AutoPlayer& MatchTest::player() {
  referee();
  if (!_player) _player.emplace(game(), options.seed);
  return *_player;
}

drive::Referee& MatchTest::referee() {
  if (!_referee) _referee.emplace(game());
  return *_referee;
}

void MatchTest::SkipIntroductions() {
  // Skipping starts from the loading scene, so a second Save in the same test first restarts the
  // game.
  if (game().Scene() != "loading") Kill();
  drive::SkipIntroductions(game());
}

void MatchTest::Save(const Situation& situation) {
  SkipIntroductions();
  ChooseMode(situation.mode);
  if (situation.mode == VeltoGameType::MORVA) {
    Data().SetSideCardPlaying(situation.side);
    // The stored seed and the live pairing must agree, or a card would have another back after the
    // resume.
    Data().SetSeedDeckPlaying(kPairingSeed);
    FacePairing::Instance().SetSeed(kPairingSeed);
  }
  SaveCards(situation);
  Data().RandomAvatarBotFirstTime(1);
  VeltoRoundManager::SetPlayerTurn(situation.turn);
  VeltoRoundManager::SetTurnStage(situation.stage);
  VeltoRoundManager::SetTurnRound(TurnDirection::LEFT);
  Data().SetCardIsChange(situation.pending);
  Data().SetPlaying(true);
  referee().ForgetSavedMatches();
}

void MatchTest::Stage(const Situation& situation) {
  Save(situation);
  player().EnterMatch(situation.mode, 2);
  game().Until("the match to go on", [] { return Match().Phase() != TurnPhase::Dealing; });
}

void MatchTest::Kill() {
  // Without the commit, a restart could lose what the test wrote after the last frame.
  game().engine().device().preferences.Commit();
  game().Restart();
}

void MatchTest::KillAndResume(VeltoGameType mode) {
  Kill();
  player().EnterMatch(mode, 2);
}

void MatchTest::Play(const std::string& card) {
  // The order matters: ControlOf throws if the card is not in the hand, so it is asked only once
  // the human may play.
  game().Until("the human's move", [&] { return Match().PlayerCanPlayCard() && game().CanTap(ControlOf(card)); });
  player().Play(IndexInHand(card));
}

void MatchTest::UntilPhase(TurnPhase phase) {
  game().Until("phase " + std::to_string(static_cast<int>(phase)), [phase] { return Match().Phase() == phase; });
}

drive::TableView MatchTest::Advance() {
  UntilPhase(TurnPhase::Advancing);
  drive::TableView table;
  game().Until("the hand-over", [&] {
    const bool advancing = Match().Phase() == TurnPhase::Advancing;
    // Overwritten in each frame of the phase, so the answer is the table as it stood in the last
    // of them.
    if (advancing) table = drive::ViewTable();
    return !advancing;
  });
  return table;
}

CardNames MatchTest::Hand(Seat seat) {
  CardNames names;
  for (const AnyCard card : Hands().GetListCardUser(seat)) names.push_back(NameOf(card.Index()));
  return names;
}

std::string MatchTest::Top() { return NameOf(Match().LastCardPlay().value().Index()); }

std::string MatchTest::ControlOf(const std::string& card) { return "hand." + std::to_string(IndexInHand(card)); }

}  // namespace tolvaret
