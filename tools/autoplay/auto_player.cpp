/*
 * Plays a match by tapping the named controls on the display, as a person would. EnterMatch brings
 * up the play scene, PlayToEnd repeats Act until the match is over, Settle gets through the result
 * and Leave returns to the menu. They look at the display afresh and do one small thing at a time,
 * so popups and animations may come in between. The habits, thrown with the dice, decide on
 * needless draws, pauses, drags and forgotten calls.
 */
#include "autoplay/auto_player.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "match/game_play_manager.h"
#include "match/player_manager.h"

namespace tolvaret::drive {
namespace {

// This and the limits below count frames, not real time, so they hold however fast the engine is
// run.
constexpr std::int64_t kLongestMatch = 2 * 3600 * kFramesPerSecond;
constexpr std::string_view kHand = "hand.";
constexpr float kDragHeight = 0.4f;  // of the screen
constexpr int kLongestBlock = 15 * kFramesPerSecond;
constexpr int kLongestDawdle = 12 * kFramesPerSecond;
constexpr int kLongestWatch = 10 * kFramesPerSecond;  // twice the video

// Matches by ending, so "shop.close" counts, and gives the answers that stay in the game to the
// questions about leaving. An open chat or emoji choice is ended by tapping one of its entries.
bool ClosesPopup(std::string_view control) {
  constexpr std::array kEndings{".close", "guide.skip", "rating.later", "leave.no", "quit.no"};
  if (control.starts_with("chat.") || control.starts_with("emoji.")) return true;
  return std::ranges::any_of(kEndings, [control](std::string_view ending) { return control.ends_with(ending); });
}

}  // namespace

void AutoPlayer::EnterMatch(VeltoGameType mode, int players) {
  const std::string tile = "mode." + std::string(kModeNames[mode]);
  const std::string tableSize = "players." + std::to_string(players);
  _driver.Until("the play scene", [&] {
    // The order is a priority: questions that block the menu come first, then the table size, then
    // the tile of the mode. Popups are closed if none of these is there, and the tab is the last
    // resort.
    if (_driver.Scene() == "menu" && !_TapOneOf({"lowgold.free", "resume.continue", tableSize, tile}) && !_Dismiss()) {
      _TapOneOf({"tab.play"});
    }
    return _driver.Scene() == "play";
  });
}

void AutoPlayer::Act() {
  bool acted = false;
  bool wanted = true;
  switch (Match().Phase()) {
    case TurnPhase::HumanTurn: acted = _Move("pile", habits.drawsNeedlessly); break;
    case TurnPhase::HumanDrew: acted = _Move("pass", habits.passesNeedlessly); break;
    case TurnPhase::ChoosingColor: acted = _Choose("colour."); break;
    case TurnPhase::ChoosingPartner: acted = _Choose("trade."); break;
    case TurnPhase::ChoosingSlot: acted = _Choose("slot."); break;
    case TurnPhase::Challenge: acted = _Choose("challenge."); break;
    default: wanted = false;
  }
  // Counts the calls in a row in which the human was to move and could not. It grows even when a
  // popup is closed below, so one that keeps coming back still ends in the error.
  _framesBlocked = wanted && !acted ? _framesBlocked + 1 : 0;
  if (_framesBlocked > kLongestBlock) throw std::runtime_error("the human is to move and cannot");
  if (wanted && !acted) acted = _Dismiss();
  // Lets time pass when nothing was tapped; otherwise waiting for a bot would go on forever in the
  // same frame.
  if (!acted) _driver.Step();
}

void AutoPlayer::PlayToEnd() {
  const std::int64_t deadline = _driver.engine().FrameCount() + kLongestMatch;
  while (Match().Phase() != TurnPhase::Over) {
    if (_driver.engine().FrameCount() > deadline) throw std::runtime_error("the match does not end");
    Act();
  }
}

void AutoPlayer::Settle() {
  _driver.Until("the end of the result", [&] {
    // The pause is anything from no frames to twice the video, so the video is sometimes cut short
    // and sometimes seen to its end.
    if (_dice.Chance(habits.doubles) && _TapOneOf({"result.double"})) _driver.Step(_dice.Int(0, kLongestWatch));
    if (!_TapOneOf({"result.claim"})) _Dismiss();
    return _driver.CanTap("result.again");
  });
}

void AutoPlayer::Leave() {
  _driver.Until("the menu", [&] {
    // Back is pressed while neither control is there; a question that it raises is answered in a
    // later round.
    if (_driver.Scene() == "play" && !_TapOneOf({"leave.yes", "table.back"})) _driver.Back();
    return _driver.Scene() == "menu";
  });
}

void AutoPlayer::Play(int card) {
  const std::string control = std::string(kHand) + std::to_string(card);
  const NodeRef object = Match().DictCardAndObject(AnyCard(PlayingMode(), card));
  // The first tap picks the card and the second plays it, so a card that is already picked gets
  // one tap.
  if (!Match().CardPicked(Match().DictCardImageIndex(object))) _driver.Tap(control);
  // In a crowded hand that is still sliding, a neighbour may have covered it since.
  if (_driver.CanTap(control)) _driver.Tap(control);
}

// Looks at one state of the display and taps the first control in the caller's order that is
// there, at most one.
bool AutoPlayer::_TapOneOf(std::initializer_list<std::string_view> controls) {
  const DisplayList display = _driver.engine().Display();
  const auto* found = std::ranges::find_if(controls, [&](auto control) { return display.Locate(control).has_value(); });
  if (found != controls.end()) _driver.Tap(*found);
  return found != controls.end();
}

std::vector<std::string> AutoPlayer::_Controls(std::string_view prefix) {
  std::vector<std::string> controls = _driver.engine().Display().Controls();
  std::erase_if(controls, [prefix](const std::string& control) { return !control.starts_with(prefix); });
  return controls;
}

bool AutoPlayer::_Dismiss() {
  // An empty prefix matches every control.
  const std::vector<std::string> controls = _Controls("");
  const auto found = std::ranges::find_if(controls, ClosesPopup);
  if (found != controls.end()) _driver.Tap(*found);
  return found != controls.end();
}

bool AutoPlayer::_Choose(std::string_view prefix) {
  const std::vector<std::string> choices = _Controls(prefix);
  if (!choices.empty()) _driver.Tap(_dice.Pick(choices));
  return !choices.empty();
}

/// Plays a card, or taps the alternative: when there is none to play, and otherwise so many times in a hundred.
bool AutoPlayer::_Move(std::string_view alternative, int percent) {
  if (!Match().PlayerCanPlayCard()) return false;
  // Dawdles just at the first try; otherwise a blocked move would throw for a new pause at each
  // call. The hand is read afterwards, as it may have changed meanwhile.
  if (_framesBlocked == 0 && _dice.Chance(habits.dawdles)) _driver.Step(_dice.Int(1, kLongestDawdle));
  const std::vector<std::string> cards = _Controls(kHand);
  if (cards.empty() || _dice.Chance(percent)) return _TapOneOf({alternative});

  const std::string card = _dice.Pick(cards);
  // Two cards are left, so this move brings the hand down to one, and the call has to come before
  // it.
  if (Hands().GetSizeCard(Player) == 2 && !_dice.Chance(habits.forgetsToCall)) _TapOneOf({"call"});
  // The tap on the call takes time in which the card may have moved or been covered. It counts as
  // acted, and the next call of Act chooses again.
  if (!_driver.CanTap(card)) return true;
  if (_dice.Chance(habits.drags)) {
    // Upwards by 0.4 of the height: 288 pixels on a screen 720 high.
    _driver.Drag(card, {0, -kDragHeight * _driver.engine().viewport().pixels.y});
  } else {
    // Cuts off the prefix, so "hand.17" gives card 17.
    Play(std::stoi(card.substr(kHand.size())));
  }
  return true;
}

}  // namespace tolvaret::drive
