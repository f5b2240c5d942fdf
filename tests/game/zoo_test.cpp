/*
 * Checks the zoo tab, where gold buys clothes and food for a chosen pet. Enter sets the purse and
 * opens the tab, Do taps and lets the view settle, and the helpers read from the scene what the
 * pet wears, says and feels. The tests then compare that with the saved gold, clothes and guide
 * step. Steps that must be seen halfway, such as food in the air, use Press or Tap in place of Do.
 * The last test leaves the tab out and places each pet straight into the menu scene.
 */
#include "menus/zoo.h"

#include <algorithm>
#include <set>

#include "core/data_manager.h"
#include "game/menu_test.h"

namespace tolvaret {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kPlea = "I feel so cold, the boss helped me to wear a shirt, please!";
constexpr const char* kThanks = "Thanks my boss!! I love you so much";

class ZooTest : public MenuTest {
 protected:
  void Enter(std::uint64_t gold) {
    ReachMenu();
    // Set before the tab opens, so that the first view is already built for this balance.
    Data().SetGoldUser(Player, gold);
    Press("tab.zoo");
  }

  /// Taps, and waits for views to settle and lines to be typed.
  void Do(std::string_view control) {
    Press(control);
    game().StepSeconds(0.8);
  }

  // Looked up afresh on each call, since both the choice and the scene change during a test.
  NodeRef ChosenPet() { return At("zoo/pets")->Child(Data().GetIndexPetChoosing()); }
  std::string Mood() { return ChosenPet()->animator().Current(); }
  // A hidden bubble counts as silence even if its text still holds the last line.
  std::string Speech() { return At("zoo/speech")->Visible() ? At("zoo/speech/line")->text().Value() : ""; }

  std::string Worn() {
    const NodeRef torso = ChosenPet()->Find("torso");
    return torso->Visible() ? torso->image().GetPicture()->name : "";
  }

  std::vector<std::string> Arrows() {
    std::vector<std::string> shown;
    for (const std::string name : {"pet", "cloth", "food"}) {
      if (At("zoo/" + name + "-arrow")->Active()) shown.push_back(name);
    }
    return shown;
  }
};

TEST_F(ZooTest, ClothesCostTheirPriceAndStayWithTheirPetAcrossARestart) {
  Enter(1200);
  Do("zoo.dog");
  EXPECT_THAT(Texts(), IsSupersetOf({"FREE", "1000 GOLD"}));
  EXPECT_FALSE(game().CanTap("zoo.cloth.1"));
  EXPECT_EQ(Worn(), "");

  Do("zoo.buy.0");
  // Cloth 0 is free, so the 1200 stay whole. Cloth 1 then takes 1000 and leaves 200.
  EXPECT_EQ(Gold(), 1200);
  Do("zoo.buy.1");
  EXPECT_EQ(Gold(), 200);
  EXPECT_THAT(Texts(), Contains("200"));
  EXPECT_EQ(Worn(), "clothes/dog-1-torso");
  EXPECT_FALSE(game().CanTap("zoo.buy.1"));
  // Puts the older cloth back on, so the restart has to restore what was worn last and not what
  // was bought last.
  Do("zoo.cloth.0");

  RestartToMenu();
  Do("tab.zoo");
  Do("zoo.bear");
  // What the dog owns must not show on another pet.
  EXPECT_EQ(Worn(), "");
  EXPECT_FALSE(game().CanTap("zoo.cloth.0"));
  Do("zoo.pets");
  Do("zoo.dog");
  EXPECT_EQ(Worn(), "clothes/dog-0-torso");
  EXPECT_TRUE(game().CanTap("zoo.cloth.1"));
  EXPECT_EQ(Gold(), 200);
}

TEST_F(ZooTest, TheRabbitsFifthClothIsReachedByScrolling) {
  Enter(5000);
  Do("zoo.rabbit");
  // The fifth cloth lies below the visible part of the list and cannot be tapped until the list
  // has moved.
  game().Drag("zoo.wardrobe", {0, -400});
  Do("zoo.buy.4");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Worn(), "clothes/rabbit-4-torso");

  Do("tab.zoo");
  Do("zoo.bear");
  EXPECT_TRUE(game().CanTap("zoo.buy.0")) << "a new choice starts at the top";
}

TEST_F(ZooTest, BothViewsFollowTheBalanceWhereverItChanges) {
  Enter(1000);
  Do("zoo.rabbit");
  Do("zoo.food");
  // Costs 1 gold, which leaves 999 and puts the cloth for 1000 just out of reach.
  Do("zoo.food.0");
  Do("zoo.clothes");
  EXPECT_FALSE(game().CanTap("zoo.buy.1"));
  // Calls the handler directly, past the button that is switched off, to show that the purchase
  // itself checks the balance.
  SceneComponent<VeltoZoo>().BuyButton(1);
  EXPECT_EQ(Gold(), 999);
  EXPECT_THAT(Data().GetPetClothUnlocked(kRabbit), IsEmpty());

  // 999 + 2 - 1000 leaves 1, enough for food 0 but not for food 3.
  Data().AddGoldUser(Player, 2);
  Do("zoo.buy.1");
  Do("zoo.food");
  EXPECT_TRUE(game().CanTap("zoo.food.0"));
  EXPECT_FALSE(game().CanTap("zoo.food.3"));
  SceneComponent<VeltoZoo>().FoodButton(3);
  EXPECT_EQ(Gold(), 1);
}

