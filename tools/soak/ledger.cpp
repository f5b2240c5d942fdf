/*
 * Keeps its own books on the gold and the saved matches and compares them with the store.
 * CheckFrame works out from the last books and the events heard what the store ought to hold, by
 * the rules of the table, the menu or a change of scene, and throws when the two differ. An amount
 * that cannot be foreseen is taken from the store, in places only within limits. What was read
 * then becomes the books for the next check.
 */
#include "soak/ledger.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "match/game_play_manager.h"
#include "match/player_manager.h"

namespace tolvaret::soak {
namespace {

using SaveEnd = VeltoDataManager::SaveEnd;

constexpr std::uint64_t kLeastBonus = 5, kMostBonus = 10;
constexpr std::uint64_t kBetsToSit = 10;
constexpr std::uint64_t kFreeGold = 10;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(std::string("the books are wrong: ") + fault);
}

std::uint64_t PointsOf(const CardList& cards) {
  std::uint64_t points = 0;
  for (const AnyCard card : cards) points += card.Points();
  return points;
}

// Counts the cards of the human's saved hand on the given side. The save must still hold that hand
// when the news of giving up is heard.
std::uint64_t PriceOfGivingUp(VeltoGameType mode, VeltoMorvaSide side) {
  CardList hand;
  for (const int index : Data().GetGameSave(Player, mode).CardInHand) hand.push_back(AnyCard(mode, index).OnSide(side));
  return PointsOf(hand);
}

// false sorts before true, so active seats come first, then empty hands, then the fewest points:
// with 12 and 7 points left and no hand empty, 7 wins. On a tie the first in kSeats wins.
Seat Winner() {
  return std::ranges::min(kSeats, {}, [](Seat seat) {
    const CardList& hand = Hands().GetListCardUser(seat);
    return std::tuple(!Data().CheckActive(seat), !hand.empty(), PointsOf(hand));
  });
}

bool Shows(std::string_view node) { return Engine::Instance().Scene()->Find(node)->Visible(); }

void Charge(std::uint64_t& purse, std::uint64_t amount) { purse -= std::min(purse, amount); }

}  // namespace

Ledger::Ledger(Saves saves) : _saves(saves), _books(_Read()), _scene(Engine::Instance().Scene()) {
  Data().OnSavedMatchEnded.Subscribe(
      *_ears, [ears = _ears.get()](VeltoGameType mode, SaveEnd why) { ears->news.ended.emplace_back(mode, why); });
  Data().OnBotDrawn.Subscribe(
      *_ears, [ears = _ears.get()](VeltoGameType mode, Seat bot) { ears->news.drawn.emplace_back(mode, bot); });
}

bool Ledger::CheckFrame() {
  const NodeRef& scene = Engine::Instance().Scene();
  const Books now = _Read();
  const News news = std::exchange(_ears->news, {});
  // A new scene may owe something.
  if (now != _books || scene != _scene || !news.ended.empty() || !news.drawn.empty()) {
    const Books expected = scene != _scene ? _ExpectedOnArrival(now, news)
                           : _bonusButton  ? _ExpectedAtTable(now, news)
                                           : _ExpectedInMenu(now, news);
    Require(now.saved == expected.saved, "a saved match came or went");
    Require(now.matchesPlayed == expected.matchesPlayed, "the matches are miscounted");
    Require(now.bots == expected.bots, "a bot's gold is off");
    Require(now.human == expected.human, "the human's gold is off");
    Require(now.unclaimed == expected.unclaimed, "the unclaimed win is off");
  }

  if (scene != _scene) {
    _scene = scene;
    _bonusButton = scene->TryGet<VeltoGamePlayManager>() ? scene->Find("bonus") : nullptr;
  }
  _side = Data().GetSideCardPlaying();
  _bonusOffered = _bonusButton && _bonusButton->Visible();
  return std::exchange(_books, now).matchesPlayed != now.matchesPlayed;
}

void Ledger::CheckRestart() {
  // A win may be paid during the restart: 100 gold with 40 unclaimed and 140 with none both come
  // to 140.
  Require(_Paid(_Read()) == _Paid(_books), "they did not survive the restart");
  *this = Ledger(_saves);
}

Ledger::Books Ledger::_Read() {
  Books books{.human = Data().GetGoldUser(Player),
              .unclaimed = static_cast<std::uint64_t>(Data().GetUnclaimedWin()),
              .matchesPlayed = Data().GetGamePlayedCount()};
  for (const VeltoGameType mode : kModes) {
    books.saved[mode] = Data().GetPlaying(mode);
    for (const Seat bot : kBotSeats) books.bots[mode][bot] = Data().GetGoldUser(bot, mode);
  }
  return books;
}

