#include "match/game_save.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "core/config.h"
#include "core/data_manager.h"
#include "core/io_manager.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"
#include "match/round_manager.h"
#include "match/table_side.h"

namespace tolvaret {
namespace {

void Append(CardList& cards, const std::vector<int>& indices) {
  for (const int index : indices) cards.emplace_back(PlayingMode(), index);
}

/// Whether every index is a card, and no card is there twice, by the same face or by both.
bool AreDistinctCards(const CardList& cards) {
  std::set<int> seen;
  return std::ranges::all_of(cards, [&](AnyCard card) {
    return card.IsValid() && seen.insert(card.OnSide(VeltoMorvaSide::LightSide).Index()).second;
  });
}

/// Also puts the pairing in force, which the checks after it need.
bool HasPairing() {
  if (PlayingMode() != VeltoGameType::MORVA) return true;
  const int seed = Data().GetSeedDeckPlaying();
  if (seed == FacePairing::kNoSeed) return false;
  FacePairing::Instance().SetSeed(seed);
  return true;
}

bool HasOpponent() {
  return std::ranges::any_of(kBotSeats, [](Seat bot) { return Data().CheckActive(bot); });
}

bool HasPlayerOnTurn() { return Data().CheckActive(VeltoRoundManager::GetPlayerTurn()); }

bool HasSoundCardsInPlay() { return AreDistinctCards(VeltoGameSave::CardsInPlay()); }

bool HasSoundDrawnList() {
  CardList drawn;
  Append(drawn, Data().GetCardWithDrawn().CardWithDrawn);
  return AreDistinctCards(drawn);
}

/// A coloured top card tells the colour by itself.
bool HasColor() {
  if (AnyCard(PlayingMode(), Data().GetLastCardPlay()).OnSide(Data().GetSideCardPlaying()).Color()) return true;
  return ColorInPlay() == OnSideInPlay(ColorInPlay());
}

bool HasSoundLauncher() {
  if (PlayingMode() != VeltoGameType::TUVESH) return true;
  const auto isSlot = [](int slot) { return slot >= 0 && slot < VeltoDealcards::kLauncherSlots; };
  const TuveshLauncher& launcher = Data().GetTuveshLauncher();
  const std::vector<int>& slots = launcher.PositionHaveCard;
  return isSlot(Data().GetTuveshPositionLose()) && std::ranges::all_of(slots, isSlot) &&
         slots.size() == launcher.IndexCard.size() && std::set(slots.begin(), slots.end()).size() == slots.size();
}

/// Cards are owed only while a penalty, or the human's press of the Gorrin launcher, gives them, and then to a seat
/// that holds cards. No more than the harshest penalty.
bool HasSoundDebts() {
  constexpr int kMostCardsOwed = 5;
  const TurnStage stage = VeltoRoundManager::GetTurnStage();
  return std::ranges::all_of(kSeats, [&](Seat seat) {
    const int owed = Data().GetCardsOwed(seat);
    if (owed == 0) return true;
    const bool holds = Data().CheckActive(seat) && !Data().GetGameSave(seat).CardInHand.empty();
    return owed > 0 && owed <= kMostCardsOwed && holds && (stage != TurnStage::Drew || seat == Player);
  });
}

/// Placings are owed to the seat's own draw, or to an effect whose victim has lost its turn.
bool HasSoundPlacings() {
  if (PlayingMode() != VeltoGameType::TUVESH) return true;
  const int owed = VeltoDealcards::PlacingsOwed();
  if (owed == 0) return true;
  const Seat onTurn = VeltoRoundManager::GetPlayerTurn();
  const Seat placer = SeatNamed(IOManager::Instance().GetString(keys::KEY_VELTO_TUVESH_LAST_PLACER, ""));
  const TurnStage stage = VeltoRoundManager::GetTurnStage();
  const bool ownDraw = stage == TurnStage::Drew && placer == onTurn;
  const bool effect = stage == TurnStage::ToMove && placer == VeltoRoundManager::GetPreviousTurn();
  const TuveshLauncher& launcher = Data().GetTuveshLauncher();
  const int free = VeltoDealcards::kLauncherSlots - static_cast<int>(launcher.PositionHaveCard.size());
  return owed > 0 && owed <= free && (ownDraw || effect);
}

/// A seat draws for its own turn only once the top card has acted on it, so that no effect can still be pending.
bool HasNoEffectBehindADraw() {
  const AnyCard top = AnyCard(PlayingMode(), Data().GetLastCardPlay()).OnSide(Data().GetSideCardPlaying());
  return !(Data().GetCardIsChange() && VeltoRoundManager::GetTurnStage() == TurnStage::Drew &&
           VeltoGamePlayManager::Acts(top));
}

struct Check {
  bool (*passes)();
  std::string_view fault;
};

/// Each may rely on those before it.
constexpr std::array kChecks{
    Check{HasPairing, "the faces of its cards are not paired"},
    Check{HasOpponent, "it has no opponent"},
    Check{HasPlayerOnTurn, "an empty seat is on turn"},
    Check{VeltoRoundManager::HasTurnRound, "its direction is unknown"},
    Check{HasSoundLauncher, "its launcher is impossible"},
    Check{HasSoundDebts, "it owes impossible cards"},
    Check{HasSoundPlacings, "it owes impossible placings"},
    Check{HasSoundCardsInPlay, "a card in play is unknown or held twice"},
    Check{HasSoundDrawnList, "a drawn card is unknown or listed twice"},
    Check{HasColor, "its colour is of the other side"},
    Check{HasNoEffectBehindADraw, "a card's effect is pending on a seat that has drawn"},
};

}  // namespace

bool VeltoGameSave::CanResume() {
  if (!Data().GetPlaying()) return false;
  const Check* failed = std::ranges::find_if(kChecks, [](const Check& check) { return !check.passes(); });
  if (failed == kChecks.end()) return true;

  Log("the saved " + std::string(kModeNames[PlayingMode()]) + " match was dropped: " + std::string(failed->fault));
  Data().EndSavedMatch(VeltoDataManager::SaveEnd::Damaged);
  return false;
}

CardList VeltoGameSave::SavedHand(Seat seat) {
  CardList hand;
  Append(hand, Data().GetGameSave(seat).CardInHand);
  // A flip rewrites no saved hand, so a card may be stored by either face.
  for (AnyCard& card : hand) card = card.OnSide(Data().GetSideCardPlaying());
  return hand;
}

CardList VeltoGameSave::CardsInPlay() {
  CardList cards{AnyCard(PlayingMode(), Data().GetLastCardPlay())};
  for (const Seat seat : kSeats) {
    if (Data().CheckActive(seat)) Append(cards, Data().GetGameSave(seat).CardInHand);
  }
  if (PlayingMode() == VeltoGameType::TUVESH) Append(cards, Data().GetTuveshLauncher().IndexCard);
  return cards;
}

}  // namespace tolvaret
