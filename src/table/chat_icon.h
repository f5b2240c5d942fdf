// The emoji: the human's picker, an icon at every seat, and the bots' reactions to what is played.
#pragma once

#include <concepts>
#include <string_view>

#include "cards/cards.h"
#include "core/seat.h"
#include "engine/scene.h"
#include "table/chat_picker.h"
#include "table/seat_sign.h"

namespace tolvaret {

enum class VeltoNameEmoji {
  Happy,
  Welcome,
  Like,
  Thinking,
  Clasp,
  Begging,
  Angry,
  Crying,
  AngryGritTeeth,
  Crazy,
  Scared,
  WinkEye,
};

/// Whether the table reacts to such a card. In the classic and Morva modes only a lost turn is worth a face.
template <CardFamily F>
constexpr bool CausesReaction(CardKind kind) {
  using enum CardKind;
  if (std::same_as<F, Tuvesh>) return kind != Number;
  if (std::same_as<F, Gorrin>) return kind != Number && kind != Wild;
  return kind == Skip || kind == DrawOne || kind == DrawTwo || kind == DrawFive || (IsWildKind(kind) && kind != Wild);
}

class VeltoChatIcon final : public Component {
 public:
  explicit VeltoChatIcon(Node& root);

  /// The human shows an emoji.
  void ChatIcon(VeltoNameEmoji emoji);
  /// True toggles the picker and closes the quick-chat picker; false closes it silently.
  void SwitchPopup(bool status);

  /// Shows nothing for the human's seat or for a seat that is not at the table.
  void IconBotShow(Seat seat, VeltoNameEmoji emoji);
  /// The seat is pleased with its card and its victim mostly is not. False for a card that causes no reaction.
  template <CardFamily F>
  bool IconBotShow(Seat seat, Card<F> card) {
    if (!CausesReaction<F>(card.Kind())) return false;
    _ReactToAttack(seat);
    return true;
  }
  /// With the status "NOHAVECARD", the seat before the one on turn gloats.
  void IconBotShow(Seat seat, std::string_view status);

  /// From now on the seat's emoji shows there.
  void MoveIcon(Seat seat, const NodeRef& spot) { _icons[seat].MoveTo(spot); }

 private:
  void _ReactToAttack(Seat attacker);
  void _Show(Seat seat, VeltoNameEmoji emoji);
  void _StartHideIcon(Seat seat);

  ChatPicker _ChooseIconPopup;
  PerSeat<SeatSign> _icons;
};

}  // namespace tolvaret