Ledger::Books Ledger::_Paid(Books books) {
  books.human += std::exchange(books.unclaimed, 0);
  return books;
}

Ledger::Books Ledger::_AfterSettlement() {
  const VeltoGameType mode = PlayingMode();
  const Seat winner = Winner();
  Require(Data().GetLastWin() == winner, "the wrong seat has won");

  Books books = _books;
  for (const Seat seat : kSeats) {
    if (seat == winner) continue;
    // A loser pays no more than it has, but the winner is credited with all the points: a bot with
    // 30 gold and 50 points drops to 0, and the winner gains 50.
    const std::uint64_t points = PointsOf(Hands().GetListCardUser(seat));
    Charge(seat == Player ? books.human : books.bots[mode][seat], points);
    (winner == Player ? books.unclaimed : books.bots[mode][winner]) += points;
  }
  books.saved[mode] = false;
  ++books.matchesPlayed;
  return books;
}

Ledger::Books Ledger::_ExpectedAtTable(const Books& now, const News& news) {
  const VeltoGameType mode = PlayingMode();
  // Unsigned, so a loss wraps round to a huge number that fits neither the bonus nor the win.
  const std::uint64_t gain = now.human - _books.human;
  if (news.Ended(mode, SaveEnd::Settled)) return _AfterSettlement();

  Books books = _books;
  _Hear(news, now, books);
  if (Match().Phase() == TurnPhase::Dealing) books.saved[mode] = true;
  if (_bonusOffered && !_bonusButton->Visible()) {
    // A gain of 7 is accepted, while 12 is cut to 10 and then differs from the store, so the check
    // throws.
    books.human += std::clamp(gain, kLeastBonus, kMostBonus);
  } else if (now.unclaimed == 0 && (gain == books.unclaimed || gain == 2 * books.unclaimed)) {
    // An unclaimed win of 40 may be paid as 40 or doubled to 80.
    books.human += gain;
    books.unclaimed = 0;
  }
  return books;
}

/// The menu's gifts and prices are not known here. But gold goes only for a match given up, in the zoo or in the shop.
Ledger::Books Ledger::_ExpectedInMenu(const Books& now, const News& news) const {
  Books books = _books;
  _Hear(news, now, books);
  // _Hear has already cleared the matches that ended, so their bots may change in the same frame.
  for (const auto& [mode, bot] : news.drawn) Require(!books.saved[mode], "the bots of a saved match were drawn anew");
  // With 100 gold and a given-up hand worth 95, 5 is left, so the store may hold 5 or 15.
  if (!news.ended.empty()) {
    // Whoever is broke now is offered free gold, and may take it within the frame.
    if (books.human < kFreeGold && now.human == books.human + kFreeGold) books.human = now.human;
  } else if (now.human > _books.human || Shows("zoo-tab") || Shows("shop-popup")) {
    books.human = now.human;
  }
  return books;
}

/// Leaving the table pays the unclaimed win. The menu may greet the player with a gift, and a bot that is broke gives
/// up its seat to another.
Ledger::Books Ledger::_ExpectedOnArrival(const Books& now, const News& news) const {
  Books books = _Paid(_books);
  _Hear(news, now, books);
  if (Engine::Instance().Scene()->TryGet<VeltoGamePlayManager>()) {
    for (const auto& [mode, bot] : news.drawn) {
      // Judged by the old books, because _Hear has already put the new bot's gold into the
      // expected ones. At a bet of 100, a bot with 999 may go and one with 1000 may not.
      Require(_books.bots[mode][bot] < kBetsToSit * Data().GetBetMoney(), "a bot that can pay lost its seat");
    }
  } else {
    books.human = std::max(books.human, now.human);
  }
  return books;
}

void Ledger::_Hear(const News& news, const Books& now, Books& books) const {
  for (const auto& [mode, why] : news.ended) {
    books.saved[mode] = false;
    if (why == SaveEnd::GivenUp) Charge(books.human, PriceOfGivingUp(mode, _side));
    if (why == SaveEnd::Damaged) Require(_saves == Saves::Doubtful, "a sound saved match was dropped");
  }
  // The purse of a new bot is not known in advance, so it is taken from the store.
  for (const auto& [mode, bot] : news.drawn) books.bots[mode][bot] = now.bots[mode][bot];
}

bool Ledger::News::Ended(VeltoGameType mode, SaveEnd why) const {
  return std::ranges::find(ended, std::pair(mode, why)) != ended.end();
}

}  // namespace tolvaret::soak
