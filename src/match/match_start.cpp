// From the loading of the play scene to the first turn of a new match.
#include <algorithm>
#include <string>
#include <vector>

#include "core/data_manager.h"
#include "core/loading_page.h"
#include "match/dealcards.h"
#include "match/deck_manager.h"
#include "match/game_play_manager.h"
#include "match/game_save.h"
#include "match/play_card.h"
#include "match/player_manager.h"
#include "table/chat_text.h"

namespace tolvaret {
namespace {

constexpr Seat kTutorialBot = BotTwo;
constexpr int kBetsNeeded = 10;
constexpr int kGreetingPercent = 50;

constexpr double kDealTimePerCard = 0.12;
constexpr double kPauseAfterDeal = 0.25;
constexpr double kFirstCardTime = 0.8, kTuveshFirstCardTime = 0.4, kTutorialFirstCardTime = 0.6;
constexpr double kPauseAfterFirstCard = 0.1;
constexpr double kPauseBeforeFirstTurn = 1;

template <class T>
T TakeAtRandom(std::vector<T>& items) {
  // The list must not be empty. The erase removes every equal item, so entries have to be distinct
  // for a call to use up just one.
  const T item = Rng().Pick(items);
  std::erase(items, item);
  return item;
}

void GreetTable() {
  std::vector<Seat> bots(kBotSeats.begin(), kBotSeats.end());
  std::vector lines{ChatLine::BeatYouNextGame, ChatLine::LetStart, ChatLine::Hello};
  // The bot and the line are taken even when the roll keeps the bot silent, so neither comes up
  // twice. Three rounds use up the three lines; a fourth would pick from an empty list.
  for (int left = Data().GetLastWin() == Player ? 3 : 2; left > 0; --left) {
    const Seat bot = TakeAtRandom(bots);
    const ChatLine line = TakeAtRandom(lines);
    if (Rng().Chance(kGreetingPercent)) SceneComponent<VeltoChatText>().ChatShowBot(bot, line);
  }
}

}  // namespace

VeltoGamePlayManager::VeltoGamePlayManager(Node& node)
    : Component(node), Guide(Data().GetGuide()), _lockImage(Find("lock")) {
  _nag._IETimeTurnPlayer = _CountTimeTurn();
  _panel.SkipPlayTurnButton->button().OnClick = [this] { SkipTurnButton(); };
  _call._VeltoButton->button().OnClick = [this] { VeltoButtonClick(); };
  _pet._BonusButton->button().OnClick = [this] { TakeBonusButton(); };
  Find("play-again")->button().OnClick = [this] { PlayAgainClick(); };
  Find("back")->button().OnClick = [this] { BackGame(); };
  _BindChoices();
}

void VeltoGamePlayManager::OnCreate() {
  auto& modes = VeltoGameTypeManager::Instance();
  if (Guide) modes.SetMainGameRule(VeltoGameType::NORMAL);  // the tutorial's seats are stored under the main mode
  modes.SetPlayingGameRule(MainMode());
  // Follows the choice of the playing rule, because the pet is looked up by PlayingMode.
  _InitPetBonus();
  SetUpdating(true);
}

void VeltoGamePlayManager::OnStart() {
  // Bots are settled before _PrepareTable refreshes names, avatars and money.
  _SeatBots();
  _PrepareTable();
  // No match in play means a new deal. A stored one resumes if CanResume agrees, and otherwise the
  // scene goes back to the menu.
  if (!Data().GetPlaying()) {
    if (!Guide && !Data().GetCardWithDrawn().CardWithDrawn.empty()) GreetTable();
    DrawPile().NewDeck();
    Start(_LifeOfNewGame());
  } else if (VeltoGameSave::CanResume()) {
    Start(_ApplyGameSave());
  } else {
    Engine::Instance().LoadScene(VeltoLoadingPage::SceneMenu());
  }
}

bool VeltoGamePlayManager::CanAffordMatch(Seat seat) {
  // At a bet of 50 a seat needs 500, and exactly 500 is enough.
  return Data().GetMoney(seat) >= kBetsNeeded * Data().GetBetMoney();
}

void VeltoGamePlayManager::_SeatBots() const {
  for (const Seat bot : kBotSeats) {
    if (Guide) Data().SetActive(bot, bot == kTutorialBot);
    if (!CanAffordMatch(bot)) Data().RandomBot(bot, 1);
  }
}

void VeltoGamePlayManager::_PrepareTable() {
  _lockImage->SetActive(true);
  _panel._BackGround->image().SetPicture("backgrounds/table-" + std::to_string(Data().GetBackGround()));
  _ShowOffUser();
  UpdateName();
  UpdateAvatar();
  UpdateMoney();
  _UpdateSpriteSound();
  Start(_ShowAlertTutorial(Guide));
  _ShowOffAllLightEffectTurn();
  TurnOffAllEffectPlayer();
  _HideOneCardSigns();
  _UpdateBotCardCounts();
  Find("result")->SetScale(0);
  Find("play-again")->SetActive(false);
}

void VeltoGamePlayManager::_UpdateBotCardCounts() {
  for (const Seat bot : kBotSeats) UpdateBotCardCount(bot);
}

Routine VeltoGamePlayManager::_LifeOfNewGame() {
  co_await NextFrame();
  if (Guide) {
    co_await _DealTutorial();
  } else {
    co_await _DealMatch();
  }
  SetCardIsChange(true);
  VeltoPlayCard::EnableCardCanPlayGuide();
  _LightSeatOnTurn();
  co_await Seconds(kPauseBeforeFirstTurn);
  co_await _CheckFirstTurn();
}

/// The tutorial is never saved, and is not offered again whatever becomes of it.
Routine VeltoGamePlayManager::_DealTutorial() {
  Data().SetGuide(false);
  for (const Seat seat : {Player, kTutorialBot}) {
    Hands().UpdateGuideCard(seat, DrawPile().GetCardGuide(VeltoPlayerManager::kCardsDealt));
  }
  co_await _ShowDeal();
  _lockImage->SetActive(false);
  // Started rather than awaited. It accepts the card after 0.01 + 0.4375 = 0.4475 s, so the 0.6 s
  // pause outlasts it.
  Start(Dealer().GetFirstCardGuide());
  co_await Seconds(kTutorialFirstCardTime);
  UpdateBotCardCount(kTutorialBot);
}

Routine VeltoGamePlayManager::_DealMatch() {
  const bool tuvesh = PlayingMode() == VeltoGameType::TUVESH;
  // Hands are filled first; _ShowDeal then brings the card objects to the table.
  Hands().DoCardStartGame();
  co_await _ShowDeal();
  Dealer().InitFirstCardToCard();
  // FirstCard takes 0.4375 s for each card it turns up. One rejected card makes that 0.875 s,
  // which is past this pause, so the loop below waits for an accepted card before the match goes
  // on.
  co_await Seconds(tuvesh ? kTuveshFirstCardTime : kFirstCardTime);
  while (!LastCardPlay()) co_await NextFrame();
  _UpdateBotCardCounts();
  co_await Seconds(kPauseAfterFirstCard);

  _lockImage->SetActive(false);
  if (tuvesh) Dealer().ResetTuveshLauncher();
  // Nothing is owed from a match that was dropped.
  for (const Seat seat : kSeats) Data().SetCardsOwed(seat, 0);
  // Raised last. Killed before this point, the match leaves the flag down and OnStart deals a new
  // one; with it up, OnStart looks for a match to resume.
  Data().SetPlaying(true);
}

Routine VeltoGamePlayManager::_ShowDeal() {
  const Seat lastWinner = Data().GetLastWin();
  // The last winner may have no seat now, as can happen in the tutorial with its single bot; then
  // the human opens.
  VeltoRoundManager::SetPlayerTurn(Data().CheckActive(lastWinner) ? lastWinner : Player);
  _SetDirection(TurnDirection::LEFT);
  Start(Dealer().DealCardAllPlayer());
  // Timed by reckoning, not by awaiting the dealer, so this pace and the dealer's must change
  // together. For 20 cards it waits 20 * 0.12 + 0.25 = 2.65 s, and the dealer takes 20 * 0.1 +
  // 0.48 + 0.1 = 2.58 s.
  co_await Seconds(VeltoPlayerManager::kCardsDealt * kDealTimePerCard * _PlayerCount() + kPauseAfterDeal);
}

int VeltoGamePlayManager::_PlayerCount() {
  return static_cast<int>(std::ranges::count_if(kSeats, [](Seat seat) { return Data().CheckActive(seat); }));
}

/// Stands in for an advance: the first card acts on the seat that opens.
Routine VeltoGamePlayManager::_CheckFirstTurn() {
  _Enter(TurnPhase::Advancing);
  _CheckChangeRound();
  _RulesPlaying();
  co_await _HandOver(kBotDelay);
}

}  // namespace tolvaret
