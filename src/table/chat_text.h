// The quick chat: twenty fixed lines, the human's picker and a speech cloud at every seat.
#pragma once

#include "core/seat.h"
#include "engine/scene.h"
#include "table/chat_picker.h"
#include "table/seat_sign.h"

namespace tolvaret {

/// The lines, in the order of the picker.
enum class ChatLine {
  QuickPlease,
  PlayFast,
  HurryUp,
  BeatYouNextGame,
  NiceGame,
  WellPlay,
  FollowMe,
  Haha,
  Yahoo,
  Cool,
  One,
  No,
  SeeYouAgain,
  LetStart,
  ChangeColorPlease,
  Hello,
  StopHim,
  StopHer,
  WhyAlwaysMe,
  LetMeGo,
};

class VeltoChatText final : public Component {
 public:
  explicit VeltoChatText(Node& root);

  /// The human says a line.
  void ChatShow(ChatLine line);
  /// True toggles the picker and closes the emoji picker; false closes it silently.
  void SwitchPopup(bool status);
  /// True keeps the human's cloud up for its full time again.
  void SwitchChatShow(bool status);

  // None of these shows anything for the human's seat or for a seat that is not at the table.

  void ChatShowBot(Seat bot, ChatLine line);
  Routine ChatShowBot(Seat bot, ChatLine line, float time);
  /// Four times in five, after a short pause.
  void GoodChatBot(Seat bot, ChatLine line);
  /// Four times in five, after a longer pause.
  void BadChatBot(Seat bot, ChatLine line);
  /// The bot in that seat, 1 to 5, urges the human on.
  void BotCantWait(int indexPlayer);

  /// From now on the seat's cloud shows there.
  void MoveCloud(Seat seat, const NodeRef& spot);

 private:
  void _MaybeSay(Seat bot, ChatLine line, float earliest, float latest);
  void _ClearCloud(Seat seat);
  void _Say(Seat seat, ChatLine line);
  void _StartHideChat(Seat seat);

  ChatPicker _ChooseTextPopup;
  PerSeat<SeatSign> _clouds;
};

}  // namespace tolvaret
