/*
 * Runs one endless routine per slot, which pulses the slot's icon and then swaps in another game.
 * The routines share _indexShowing and _indexQueue: a game is drawn at random from the queue, and
 * an empty queue is refilled with the games not on show. There must be more games than slots, or
 * the queue would have nothing to draw from.
 */
#include "menus/more_game.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/config.h"
#include "core/sound_manager.h"
#include "menus/links.h"

namespace tolvaret {
namespace {

using VeltoConfig::KEY_LINK::KEY_LINK_MORE_GAME;
using VeltoConfig::KEY_LINK::KEY_LINK_PUBLISHER_ANDROID;

struct Game {
  std::string_view name, icon;
};
/// In the order of VeltoNameMoreGame and of the links.
constexpr std::array<Game, KEY_LINK_MORE_GAME.size()> kGames{{
    {"Wimbry Kites", "more-games/kites"},
    {"Pellow Reef", "more-games/reef"},
    {"Ozmet Orbit", "more-games/orbit"},
    {"Fenlow Hollow", "more-games/hollow"},
    {"Sorvin Gems", "more-games/gems"},
    {"Tumbry Teahouse", "more-games/teahouse"},
}};

/// How long a game may stay in its slot. It grows and shrinks twice in that time.
constexpr std::array kRangeTime{4.f, 4.8f, 5.6f, 6.4f};
// Factors of the icon's resting scale, one per half pulse. The last is 1, so the icon is back at
// its own size when the game changes.
constexpr std::array kHalfPulses{1.2f, 1.f, 1.2f, 1.f};

}  // namespace

VeltoMoreGame::VeltoMoreGame(Node& node)
    : Popup(node, "more-games-popup"), _slots(Panel()->FindAll("slot")), _indexShowing(_slots.size()) {
  OnTap("publisher", [this] { ClickHereButton(); });
  CloseOnTap("close");
}

void VeltoMoreGame::OnStart() {
  for (int slot = 0; slot < std::ssize(_slots); ++slot) {
    _ReplaceInfoButton(slot, static_cast<VeltoNameMoreGame>(slot));
    Start(_AnimationButton(slot));
  }
  // Has to follow the loop, as it queues what is not on show. With Kites, Reef and Orbit in the
  // slots, it queues Hollow, Gems and Teahouse.
  _ResetIndexQueue();
}

void VeltoMoreGame::ClickHereButton() {
  PlayClick();
  OpenLink(KEY_LINK_PUBLISHER_ANDROID);
}

void VeltoMoreGame::_ReplaceInfoButton(int slot, VeltoNameMoreGame game) {
  _indexShowing.at(slot) = game;
  const auto entry = static_cast<std::size_t>(game);
  const Node& card = *_slots.at(slot);
  card.Find("icon")->image().SetPicture(kGames.at(entry).icon);
  card.Find("name")->text().Set(std::string(kGames.at(entry).name));
  for (const std::string_view button : {"icon", "download"}) {
    card.Find(button)->button().OnClick = [entry] { OpenLink(KEY_LINK_MORE_GAME.at(entry)); };
  }
}

void VeltoMoreGame::_ResetIndexQueue() {
  for (std::size_t entry = 0; entry < kGames.size(); ++entry) {
    const auto game = static_cast<VeltoNameMoreGame>(entry);
    if (std::ranges::count(_indexShowing, game) == 0) _indexQueue.push_back(game);
  }
}

void VeltoMoreGame::_ShowNextGame(int slot) {
  const VeltoNameMoreGame game = Rng().Pick(_indexQueue);
  _ReplaceInfoButton(slot, game);
  _slots.at(slot)->animator().SetTrigger("Change");
  std::erase(_indexQueue, game);
  // The new game is already entered in _indexShowing, so a refill leaves it out but may include
  // the one it replaced.
  if (_indexQueue.empty()) _ResetIndexQueue();
}

Routine VeltoMoreGame::_AnimationButton(int slot) {
  const NodeRef icon = _slots.at(slot)->Find("icon");
  // Read once, before the first tween. Growth is applied to this scale and not to the current one,
  // so the pulses don't add up.
  const Vec2 defaultScale = icon->Scale();
  while (true) {
    // A stay of 4.8 seconds gives four half pulses of 1.2 seconds.
    const float halfPulse = Rng().Pick(kRangeTime) / kHalfPulses.size();
    for (const float growth : kHalfPulses) {
      CompleteTweens(icon);
      TweenScale(icon, defaultScale * growth, halfPulse).With(Ease::InOutSine);
      co_await Seconds(halfPulse);
    }
    _ShowNextGame(slot);
  }
}

}  // namespace tolvaret
