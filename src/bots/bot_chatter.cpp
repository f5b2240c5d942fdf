// What the bots say, and the faces they pull, during a bot's turn. None of it changes the match.
#include <algorithm>
#include <array>

#include "bots/bot_play_card.h"
#include "core/data_manager.h"
#include "match/game_logic.h"
#include "match/player_manager.h"
#include "table/chat_icon.h"
#include "table/chat_text.h"

namespace tolvaret {
namespace {

constexpr int kShortHand = 3;  // or fewer: worth a cheer, or a warning to the others
constexpr int kBadRun = 3;     // of StackDraw
constexpr int kPassesToComplain = 2;

// In percent.
constexpr int kCheerChance = 50;
constexpr int kWarningChance = 35;
constexpr int kDismayChance = 50;

constexpr std::array kDismay{VeltoNameEmoji::Begging,        VeltoNameEmoji::Angry, VeltoNameEmoji::Crying,
                             VeltoNameEmoji::AngryGritTeeth, VeltoNameEmoji::Crazy, VeltoNameEmoji::Scared};
constexpr std::array kComplaints{ChatLine::ChangeColorPlease, ChatLine::LetMeGo};

VeltoChatText& Chat() { return SceneComponent<VeltoChatText>(); }
VeltoChatIcon& Faces() { return SceneComponent<VeltoChatIcon>(); }

bool HasShortHand(Seat seat) { return Data().CheckActive(seat) && Hands().GetSizeCard(seat) <= kShortHand; }

}  // namespace

// The seat before a bot that must draw is pleased, unless the top card has had its own reaction already.
void VeltoBotPlayCard::_Gloat(Seat bot, AnyCard top) {
  const bool reacted = top.Visit([]<class F>(Card<F> card) { return CausesReaction<F>(card.Kind()); });
  if (!reacted) Faces().IconBotShow(bot, "NOHAVECARD");
}

void VeltoBotPlayCard::_CheckShowIcon(Seat bot, AnyCard card) {
  if (VeltoGameLogic::IsWild(card)) {
    Chat().ChatShowBot(bot, ChatLine::FollowMe);
  } else if (VeltoGameLogic::IsAction(card) && !VeltoGameLogic::IsReverse(card)) {
    Chat().GoodChatBot(bot, ChatLine::Haha);
  }
  card.Visit([bot](auto ofFamily) { Faces().IconBotShow(bot, ofFamily); });
}

// The bot's own hand still holds the card that it is about to lay.
void VeltoBotPlayCard::_RemarkOnShortHands(Seat bot) {
  if (HasShortHand(bot) && Rng().Chance(kCheerChance)) Chat().ChatShowBot(bot, ChatLine::Yahoo);

  for (const Seat rival : kSeats) {
    if (rival == bot || !HasShortHand(rival) || !Rng().Chance(kWarningChance)) continue;
    Chat().BadChatBot(bot, Data().CheckSex(rival) == VeltoSex::Male ? ChatLine::StopHim : ChatLine::StopHer);
    return;
  }
}

// The bots react to the seat that has had the worst run; that seat itself keeps a straight face.
void VeltoBotPlayCard::_CheckStackDraw() const {
  const Seat worst = std::ranges::max(kSeats, {}, [this](Seat seat) { return StackDraw[seat]; });
  if (StackDraw[worst] < kBadRun) return;

  for (const Seat bot : kBotSeats) {
    if (bot != worst && Rng().Chance(kDismayChance)) Faces().IconBotShow(bot, Rng().Pick(kDismay));
  }
}

void VeltoBotPlayCard::_CheckStackCantPlay(Seat bot) const {
  if (StackCantPlay[bot] >= kPassesToComplain) Chat().BadChatBot(bot, Rng().Pick(kComplaints));
}

}  // namespace tolvaret
