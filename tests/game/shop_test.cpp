/*
 * Trades gold for coins through the rows of the shop and follows the balance, both on screen and
 * in the stored data. A row can be tapped only while it is in view and the balance covers it, so
 * the tests scroll or top up the gold to reach more.
 */
#include "menus/shop.h"

#include "engine/scene.h"
#include "game/menu_test.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public MenuTest {
 protected:
  void OpenShop(std::uint64_t gold) {
    OpenMenu(gold);
    ChooseFromDropDown("menu.shop");
  }

  static std::string Row(int index) { return "shop." + std::to_string(index); }

  std::vector<int> UsableRows() {
    std::vector<int> rows;
    for (int row = 0; row < 30; ++row) {
      if (game().CanTap(Row(row))) rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(ShopTest, EveryTradeCostsTheDifferenceAndIsStored) {
  // One price for each group of six rows, charged by the first three; the other three cost
  // nothing. In all 3 * (2 + 8 + 10 + 12 + 12) = 132, which takes 900 down to 768.
  constexpr std::uint64_t kCostOfPetCoins[]{2, 8, 10, 12, 12};
  OpenShop(900);
  for (int row = 0; row < 30; ++row) {
    if (!game().CanTap(Row(row))) {
      const std::uint64_t beforeScrolling = Gold();
      game().Drag("shop.list", {0, -80});
      game().StepSeconds(2);
      // The drag starts on the list itself and must not count as a tap on a row.
      ASSERT_EQ(Gold(), beforeScrolling);
    }
    const std::uint64_t before = Gold();
    game().Tap(Row(row));
    EXPECT_EQ(before - Gold(), row % 6 < 3 ? kCostOfPetCoins[row / 6] : 0) << "row " << row;
  }

  Back();
  EXPECT_THAT(Texts(), Contains("768"));
  ChooseFromDropDown("menu.shop");
  EXPECT_TRUE(game().CanTap(Row(0))) << "it opens at the top";
  RestartToMenu();
  EXPECT_EQ(Gold(), 768);
}

TEST_F(ShopTest, RowsFollowTheBalance) {
  OpenShop(10);
  EXPECT_THAT(UsableRows(), ElementsAre(0, 1, 2, 3, 4, 5));
  game().Tap(Row(0));
  // The trade took 2 and left 8, yet the same rows are now closed: they ask for more in hand than
  // they cost in the end.
  EXPECT_THAT(UsableRows(), IsEmpty());
  SceneComponent<VeltoShop>().TradeButton(6);
  EXPECT_EQ(Gold(), 8) << "a trade that the balance cannot pay changes nothing";

  Choose("shop.close");
  Choose("menu.gift");
  Choose("gift.claim");
  Choose("gift.close");
  ChooseFromDropDown("menu.shop");
  EXPECT_EQ(UsableRows().size(), 12);
}

}  // namespace
}  // namespace tolvaret
