/*
 * Keeps the turn state in the IOManager store rather than in members, so the static calls read it
 * afresh and a resumed match finds it again. The next and previous seats are not stored but worked
 * out by Neighbour from the seat on turn and the direction.
 */
#include "match/round_manager.h"

#include "core/color_type_manager.h"
#include "core/config.h"
#include "core/data_manager.h"
#include "core/io_manager.h"
#include "match/game_play_manager.h"

namespace tolvaret {
namespace {

constexpr int kFirstPileLayer = 30;

IOManager& Store() { return IOManager::Instance(); }

const std::string& StoredDirection() { return Store().GetString(keys::KEY_VELTO_TURN_GO[PlayingMode()], ""); }

/// The first seat at the table that lies with (1) or against (-1) the direction of play from the seat on turn.
Seat Neighbour(int sense) {
  // LEFT walks up the seats and RIGHT walks down. Asking for the previous seat flips the sign, so
  // -1 under RIGHT steps by +1.
  const int step = VeltoRoundManager::GetTurnRound() == TurnDirection::LEFT ? sense : -sense;
  Seat seat = VeltoRoundManager::GetPlayerTurn();
  do {
    // Adding the seat count keeps the remainder from going negative: from seat 0 with step -1, (0
    // - 1 + 6) % 6 gives seat 5. The walk comes back to the seat on turn when no other is active,
    // and would not end without any active seat.
    seat = kSeats[(SeatIndex(seat) + step + kSeatCount) % kSeatCount];
  } while (!Data().CheckActive(seat));
  return seat;
}

}  // namespace

std::string_view DirectionName(TurnDirection direction) { return direction == TurnDirection::LEFT ? "LEFT" : "RIGHT"; }

void VeltoRoundManager::OnCreate() {
  for (const KeyName& key : keys::KEY_VELTO_LAYER_CARD_OBJECT) Store().Set(key, kFirstPileLayer, false);
}

Seat VeltoRoundManager::GetPlayerTurn() {
  return SeatNamed(Store().GetString(keys::KEY_VELTO_PLAYER_TURN[PlayingMode()], ""));
}

void VeltoRoundManager::SetPlayerTurn(Seat playerPosition) {
  // The stage is reset right after the seat, so a caller that wants another stage must set it
  // afterwards.
  Store().Set(keys::KEY_VELTO_PLAYER_TURN[PlayingMode()], kSeatNames[playerPosition], true);
  SetTurnStage(TurnStage::ToMove);
}

Seat VeltoRoundManager::GetNextTurn() { return Neighbour(1); }

Seat VeltoRoundManager::GetPreviousTurn() { return Neighbour(-1); }

TurnStage VeltoRoundManager::GetTurnStage() {
  // A mode with nothing stored yet gives 0, which is ToMove.
  return static_cast<TurnStage>(Store().GetInt(keys::KEY_VELTO_TURN_STAGE[PlayingMode()], 0));
}

void VeltoRoundManager::SetTurnStage(TurnStage stage) {
  Store().Set(keys::KEY_VELTO_TURN_STAGE[PlayingMode()], static_cast<int>(stage), true);
}

TurnDirection VeltoRoundManager::GetTurnRound() {
  return StoredDirection() == DirectionName(TurnDirection::RIGHT) ? TurnDirection::RIGHT : TurnDirection::LEFT;
}

void VeltoRoundManager::SetTurnRound(TurnDirection turn) {
  Store().Set(keys::KEY_VELTO_TURN_GO[PlayingMode()], DirectionName(turn), true);
}

// An empty store is read as LEFT by GetTurnRound, but the empty text differs from that name, so
// the answer is false.
bool VeltoRoundManager::HasTurnRound() { return StoredDirection() == DirectionName(GetTurnRound()); }

Seat VeltoRoundManager::GetLastTurn() { return SeatNamed(Store().GetString(keys::KEY_VELTO_LAST_TURN, "")); }

void VeltoRoundManager::SetLastTurn(Seat playerPosition) {
  Store().Set(keys::KEY_VELTO_LAST_TURN, kSeatNames[playerPosition], true);
}

void VeltoRoundManager::SetColorPlay(VeltoColorType color) {
  VeltoColorTypeManager::Instance().SetColorPlay(color);
  Match().ChangeCircleColor();
}

int VeltoRoundManager::GetLayerCardObject() {
  return Store().GetInt(keys::KEY_VELTO_LAYER_CARD_OBJECT[PlayingMode()], 0);
}

void VeltoRoundManager::IncreaseLayerCardObjectByOne() {
  Store().Set(keys::KEY_VELTO_LAYER_CARD_OBJECT[PlayingMode()], GetLayerCardObject() + 1, true);
}

}  // namespace tolvaret
