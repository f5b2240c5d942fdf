// The saved match of each mode. It is written piece by piece as the match goes on.
#include "core/config.h"
#include "core/data_manager.h"
#include "core/io_manager.h"
#include "core/record_json.h"

namespace tolvaret {
namespace {

using namespace keys;

// Both spellings are part of the save format. Reading compares with kDarkSide only, so any other
// text, an empty one too, means the light side.
constexpr std::string_view kLightSide = "LIGHT";
constexpr std::string_view kDarkSide = "DARK";
// Stored as these numbers, so they must keep their values. 0 is also what a missing value reads
// as.
constexpr int kNoAnswer = 0, kDeclined = 1, kChallenged = 2;

}  // namespace

// Reads every piece of the mode's match into memory and only then decides whether it can go on. It
// depends on _active, so the seats must be known before it runs.
void VeltoDataManager::_LoadSavedMatch(VeltoGameType mode) {
  const auto drawn = LoadRecord<CardWithDrawnSave>(KEY_VELTO_CARD_WITH_DRAWN_SAVE[mode]);
  _drawn[mode] = drawn.record;
  bool cardsLost = !drawn.damagedFields.empty();

  for (const Seat seat : kSeats) {
    const auto hand = LoadRecord<GameSave>(KEY_VELTO_GAME_SAVE[mode][seat]);
    _hands[mode][seat] = hand.record;
    // The damaged hand of an empty seat costs nothing, and neither does damage to another field of
    // the record: only the cards of a seat in play matter.
    cardsLost |= _active[mode][seat] && hand.Damaged("CardInHand");
  }
  if (mode == VeltoGameType::TUVESH) {
    // There is one launcher for the whole store, so only Tuvesh's turn in the loop over the modes
    // may load it.
    const auto launcher = LoadRecord<TuveshLauncher>(KEY_VELTO_TUVESH_LAUNCHER);
    _launcher = launcher.record;
    cardsLost |= !launcher.damagedFields.empty();
  }
  // A hand that reads as empty would pass for a win, and somebody would pay for it.
  if (cardsLost) EndSavedMatch(SaveEnd::Damaged, mode);

  // The tutorial comes before any saved match. Played now, it would take over the seats of this one.
  if (GetPlaying(mode) && GetGuide()) {
    // A match that was ended as damaged above no longer counts as saved here, so in that case the
    // tutorial stays pending.
    ReportDamage(KEY_VELTO_GUIDE, "a match has been saved since the tutorial");
    SetGuide(false);
  }
}

bool VeltoDataManager::GetPlaying(VeltoGameType mode) const {
  return _store.GetBool(KEY_VELTO_MODE_PLAYING[mode], false);
}
void VeltoDataManager::SetPlaying(bool saved, VeltoGameType mode) {
  _store.Set(KEY_VELTO_MODE_PLAYING[mode], saved, true);
}
// Clears the flag alone; the hands and the other pieces stay where they are. Without a saved match
// it does nothing, so a second call raises no second event.
void VeltoDataManager::EndSavedMatch(SaveEnd why, VeltoGameType mode) {
  if (!GetPlaying(mode)) return;
  // Before the event, so that a subscriber who asks GetPlaying already sees the match as ended.
  SetPlaying(false, mode);
  OnSavedMatchEnded.Raise(mode, why);
}

// Changes the copy in memory first and writes the JSON made from it, so GetGameSave and the store
// agree. Only the cards are replaced; whatever else the record holds is written back unchanged.
void VeltoDataManager::_SaveHand(VeltoGameType mode, Seat seat, std::vector<int> indexes) {
  _hands[mode][seat].CardInHand = std::move(indexes);
  _store.Set(KEY_VELTO_GAME_SAVE[mode][seat], ToJson(_hands[mode][seat]), true);
}

// Appends without looking for duplicates, so the list keeps the order of the calls.
void VeltoDataManager::_AddDrawn(VeltoGameType mode, int index) {
  _drawn[mode].CardWithDrawn.push_back(index);
  _store.Set(KEY_VELTO_CARD_WITH_DRAWN_SAVE[mode], ToJson(_drawn[mode]), true);
}

// Writes an empty record rather than removing the key, so the next load finds a whole one.
void VeltoDataManager::ResetCardWithDrawn() {
  const VeltoGameType mode = PlayingMode();
  _drawn[mode] = {};
  _store.Set(KEY_VELTO_CARD_WITH_DRAWN_SAVE[mode], ToJson(_drawn[mode]), true);
}

int VeltoDataManager::GetLastCardPlay(VeltoGameType mode) const {
  return _store.GetInt(KEY_VELTO_LAST_CARD_PLAY[mode], 0);
}
void VeltoDataManager::SetLastCardPlay(int index) { _store.Set(KEY_VELTO_LAST_CARD_PLAY[PlayingMode()], index, true); }

bool VeltoDataManager::GetCardIsChange() const {
  return _store.GetBool(KEY_VELTO_CARD_IS_CHANGE[PlayingMode()], false);
}
void VeltoDataManager::SetCardIsChange(bool pending) {
  _store.Set(KEY_VELTO_CARD_IS_CHANGE[PlayingMode()], pending, true);
}

int VeltoDataManager::GetCardsOwed(Seat seat) const {
  return _store.GetInt(KEY_VELTO_CARDS_OWED[PlayingMode()][seat], 0);
}
void VeltoDataManager::SetCardsOwed(Seat seat, int cards) {
  _store.Set(KEY_VELTO_CARDS_OWED[PlayingMode()][seat], cards, true);
}

// Any number but 1 and 2 counts as no answer, so an unknown value never passes for a decision.
std::optional<bool> VeltoDataManager::GetChallengeAnswer() const {
  switch (_store.GetInt(KEY_VELTO_CHALLENGE_ANSWER[PlayingMode()], kNoAnswer)) {
    case kDeclined: return false;
    case kChallenged: return true;
    default: return std::nullopt;
  }
}
// The reverse of the getter: true is stored as 2, false as 1 and an empty answer as 0. Declining
// and not having answered thus stay distinct.
void VeltoDataManager::SetChallengeAnswer(std::optional<bool> challenged) {
  const int answer = challenged ? (*challenged ? kChallenged : kDeclined) : kNoAnswer;
  _store.Set(KEY_VELTO_CHALLENGE_ANSWER[PlayingMode()], answer, true);
}

VeltoMorvaSide VeltoDataManager::GetSideCardPlaying() const {
  const bool dark = _store.GetString(KEY_VELTO_SIDE_CARD_PLAYING, "") == kDarkSide;
  return dark ? VeltoMorvaSide::DarkSide : VeltoMorvaSide::LightSide;
}

void VeltoDataManager::SetSideCardPlaying(VeltoMorvaSide side) {
  _store.Set(KEY_VELTO_SIDE_CARD_PLAYING, side == VeltoMorvaSide::DarkSide ? kDarkSide : kLightSide, true);
}

int VeltoDataManager::GetSeedDeckPlaying() const { return _store.GetInt(KEY_VELTO_SEED_DECK_PLAYING, 0); }
void VeltoDataManager::SetSeedDeckPlaying(int seed) { _store.Set(KEY_VELTO_SEED_DECK_PLAYING, seed, true); }

// The two lists must grow together, as entry n of one belongs to entry n of the other: card 7 in
// slot 3 appends 3 to the first and 7 to the second. Whether the slot is already taken is for the
// caller to know.
void VeltoDataManager::AddCardToTuveshLauncher(int position, int indexCard) {
  _launcher.PositionHaveCard.push_back(position);
  _launcher.IndexCard.push_back(indexCard);
  _store.Set(KEY_VELTO_TUVESH_LAUNCHER, ToJson(_launcher), true);
}

// Empties both lists at once, which keeps them in step.
void VeltoDataManager::ClearTuveshLauncher() {
  _launcher = {};
  _store.Set(KEY_VELTO_TUVESH_LAUNCHER, ToJson(_launcher), true);
}

int VeltoDataManager::GetTuveshPositionLose() const { return _store.GetInt(KEY_VELTO_TUVESH_POSITION_LOSE, 0); }
void VeltoDataManager::SetTuveshPositionLose(int position) {
  _store.Set(KEY_VELTO_TUVESH_POSITION_LOSE, position, true);
}

// Goes by the main mode, not the playing one, because the number of players belongs to setting a
// table.
int VeltoDataManager::GetQuantityPlayerIntable() const {
  return _store.GetInt(KEY_VELTO_QUANTITY_PLAYER_IN_TABLE[MainMode()], 0);
}
void VeltoDataManager::SetQuantityPlayerInTable(int quantity) {
  _store.Set(KEY_VELTO_QUANTITY_PLAYER_IN_TABLE[MainMode()], quantity, true);
}

// Stored by name and not by number, so the spelling in kSeatNames is part of the save format.
Seat VeltoDataManager::GetLastWin() const { return SeatNamed(_store.GetString(KEY_VELTO_LAST_WIN, "")); }
void VeltoDataManager::SetLastWin(Seat seat) { _store.Set(KEY_VELTO_LAST_WIN, kSeatNames[seat], true); }

}  // namespace tolvaret
