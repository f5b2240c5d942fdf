// The popups in which the human chooses: a colour, a partner to trade with, a launcher slot, whether to challenge. Each
// has a phase of its own, which the first answer ends.
#include <algorithm>
#include <array>
#include <string>

#include "core/card_faces.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"
#include "match/table_side.h"

namespace tolvaret {
namespace {

/// In the order of the buttons, which go round the picker.
constexpr std::array kPickerColors{VeltoColorType::RED, VeltoColorType::BLUE, VeltoColorType::GREEN,
                                   VeltoColorType::YELLOW};
constexpr double kPickerDelay = 0.4;  // the wild lands first
// Three petals follow the chosen one, so the turn passes after about 0.9 seconds.
constexpr double kFillPace = 0.3;

void Open(const NodeRef& popup) {
  popup->SetActive(true);
  popup->animator().SetTrigger("Show");
}

// `color` is one of kPickerColors; it is mapped to the side in play only here.
void ShowPetal(const NodeRef& button, const std::string& look, VeltoColorType color) {
  button->image().SetPicture("picker/" + look + "-" + std::string(PictureColorName(OnSideInPlay(color))));
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list, so the popups
// searched by FindAll must be declared before the button lists taken from them.
VeltoGamePlayManager::Choices::Choices(const Node& scene)
    : _PickColor(scene.Find("colour-picker")),
      _TradeHandPopup(scene.Find("trade-popup")),
      _TuveshChoosePopup(scene.Find("slot-popup")),
      _ChallengePopup(scene.Find("challenge-popup")),
      _DrawFourButton(_PickColor->FindAll("colour")),
      _ChooseSlotTuveshLauncherButton(_TuveshChoosePopup->FindAll("choose-slot")),
      _CardInTuveshLauncherPopup(_TuveshChoosePopup->FindAll("filled-slot")) {}

// A click at the wrong time is dropped by the method it calls, which checks the phase. The lists
// must hold the buttons in the order of kPickerColors and of the slots; at() throws here if one is
// too short, and the unchecked [] on the buttons elsewhere relies on that.
void VeltoGamePlayManager::_BindChoices() {
  for (std::size_t i = 0; i < kPickerColors.size(); ++i) {
    _choices._DrawFourButton.at(i)->button().OnClick = [this, i] { PickColor(kPickerColors[i]); };
  }
  for (const Seat bot : kBotSeats) {
    Find("trade" + std::to_string(SeatIndex(bot)))->button().OnClick = [this, bot] { TradeHandButton(bot); };
  }
  for (int slot = 0; slot < VeltoDealcards::kLauncherSlots; ++slot) {
    _choices._ChooseSlotTuveshLauncherButton.at(slot)->button().OnClick = [this, slot] {
      ChooseSlotTuveshButton(slot);
    };
  }
  Find("challenge-yes")->button().OnClick = [this] { ChallengeButton(true); };
  Find("challenge-no")->button().OnClick = [this] { ChallengeButton(false); };
}

void VeltoGamePlayManager::_ChooseColor() {
  // The phase starts at once, although the picker shows only after kPickerDelay.
  _Enter(TurnPhase::ChoosingColor);
  Start(SwitchPickColor(true));
}

// Hides the picker first in both cases, so that the petals are reset out of sight and the last
// choice does not show when it opens again.
Routine VeltoGamePlayManager::SwitchPickColor(bool status) {
  _choices._PickColor->SetActive(false);
  if (!status) co_return;
  _SetDefaultDrawFourButton();
  co_await Seconds(kPickerDelay);
  Open(_choices._PickColor);
}

/// Each button in its own colour, of the side in play.
void VeltoGamePlayManager::_SetDefaultDrawFourButton() {
  for (std::size_t i = 0; i < kPickerColors.size(); ++i) {
    ShowPetal(_choices._DrawFourButton[i], "petal", kPickerColors[i]);
    _choices._DrawFourButton[i]->button().SetEnabled(true);
  }
}

void VeltoGamePlayManager::PickColor(VeltoColorType color) {
  if (_phase != TurnPhase::ChoosingColor) return;
  PlayClick();
  // The round gets the colour of the side in play, the effect the plain one, which it must find in
  // kPickerColors.
  VeltoRoundManager::SetColorPlay(OnSideInPlay(color));
  FinishMove();
  Start(_EffectChangeColor(color));
}

/// The chosen colour spreads round the picker.
Routine VeltoGamePlayManager::_EffectChangeColor(VeltoColorType color) {
  const std::vector<NodeRef>& buttons = _choices._DrawFourButton;
  for (const NodeRef& button : buttons) button->button().SetEnabled(false);
  // `color` must be in kPickerColors, or this index runs past the buttons. For GREEN it is 2, and
  // the loop below paints 3, then 0, then 1.
  const std::size_t chosen = std::ranges::find(kPickerColors, color) - kPickerColors.begin();
  ShowPetal(buttons[chosen], "chosen", color);
  for (std::size_t step = 1; step < buttons.size(); ++step) {
    ShowPetal(buttons[(chosen + step) % buttons.size()], "petal", color);
    co_await Seconds(kFillPace);
  }
  Start(SwitchPickColor(false));
  Start(NextTurn());
}

void VeltoGamePlayManager::_ChoosePartner() {
  _Enter(TurnPhase::ChoosingPartner);
  Open(_choices._TradeHandPopup);
}

void VeltoGamePlayManager::TradeHandButton(Seat partner) {
  // Picking a seat that is not active leaves the popup open for another pick.
  if (_phase != TurnPhase::ChoosingPartner || !Data().CheckActive(partner)) return;
  _choices._TradeHandPopup->SetActive(false);
  FinishMove();
  TradeHand(Player, partner);
  Start(_WaitToNextTurn());
}

// A slot shows either its button or its filled mark. The phase is not set here, yet
// ChooseSlotTuveshButton ignores clicks outside ChoosingSlot, so that phase must be entered
// elsewhere.
void VeltoGamePlayManager::ShowChooseTuveshLauncherPopup() {
  for (int slot = 0; slot < VeltoDealcards::kLauncherSlots; ++slot) {
    const bool filled = Dealer().SlotFilled(slot);
    _choices._ChooseSlotTuveshLauncherButton[slot]->SetActive(!filled);
    _choices._CardInTuveshLauncherPopup[slot]->SetActive(filled);
  }
  Open(_choices._TuveshChoosePopup);
}

void VeltoGamePlayManager::ChooseSlotTuveshButton(int index) {
  if (_phase != TurnPhase::ChoosingSlot || Dealer().SlotFilled(index)) return;
  _choices._TuveshChoosePopup->SetActive(false);
  // Leaving ChoosingSlot before the draw starts makes a second click fail the check above.
  _Enter(TurnPhase::HumanDrawing);
  Start(Dealer().DrawCardToTuveshMainPlayer(index));
}

// Looks at the phase once a frame and returns when it is no longer Challenge; after
// ChallengeButton the answer lies in _choices.challenged.
Routine VeltoGamePlayManager::_AskForChallenge() {
  _Enter(TurnPhase::Challenge);
  Open(_choices._ChallengePopup);
  while (_phase == TurnPhase::Challenge) co_await NextFrame();
}

void VeltoGamePlayManager::ChallengeButton(bool Accept) {
  if (_phase != TurnPhase::Challenge) return;
  PlayClick();
  _choices._ChallengePopup->SetActive(false);
  _choices.challenged = Accept;
  _Enter(TurnPhase::Advancing);
}

}  // namespace tolvaret
