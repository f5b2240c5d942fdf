/*
 * Flashes one of three centre signs in the colour in play and floats a "+N" up from a seat. A
 * flash repaints the signs, resets its icon to nothing, lets it grow and hands it to _ShowOff,
 * which hides it after 1.5 seconds. The count shares no state with the signs: it works on a node
 * made for that one call, so several can be in the air together.
 */
#include "table/game_play_effect.h"

#include <string>

#include "core/card_faces.h"
#include "core/color_type_manager.h"
#include "engine/effects.h"

namespace tolvaret {
namespace {

constexpr float kFlashScale = 0.8f;
constexpr float kFlashGrowth = 1, kFlashLife = 1.5f;
constexpr Drift kCountDrift{.rise = 100, .riseTime = 3, .stay = 0, .fade = 3, .life = 5};

}  // namespace

VeltoGamePlayEffect::VeltoGamePlayEffect(Node& root)
    : Component(root),
      _SkipCenterImage(Find("flash-skip")),
      _DrawTwoCenterImage(Find("flash-draw-two")),
      _ReverseCenterImage(Find("flash-reverse")) {}

Routine VeltoGamePlayEffect::EffectCountCard(NodeRef parent, NodeRef position, int cardPlus) {
  const NodeRef count = parent->Instantiate("floating-count");
  count->SetWorldPosition(position->WorldPosition());
  count->Child(0)->text().Set("+" + std::to_string(cardPlus));
  co_await FloatAway(count, kCountDrift);
}

Routine VeltoGamePlayEffect::_Flash(NodeRef icon) {
  _SetColorForImage();
  // A tween left from an earlier flash would go on writing the scale, so it is killed before the
  // scale returns to 0.
  KillTweens(icon);
  icon->SetScale(0);
  icon->SetActive(true);
  co_await EndOfFrame();
  TweenScale(icon, kFlashScale, kFlashGrowth);
  co_await _ShowOff(icon);
}

Routine VeltoGamePlayEffect::_ShowOff(NodeRef icon) { return HideAfter(icon, kFlashLife); }

void VeltoGamePlayEffect::_SetColorForImage() {
  const VeltoColorType color = VeltoColorTypeManager::Instance().GetColorPlay();
  const auto paint = [color](const NodeRef& icon) {
    icon->image().SetPicture("effects/" + icon->Name() + "-" + std::string(PictureColorName(color)));
  };
  paint(_ReverseCenterImage);
  if (color >= VeltoColorType::PINK) return;  // the dark side has neither of the other two cards
  paint(_SkipCenterImage);
  paint(_DrawTwoCenterImage);
}

}  // namespace tolvaret
