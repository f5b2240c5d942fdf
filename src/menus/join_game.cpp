/*
 * Disables and greys the buttons of locked modes, and scales a button as the pointer enters or
 * leaves it. The constructor finds the buttons and sets their hover handlers; OnStart then reads
 * the locks once into _RulesUnlock. Until that has run, each mode counts as locked and its button
 * does not grow.
 */
#include "menus/join_game.h"

#include "core/data_manager.h"

namespace tolvaret {
namespace {

constexpr float kRestingScale = 0.72f;
constexpr float kPointedScale = 0.9f;
constexpr float kGrowSeconds = 0.3f;
constexpr Color kLockedGrey = Color::Rgb(100, 100, 100);

}  // namespace

VeltoJoinGame::VeltoJoinGame(Node& node) : Component(node) {
  for (const VeltoGameType mode : kModes) {
    _RulesButton[mode] = Find("play-tab")->Find(kModeNames[mode]);
    _RulesButton[mode]->button().OnHover = [this, mode](bool entered) {
      entered ? EventButtonEnter(mode) : EventButtonExit(mode);
    };
  }
}

void VeltoJoinGame::OnStart() {
  for (const VeltoGameType mode : kModes) {
    _RulesUnlock[mode] = Data().GetRulesUnlock(mode);
    _ActiveRules(mode, _RulesUnlock[mode]);
  }
}

void VeltoJoinGame::_ActiveRules(VeltoGameType mode, bool open) {
  const NodeRef& button = _RulesButton[mode];
  button->button().SetEnabled(open);
  button->Find("picture")->SetGroupTint(open ? kWhite : kLockedGrey);
  button->Find("lock")->SetActive(!open);
}

void VeltoJoinGame::EventButtonEnter(VeltoGameType mode) {
  if (_RulesUnlock[mode]) TweenScale(_RulesButton[mode], kPointedScale, kGrowSeconds);
}

// No lock check is needed, as the target is the resting scale whether or not the button had grown.
void VeltoJoinGame::EventButtonExit(VeltoGameType mode) { TweenScale(_RulesButton[mode], kRestingScale, kGrowSeconds); }

}  // namespace tolvaret
