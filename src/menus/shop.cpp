/*
 * Builds the whole table of trades at compile time and ties it by index to the rows of the popup's
 * layout, which the constructor fills and makes tappable. A tap goes to TradeButton, which checks
 * the balance, moves the money and has _CheckActive redraw the balance and enable or dim the rows.
 * Opening the popup runs the same refresh, as gold may have changed in between.
 */
#include "menus/shop.h"

#include <array>
#include <string>

#include "core/data_manager.h"
#include "core/gold_format.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

/// Every currency is that of one mode.
struct Currency {
  VeltoGameType mode = VeltoGameType::NORMAL;
  std::string_view picture;
};
constexpr Currency kGem{VeltoGameType::NORMAL, "ui/coin"};
constexpr Currency kTho{VeltoGameType::GORRIN, "shop/coin-rabbit"};
constexpr Currency kCho{VeltoGameType::MORVA, "shop/coin-dog"};
constexpr Currency kGau{VeltoGameType::TUVESH, "shop/coin-bear"};
constexpr std::array kPetCurrencies{kTho, kCho, kGau};

struct Money {
  std::uint64_t amount = 0;
  Currency currency;
};
struct Trade {
  Money paid, received;
};

/// A price, and the pet coins that so much gold buys.
struct PriceStep {
  std::uint64_t price, petCoins;
};
constexpr PriceStep kPriceSteps[]{{10, 8}, {50, 42}, {100, 90}, {200, 188}, {500, 488}};

/// For each price: gold into each pet's coins, then each of those into gold at one to one.
constexpr auto kDictIndexToTrade = [] {
  // Five prices, three pets and two directions make 30 rows, six to a price. Row 6, the first of
  // price 50, gives 42 GORRIN coins for 50 gold; row 9 gives 50 gold for 50 GORRIN coins. As the
  // table is constexpr, a row written past its end stops the build.
  std::array<Trade, std::size(kPriceSteps) * kPetCurrencies.size() * 2> trades{};
  std::size_t row = 0;
  for (const auto [price, petCoins] : kPriceSteps) {
    for (const Currency& pet : kPetCurrencies) trades.at(row++) = {{price, kGem}, {petCoins, pet}};
    for (const Currency& pet : kPetCurrencies) trades.at(row++) = {{price, pet}, {price, kGem}};
  }
  return trades;
}();

constexpr Color kOutOfReach = Color::Grey(0.5f);

void ShowMoney(const Node& side, const Money& money) {
  side.Find("coin")->image().SetPicture(money.currency.picture);
  side.Find("amount")->text().Set(std::to_string(money.amount));
}

}  // namespace

VeltoShop::VeltoShop(Node& node)
    : Popup(node, "shop-popup"),
      _ScrollRect(Panel()->Find("trades")),
      _balance(Panel()->Find("balance")),
      _ListTrade(_ScrollRect->FindAll("trade")) {
  // The layout must list its trades in the table's order. A row beyond the 30 makes at() throw
  // here.
  for (int i = 0; i < std::ssize(_ListTrade); ++i) {
    ShowMoney(*_ListTrade[i]->Find("paid"), kDictIndexToTrade.at(i).paid);
    ShowMoney(*_ListTrade[i]->Find("received"), kDictIndexToTrade.at(i).received);
    _ListTrade[i]->button().OnClick = [this, i] { TradeButton(i); };
  }
  CloseOnTap("close");
}

void VeltoShop::TradeButton(int index) {
  const auto& [paid, received] = kDictIndexToTrade.at(index);
  // Taking gold stops at 0, so a trade that the balance cannot pay would come cheaper.
  if (!_IsEnough(paid.amount)) return;
  // With 60 gold, row 6 leaves 10 and then 52. With 30 it would stop at 0 and end at 42, a gain,
  // hence the check above.
  _SubMoney(paid.amount, paid.currency.mode);
  _AddMoney(received.amount, received.currency.mode);
  _CheckActive();
  Menu().UpdateMoney();

  _ListTrade.at(index)->Find("sides")->animator().SetTrigger("Trade");
  _balance->animator().SetTrigger("Trade");
}

void VeltoShop::_SubMoney(std::uint64_t money, VeltoGameType currency) { Data().SubGoldUser(Player, money, currency); }

void VeltoShop::_AddMoney(std::uint64_t money, VeltoGameType currency) { Data().AddGoldUser(Player, money, currency); }

// Looks at the one shared wallet, so the currency of the price plays no part.
bool VeltoShop::_IsEnough(std::uint64_t money) { return Data().GetGoldUser(Player) >= money; }

void VeltoShop::OnOpen() {
  _CheckActive();
  _ScrollRect->scrollView().SetScrollPosition(1);
}

void VeltoShop::_CheckActive() {
  _balance->Find("gold")->text().Set(VeltoGoldFormat::MoneyFormat(Data().GetGoldUser(Player)));
  for (int i = 0; i < std::ssize(_ListTrade); ++i) {
    const bool usable = _IsEnough(kDictIndexToTrade.at(i).paid.amount);
    _ListTrade[i]->button().SetEnabled(usable);
    _ListTrade[i]->SetGroupTint(usable ? kWhite : kOutOfReach);
  }
}

}  // namespace tolvaret
