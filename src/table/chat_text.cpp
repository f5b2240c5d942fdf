/*
 * A line from the human or a bot goes through _Say, which blanks the seat's cloud, fades it in
 * with the new words and sets when it hides. Bots may first wait in a routine, and GoodChatBot and
 * BadChatBot also leave it to chance whether they speak. Only one of the two pickers, lines or
 * emoji, is left open when either is opened.
 */
#include "table/chat_text.h"

#include <array>
#include <glm/common.hpp>

#include "core/sound_manager.h"
#include "table/chat_icon.h"

namespace tolvaret {
namespace {

constexpr int kLineCount = static_cast<int>(ChatLine::LetMeGo) + 1;
// clang-format off
constexpr EnumArray<ChatLine, const char*, kLineCount> kStrChat{
    "QUICK PLEASE", "PLAY FAST", "HURRY UP",      "I WILL BEAT YOU NEXT GAME", "NICE GAME",
    "WELL PLAY",    "FOLLOW ME", "HAHA",          "YAHOO",                     "COOL",
    "ONE",          "NO",        "SEE YOU AGAIN", "LET START",                 "CHANGE COLOR PLEASE",
    "HELLO",        "STOP HIM",  "STOP HER",      "WHY ALWAY ME",              "LET ME GO",
};
// clang-format on
constexpr std::array kImpatientLines{ChatLine::QuickPlease, ChatLine::PlayFast, ChatLine::HurryUp};

constexpr float kCloudScale = 0.7f;
constexpr float kFadeIn = 0.5f;
constexpr float kHumanCloudStay = 3;
constexpr float kSpeakPercent = 80;

/// A spot may mirror its cloud to aim the tail; the words must not follow.
void KeepReadable(const NodeRef& cloud) {
  // In a cloud mirrored left to right map.x.x is negative, so the words are scaled by -1 across
  // and the two mirrorings cancel. A 0 here would make the words vanish, as its sign is 0.
  const Affine map = cloud->WorldTransform();
  cloud->Child(0)->SetScale(glm::sign(Vec2(map.x.x, map.y.y)));
}

}  // namespace

VeltoChatText::VeltoChatText(Node& root)
    : Component(root),
      _ChooseTextPopup(Find("line-picker")),
      _clouds(SeatSign::AtEverySeat(root, "cloud-spot", "speech-cloud")) {
  for (const SeatSign& cloud : _clouds) KeepReadable(cloud.node());
  for (int i = 0; i < kLineCount; ++i) {
    const NodeRef choice = _ChooseTextPopup.Choice(i);
    choice->Child(0)->text().Set(kStrChat.at(i));
    choice->button().OnClick = [this, i] { ChatShow(static_cast<ChatLine>(i)); };
  }
  Find("chat-button")->button().OnClick = [this] { SwitchPopup(true); };
}

void VeltoChatText::ChatShow(ChatLine line) {
  PlayClick();
  _Say(Player, line);
  SwitchPopup(false);
}

void VeltoChatText::SwitchPopup(bool status) {
  _ChooseTextPopup.Switch(status);
  if (_ChooseTextPopup.Showing()) SceneComponent<VeltoChatIcon>().SwitchPopup(false);
}

void VeltoChatText::SwitchChatShow(bool status) {
  // False leaves the time already running as it is.
  if (status) _StartHideChat(Player);
}

void VeltoChatText::ChatShowBot(Seat bot, ChatLine line) {
  if (SeatSign::IsSeatedBot(bot)) _Say(bot, line);
}

Routine VeltoChatText::ChatShowBot(Seat bot, ChatLine line, float time) {
  if (!SeatSign::IsSeatedBot(bot)) co_return;
  // The old line goes at once, before the pause. _Say clears again, since another line may have
  // come up meanwhile.
  _ClearCloud(bot);
  co_await Seconds(time);
  _Say(bot, line);
}

void VeltoChatText::GoodChatBot(Seat bot, ChatLine line) { _MaybeSay(bot, line, 0.4f, 0.8f); }

void VeltoChatText::BadChatBot(Seat bot, ChatLine line) { _MaybeSay(bot, line, 0.8f, 1.2f); }

// Takes the overload without a time, so the bot speaks at once.
void VeltoChatText::BotCantWait(int indexPlayer) { ChatShowBot(kSeats.at(indexPlayer), Rng().Pick(kImpatientLines)); }

void VeltoChatText::MoveCloud(Seat seat, const NodeRef& spot) {
  _clouds[seat].MoveTo(spot);
  // The new spot may be mirrored where the old one was not.
  KeepReadable(_clouds[seat].node());
}

void VeltoChatText::_MaybeSay(Seat bot, ChatLine line, float earliest, float latest) {
  if (bot == Player || Rng().Float(0, 100) >= kSpeakPercent) return;
  Start(ChatShowBot(bot, line, Rng().Float(earliest, latest)));
}

void VeltoChatText::_ClearCloud(Seat seat) {
  const NodeRef& cloud = _clouds[seat].node();
  // A fade still running would raise the opacity again after it is set to 0 below.
  KillTweens(cloud);
  cloud->SetScale(kCloudScale);
  cloud->SetGroupTint(kWhite.WithAlpha(0));
}

void VeltoChatText::_Say(Seat seat, ChatLine line) {
  _ClearCloud(seat);
  const NodeRef& cloud = _clouds[seat].node();
  TweenOpacity(cloud, 1, kFadeIn);
  cloud->Child(0)->text().Set(kStrChat[line]);
  _StartHideChat(seat);
}

void VeltoChatText::_StartHideChat(Seat seat) {
  // The stay starts together with the fade-in, so the human's line is at full strength for about
  // 2.5 of its 3 seconds.
  _clouds[seat].HideAfter(*this, seat == Player ? kHumanCloudStay : SeatSign::RandomStay());
}

}  // namespace tolvaret