TEST_F(ZooTest, AFoodIsPaidOnceEatenAndGrowsBack) {
  // Pays for the whole test: 14 - 5 = 9, then 1 for food 0 makes 8, and the second food 2 leaves
  // 3.
  Enter(14);
  Do("zoo.bear");
  Do("zoo.food");
  const NodeRef cake = At("zoo/plate2/food");
  // Kept to show later that the food comes back to exactly its old place.
  const Vec2 onPlate = cake->WorldPosition();

  Press("zoo.food.2");
  EXPECT_EQ(Gold(), 9);
  EXPECT_THAT(Texts(), Contains("-5"));
  Press("zoo.food.0");
  EXPECT_FALSE(game().CanTap("zoo.food.2")) << "paying for another food must not free one that is in the air";
  game().StepSeconds(1.2);
  EXPECT_THAT(Mood(), testing::AnyOf("Jump", "Dance1", "Dance2"));
  EXPECT_FALSE(game().CanTap("zoo.food.2"));
  game().StepSeconds(0.5);
  EXPECT_EQ(cake->WorldPosition(), onPlate);

  game().Tap("zoo.food.2");
  game().StepSeconds(3.2);
  EXPECT_EQ(Gold(), 3);
  EXPECT_EQ(Mood(), "Sad");
  // The cake has had time to return, but 3 gold no longer pay its price of 5.
  EXPECT_FALSE(game().CanTap("zoo.food.2"));
  EXPECT_TRUE(game().CanTap("zoo.food.14"));
}

TEST_F(ZooTest, ThePetPleadsUntilItsFirstClothAndThanksOnlyForThat) {
  Enter(1000);
  Do("zoo.rabbit");
  EXPECT_EQ(Speech(), kPlea);
  Do("zoo.buy.0");
  EXPECT_EQ(Speech(), kThanks);
  // Bought within the same visit, so thanks given for each purchase would show here.
  Do("zoo.buy.1");
  EXPECT_EQ(Speech(), "");
  Do("zoo.pets");
  Do("zoo.rabbit");
  EXPECT_EQ(Speech(), "");
  Do("zoo.pets");
  Do("zoo.dog");
  EXPECT_EQ(Speech(), kPlea);
  EXPECT_EQ(At("zoo/speech")->GroupTint(), kWhite) << "the fade of the thanks must not take the next line with it";
}

TEST_F(ZooTest, ThePetChatsOneLineAtATimeAndAgainAfterBeingCutShort) {
  Enter(0);
  Do("zoo.dog");
  // The purchase that follows cuts this chat short. The next talk must then still start a new line
  // and not wait for the lost one.
  Press("zoo.talk");
  Do("zoo.buy.0");
  ASSERT_EQ(Speech(), kThanks);

  Do("zoo.talk");
  const std::string first = Speech();
  EXPECT_THAT(first, Not(testing::AnyOf("", kThanks)));
  // A tap while the pet is still speaking must neither change the line nor start it again.
  Do("zoo.talk");
  EXPECT_EQ(Speech(), first);

  std::vector<std::string> said;
  // Eighty chats give each of the ten lines eight turns on average, enough for all of them to come
  // up.
  for (int chat = 0; chat < 80; ++chat) {
    game().StepSeconds(2);
    ASSERT_EQ(Speech(), "");
    Do("zoo.talk");
    said.push_back(Speech());
  }
  // Finds the first line that equals its neighbour, so reaching the end means that no line came
  // twice in a row.
  EXPECT_EQ(std::ranges::adjacent_find(said), said.end());
  EXPECT_EQ(std::set(said.begin(), said.end()).size(), 10);
  EXPECT_THAT(said, IsSupersetOf({"Hi, I'm Bob a handsome dog", "Let's play Sarvendi Morva!"}));
}

TEST_F(ZooTest, TheGuideLosesAnArrowWithEveryStep) {
  Enter(100);
  EXPECT_THAT(Arrows(), ElementsAre("pet", "cloth", "food"));
  Do("zoo.rabbit");
  EXPECT_THAT(Arrows(), ElementsAre("cloth", "food"));
  Do("zoo.buy.0");
  EXPECT_THAT(Arrows(), ElementsAre("food"));
  Do("zoo.food");
  Do("zoo.food.0");
  EXPECT_THAT(Arrows(), IsEmpty());
  EXPECT_EQ(Data().GetGuideZoo(), 4);
}

TEST_F(ZooTest, EveryPetWearsEveryClothAndKnowsItsOwnEmotions) {
  const std::vector<std::string> common{"Sad", "Jump", "Dance1", "Dance2"};
  UntilScene("menu");
  for (int kind = 0; kind < kPetCount; ++kind) {
    Pet& pet = PlacePet(game().engine().Scene(), kind);
    // Tries each pet with each cloth, so one that cannot be put on a certain pet shows up here.
    for (int cloth = 0; cloth < kClothCount; ++cloth) EXPECT_NO_THROW(pet.Wear(cloth));

    std::vector<std::string> played;
    // Goes beyond the known emotions at both ends. Values that a pet does not know must leave its
    // animation as it is, so of these eight the rabbit reacts to six and the others to four.
    for (int emotion = -1; emotion <= 6; ++emotion) {
      const std::string before = pet.node().animator().Current();
      pet.ChangeEmotion(emotion);
      if (pet.node().animator().Current() != before) played.push_back(pet.node().animator().Current());
    }
    std::vector<std::string> expected = common;
    if (kind == kRabbit) expected.insert(expected.end(), {"Angry", "Sing"});
    EXPECT_EQ(played, expected);
  }
}

}  // namespace
}  // namespace tolvaret
