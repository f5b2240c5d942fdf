#include "autoplay/auto_player.h"

#include <algorithm>
#include <stdexcept>

#include "match/game_play_manager.h"
#include "match/player_manager.h"

namespace tolvaret::drive {
namespace {

constexpr std::int64_t kLongestMatch = 2 * 3600 * kFramesPerSecond;
constexpr std::string_view kHand = "hand.";
constexpr float kDragHeight = 0.4f;  // of the screen

}  // namespace

void AutoPlayer::EnterMatch(VeltoGameType mode, int players) {
  const std::string tile = "mode." + std::string(kModeNames[mode]);
  const std::string tableSize = "players." + std::to_string(players);
  _driver.Until("the play scene", [&] {
    if (_driver.Scene() == "menu") {
      _TapOneOf({"gift.close", "tutorial.close", "reward.close", "lowgold.free", "resume.continue", tableSize, tile});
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
  if (wanted && !acted) acted = _TapOneOf({"guide.skip", "rating.later", "leave.no"});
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
    _TapOneOf({"guide.skip", "rating.later", "result.claim"});
    return _driver.CanTap("result.again");
  });
}

void AutoPlayer::Play(int card) {
  const std::string control = std::string(kHand) + std::to_string(card);
  const NodeRef object = Match().DictCardAndObject(AnyCard(PlayingMode(), card));
  if (!Match().CardPicked(Match().DictCardImageIndex(object))) _driver.Tap(control);
  // In a crowded hand that is still sliding, a neighbour may have covered it since.
  if (_driver.CanTap(control)) _driver.Tap(control);
}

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

bool AutoPlayer::_Choose(std::string_view prefix) {
  const std::vector<std::string> choices = _Controls(prefix);
  if (!choices.empty()) _driver.Tap(_dice.Pick(choices));
  return !choices.empty();
}

/// Plays a card, or taps the alternative: when there is none to play, and otherwise so many times in a hundred.
bool AutoPlayer::_Move(std::string_view alternative, int percent) {
  if (!Match().PlayerCanPlayCard()) return false;
  const std::vector<std::string> cards = _Controls(kHand);
  if (cards.empty() || _dice.Chance(percent)) return _TapOneOf({alternative});

  const std::string card = _dice.Pick(cards);
  if (Hands().GetSizeCard(Player) == 2 && !_dice.Chance(habits.forgetsToCall)) _TapOneOf({"call"});
  if (!_driver.CanTap(card)) return true;
  if (_dice.Chance(habits.drags)) {
    _driver.Drag(card, {0, -kDragHeight * _driver.engine().viewport().pixels.y});
  } else {
    Play(std::stoi(card.substr(kHand.size())));
  }
  return true;
}

}  // namespace tolvaret::drive
