// The one-card badges and, while the alert setting is on, the call that the human must make before playing down to one
// card.
#include <array>

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "table/chat_icon.h"

namespace tolvaret {
namespace {

constexpr int kPenalty = 2;
constexpr int kMostGorrinPenalty = 4;

constexpr double kPulsePeriod = 0.5;
constexpr float kRestScale = 0.5866666f;
constexpr float kPulseScale = 0.56f;

constexpr std::array kProudFaces{VeltoNameEmoji::Happy, VeltoNameEmoji::Welcome, VeltoNameEmoji::Like};
constexpr std::array kWorriedFaces{VeltoNameEmoji::Begging, VeltoNameEmoji::Scared};
constexpr int kWorryPercent = 60;

void ShowPulse(const NodeRef& button, bool pulse) {
  button->image().SetPicture(pulse ? "table/call-pulse" : "table/call-rest");
  button->SetScale(pulse ? kPulseScale : kRestScale);
}

void ReactToLastCard(Seat holder) {
  auto& icons = SceneComponent<VeltoChatIcon>();
  icons.IconBotShow(holder, Rng().Pick(kProudFaces));
  for (const Seat bot : kBotSeats) {
    if (bot != holder && Rng().Chance(kWorryPercent)) icons.IconBotShow(bot, Rng().Pick(kWorriedFaces));
  }
}

}  // namespace

VeltoGamePlayManager::OneCardCall::OneCardCall(const Node& scene)
    : _VeltoButton(scene.Find("call")), _AlertVelto(scene.FindAll("one-card")) {}

void VeltoGamePlayManager::VeltoButtonClick() {
  PlayClick();
  // A press with more than kCardsToCall cards in hand sets the flag to false, so a call cannot be
  // stored up early. The shout plays either way.
  _call.VeltoButtonClicked = Hands().GetSizeCard(Player) <= kCardsToCall;
  const NodeRef shout = Find("call-shout");
  shout->SetScale(1);
  shout->animator().SetTrigger("Shout");
}

void VeltoGamePlayManager::CheckShowAlertVelto(Seat position) {
  const int cards = Hands().GetSizeCard(position);
  // An empty hand changes neither the badge nor the state of the call.
  if (cards == 0) return;
  _call._AlertVelto[SeatIndex(position)]->SetActive(cards == 1);
  if (position == Player) {
    if (Data().GetAlertInGame()) _CheckCall(cards);
  } else if (cards == 1) {
    ReactToLastCard(position);
  }
}

/// A last card is judged once, when the hand comes down to it.
void VeltoGamePlayManager::_CheckCall(int cards) {
  // Worked out before judged is updated, or it could never be true. A hand at 1 card, unjudged and
  // uncalled, is missed; a second check at 1 card finds judged set and adds no penalty. Growing
  // again clears judged for the next descent.
  const bool missed = cards == 1 && !_call.judged && !_call.VeltoButtonClicked;
  _call.judged = cards == 1;
  if (cards > kCardsToCall) {
    StopEffectVelto();
  } else if (cards == kCardsToCall) {
    // A call counts for one descent: each return to this size wipes it and needs a new press.
    _call.VeltoButtonClicked = false;
    StartEffectVelto();
  } else if (missed) {
    _call._AlertVelto[SeatIndex(Player)]->SetActive(false);
    // Gorrin rolls the penalty from 0 upwards, so a missed call may cost nothing there.
    _Penalise(Player, PlayingMode() == VeltoGameType::GORRIN ? Rng().Int(0, kMostGorrinPenalty) : kPenalty);
  }
}

void VeltoGamePlayManager::StartEffectVelto() {
  if (!Data().GetAlertInGame()) return;
  _call._VeltoButton->SetActive(true);
  // Ends a pulse that already runs, as two would set the picture and scale against each other.
  _call._IEEffectVelto.Stop();
  _call._IEEffectVelto = Start(_ImageChangeVelto());
}

void VeltoGamePlayManager::StopEffectVelto() {
  _call._VeltoButton->SetActive(false);
  _call._IEEffectVelto.Stop();
  // The pulse can stop on either picture, so the resting one is put back.
  ShowPulse(_call._VeltoButton, false);
}

Routine VeltoGamePlayManager::_ImageChangeVelto() {
  // Has no end of its own; it runs until Stop is called on the stored handle.
  for (bool pulse = true;; pulse = !pulse) {
    ShowPulse(_call._VeltoButton, pulse);
    co_await Seconds(kPulsePeriod);
  }
}

void VeltoGamePlayManager::_HideOneCardSigns() {
  StopEffectVelto();
  for (const NodeRef& badge : _call._AlertVelto) badge->SetActive(false);
}

}  // namespace tolvaret
