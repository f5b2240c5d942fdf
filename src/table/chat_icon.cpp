/*
 * The human's picks and the bots' reactions both end in _Show, which puts the picture into the
 * seat's icon, pops it up and sets when it hides. Bots get there through IconBotShow, which drops
 * a seat that no bot sits in. Opening this picker closes the quick-chat picker, and the other way
 * round.
 */
#include "table/chat_icon.h"

#include <array>
#include <string>

#include "core/sound_manager.h"
#include "match/round_manager.h"
#include "table/chat_text.h"

namespace tolvaret {
namespace {

using enum VeltoNameEmoji;

constexpr int kEmojiCount = static_cast<int>(WinkEye) + 1;
// Looked up by the enum's value, so the order must follow VeltoNameEmoji: AngryGritTeeth is 8 and
// finds "angry-grit-teeth".
constexpr EnumArray<VeltoNameEmoji, const char*, kEmojiCount> kEmojiNames{
    "happy",  "welcome",          "like",  "thinking", "clasp",   "begging", "angry",
    "crying", "angry-grit-teeth", "crazy", "scared",   "wink-eye"};
constexpr std::array kAngryFaces{Angry, AngryGritTeeth};
constexpr std::array kGloatingFaces{Happy, Welcome, Like, Clasp, WinkEye};

constexpr float kEmojiSize = 130;
constexpr int kAngerPercent = 80;

std::string EmojiPicture(VeltoNameEmoji emoji) { return std::string("emoji/") + kEmojiNames[emoji]; }

}  // namespace

VeltoChatIcon::VeltoChatIcon(Node& root)
    : Component(root),
      _ChooseIconPopup(Find("emoji-picker")),
      _icons(SeatSign::AtEverySeat(root, "emoji-spot", "seat-emoji")) {
  for (int i = 0; i < kEmojiCount; ++i) {
    const auto emoji = static_cast<VeltoNameEmoji>(i);
    const NodeRef choice = _ChooseIconPopup.Choice(i);
    choice->Child(0)->image().SetPicture(EmojiPicture(emoji));
    choice->button().OnClick = [this, emoji] { ChatIcon(emoji); };
  }
  Find("emoji-button")->button().OnClick = [this] { SwitchPopup(true); };
}

void VeltoChatIcon::ChatIcon(VeltoNameEmoji emoji) {
  PlayClick();
  _Show(Player, emoji);
  SwitchPopup(false);
}

void VeltoChatIcon::SwitchPopup(bool status) {
  _ChooseIconPopup.Switch(status);
  // Asked after the switch, because true may just as well have closed the picker.
  if (_ChooseIconPopup.Showing()) SceneComponent<VeltoChatText>().SwitchPopup(false);
}

void VeltoChatIcon::IconBotShow(Seat seat, VeltoNameEmoji emoji) {
  if (SeatSign::IsSeatedBot(seat)) _Show(seat, emoji);
}

void VeltoChatIcon::IconBotShow(Seat seat, std::string_view status) {
  const Seat previous = VeltoRoundManager::GetPreviousTurn();
  if (status == "NOHAVECARD" && seat != previous) IconBotShow(previous, Rng().Pick(kGloatingFaces));
}

void VeltoChatIcon::_ReactToAttack(Seat attacker) {
  IconBotShow(attacker, Happy);
  // The victim is whoever is next in turn at the moment of this call.
  if (Rng().Chance(kAngerPercent)) IconBotShow(VeltoRoundManager::GetNextTurn(), Rng().Pick(kAngryFaces));
}

void VeltoChatIcon::_Show(Seat seat, VeltoNameEmoji emoji) {
  const NodeRef& icon = _icons[seat].node();
  const NodeRef face = icon->Child(0);
  face->image().SetPicture(EmojiPicture(emoji));
  face->image().SetNativeSize();
  // Needs the native size set just before: a face 260 wide and high is scaled by 0.5 to reach 130.
  icon->SetScale(kEmojiSize / face->Size());
  icon->animator().SetTrigger("Pop");
  _StartHideIcon(seat);
}

void VeltoChatIcon::_StartHideIcon(Seat seat) { _icons[seat].HideAfter(*this, SeatSign::RandomStay()); }

}  // namespace tolvaret
