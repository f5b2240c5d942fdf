// The Tuvesh launcher. A draw goes into one of five slots; whoever fills the hidden losing slot takes all its cards.
//
// The store mirrors the launcher at every step, also while it fires, and names the seat of the last placing. The losing
// slot is the last to be emptied, so a saved launcher is due to fire exactly when that slot is filled. The placings
// that an effect owes are stored too, so that an interruption cuts none of them short.
#include <algorithm>

#include "core/config.h"
#include "core/data_manager.h"
#include "core/io_manager.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"

namespace tolvaret {
namespace {

constexpr float kFlight = 0.3f;
constexpr double kFillPace = 0.2;
constexpr double kSuspense = 0.35;
constexpr double kBotFirePace = 0.1;

}  // namespace

bool VeltoDealcards::SlotFilled(int slot) const {
  return std::ranges::find(_launcher.cards, slot, &LauncherCard::slot) != _launcher.cards.end();
}

Routine VeltoDealcards::DrawCardToTuveshBot(Seat position) {
  _launcher.busy = true;
  _OwePlacings(position, 1);
  co_await NextFrame();
  _Place(position, _RandomFreeSlot());
  co_await Seconds(kSuspense);
  co_await CheckLoseTuvesh(position);
}

Routine VeltoDealcards::FillTuveshLauncher(Seat position) {
  _launcher.busy = true;
  // Enough to reach the losing slot, which is always free.
  _OwePlacings(position, kLauncherSlots - static_cast<int>(_launcher.cards.size()));
  co_await _PlaceOwed(position);
}

Routine VeltoDealcards::_PlaceOwed(Seat position) {
  while (PlacingsOwed() > 0 && _Place(position, _RandomFreeSlot())) co_await Seconds(kFillPace);
  co_await Seconds(kSuspense);
  co_await CheckLoseTuvesh(position);
}

/// Stored in the frame that makes them due, with the seat at whose risk they go.
void VeltoDealcards::_OwePlacings(Seat position, int placings) {
  IOManager::Instance().Set(keys::KEY_VELTO_TUVESH_LAST_PLACER, kSeatNames[position], true);
  IOManager::Instance().Set(keys::KEY_VELTO_TUVESH_PLACINGS_OWED, placings, true);
}

int VeltoDealcards::PlacingsOwed() { return IOManager::Instance().GetInt(keys::KEY_VELTO_TUVESH_PLACINGS_OWED, 0); }

Routine VeltoDealcards::DrawCardToTuveshMainPlayer(int index) {
  _launcher.busy = true;
  _Place(Player, index);
  co_await Seconds(kSuspense);
  // The choice comes first, so a human with nothing to play has passed by the time the cards arrive.
  Match().OfferAfterDrawChoice();
  co_await CheckLoseTuvesh(Player);
}

void VeltoDealcards::ResetTuveshLauncher() {
  _launcher.cards.clear();
  _launcher.IndexPositionLose = Rng().Int(0, kLauncherSlots - 1);
  Data().SetTuveshPositionLose(_launcher.IndexPositionLose);
  IOManager::Instance().Set(keys::KEY_VELTO_TUVESH_PLACINGS_OWED, 0, true);
  _LauncherChanged();
}

void VeltoDealcards::InitCardInTuveshLauncher() {
  if (PlayingMode() != VeltoGameType::TUVESH) return;
  const TuveshLauncher& saved = Data().GetTuveshLauncher();
  for (std::size_t i = 0; i < saved.IndexCard.size(); ++i) {
    _launcher.cards.push_back({saved.PositionHaveCard[i], VeltoTuveshCard(saved.IndexCard[i])});
  }
  _launcher.IndexPositionLose = Data().GetTuveshPositionLose();
  _LauncherChanged();
}

bool VeltoDealcards::LauncherOwes() const {
  return PlayingMode() == VeltoGameType::TUVESH && (_Due() || PlacingsOwed() > 0);
}

Routine VeltoDealcards::FinishTuveshFiring() {
  if (!LauncherOwes()) co_return;
  const std::string_view onTurn = kSeatNames[VeltoRoundManager::GetPlayerTurn()];
  Seat placer = SeatNamed(IOManager::Instance().GetString(keys::KEY_VELTO_TUVESH_LAST_PLACER, onTurn));
  if (!Data().CheckActive(placer)) placer = Player;
  _launcher.busy = true;
  if (_Due()) {
    co_await CheckLoseTuvesh(placer);
  } else {
    co_await _PlaceOwed(placer);
  }
}

int VeltoDealcards::_RandomFreeSlot() const {
  std::vector<int> free;
  for (int slot = 0; slot < kLauncherSlots; ++slot) {
    if (!SlotFilled(slot)) free.push_back(slot);
  }
  return Rng().Pick(free);
}

bool VeltoDealcards::_Place(Seat position, int slot) {
  const MaybeCard card = DrawPile().GetOneCard(false);
  const int owed = PlacingsOwed();
  if (!card) {
    if (owed > 0) _OwePlacings(position, 0);
    return false;
  }
  _launcher.cards.push_back({slot, *card});
  _OwePlacings(position, _Due() ? 0 : std::max(owed - 1, 0));
  _LauncherChanged();

  const NodeRef object = MakeCardObject(_ScaleManager);
  object->SetOrder(kHandOrder);
  TweenWorldPosition(object, GetPositonPortalTuveshLauncher(slot), kFlight);
  TweenScale(object, _SlotScale(object, slot), kFlight);
  Start(_ShowOff(object, kFlight));
  return true;
}

Routine VeltoDealcards::CheckLoseTuvesh(Seat position) {
  if (_Due()) {
    while (!_launcher.cards.empty()) {
      _FireOne(position);
      co_await Seconds(position == Player ? kHumanDrawPace : kBotFirePace);
    }
    ResetTuveshLauncher();
  }
  co_await NextFrame();
  _launcher.busy = false;
  Match().WaiveCall();
  Match().CheckShowAlertVelto(position);
}

void VeltoDealcards::_FireOne(Seat position) {
  const LauncherCard fired = _launcher.cards.front();
  _launcher.cards.erase(_launcher.cards.begin());
  _LauncherChanged();
  Hands().AddCardFromTuveshLauncher(position, fired.card);
  _launcher.body->animator().SetTrigger("Fire");

  const NodeRef object = MakeCardObject(_anchors[position]);
  object->SetWorldPosition(GetPositonPortalTuveshLauncher(fired.slot));
  object->SetScale(_SlotScale(object, fired.slot));
  if (position == Player) {
    Match().InsertCard(fired.card, object);
  } else {
    _HandToBot(object);
    Match().UpdateBotCardCount(position);
  }
}

float VeltoDealcards::_SlotScale(const NodeRef& object, int slot) const {
  const Node& icon = *_launcher.slots[slot];
  return icon.WorldTransform().Bounds(icon.LocalRect()).Size().x / object->Size().x;
}

void VeltoDealcards::_LauncherChanged() {
  Data().ClearTuveshLauncher();
  for (const LauncherCard& each : _launcher.cards) Data().AddCardToTuveshLauncher(each.slot, each.card.Index());
  UpdateImageIconTuveshLauncher();
}

void VeltoDealcards::UpdateImageIconTuveshLauncher() {
  for (int slot = 0; slot < kLauncherSlots; ++slot) _launcher.slots[slot]->SetActive(SlotFilled(slot));
}

}  // namespace tolvaret
