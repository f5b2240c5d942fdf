// The menu's zoo tab, where the player chooses a pet, buys it clothes and food, and hears what it has to say.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "menus/guide_arrow.h"
#include "table/pets.h"

namespace tolvaret {

class VeltoZoo final : public Component {
 public:
  /// The indexes of UpdateActivityAnimal.
  enum Activity { kBack = -1, kChoosing, kDressing, kEating };

  explicit VeltoZoo(Node& node);
  void OnStart() override;
  void Update() override;

  // Views and guide (zoo.cpp).

  /// Shows one of the three views. An unknown index does nothing.
  void UpdateActivityAnimal(int index);
  /// Makes that pet the chosen one and opens its wardrobe.
  void ChoosePet(int index);
  /// Shows the arrows that the stored guide step still calls for.
  void UpdateGuide();

  // The wardrobe (zoo_wardrobe.cpp).

  /// Puts a cloth on the chosen pet. Only one that it owns is remembered.
  void ChooseCloth(int index);
  /// Buys a cloth and puts it on. Does nothing if it is owned already or too dear.
  void BuyButton(int index);
  void UpdateUnlockedCloth();
  void UpdateBuyButton();
  void UpdateSpriteWardRobe();

  // The food stall (zoo_dining.cpp).

  /// Buys a food and feeds it to the chosen pet. Does nothing if it is off its plate or too dear.
  void FoodButton(int index);
  void UpdatePriceTagSprite();

  // Speech (zoo_speech.cpp).

  void TalkButton();

 private:
  struct Hanger {
    NodeRef cloth, buy, tag;
  };
  struct Dish {
    NodeRef plate, food, tag;
    Vec2 restPosition, restScale;
    bool away = false;  // being eaten, or growing back
  };

  static bool _CanAfford(std::uint64_t price);
  static void _WriteTag(const NodeRef& tag, std::uint64_t price);
  static void _ColorTag(const NodeRef& tag, bool affordable);

  Pet& _ChosenPet() const;
  void _ShowPetChoice();
  void _ShowCare(Activity activity);
  void _Pay(std::uint64_t price);
  void _FollowBalance();
  void _UpdatePetStatus(int indexEmotion) { _ChosenPet().ChangeEmotion(indexEmotion); }

  void _InitWardrobe();
  void _InitPriceInPriceTag();

  void _InitFood();
  Routine _HideFood(int index);
  Routine _ShowFood(int index);
  Routine _SubGemEffect(int index, std::uint64_t price);
  void _ShowSuggest();
  void _HideSuggest();
  Routine _CountToShowSuggest(float timeToShow);

  void _StartEffectPetText(std::string_view line);
  Routine _EffectPetText(std::string_view line);
  void _StartEffectGuideTextCloth(std::string_view line);
  Routine _EffectGuideTextCloth(std::string_view line);
  Routine _Say(std::string_view line);

  NodeRef _tab = Find("zoo");
  NodeRef _ChoosePet = _tab->Find("pet-choice");
  NodeRef _care = _tab->Find("care");  // all that belongs to the chosen pet
  NodeRef _Clothing = _care->Find("dressing");
  NodeRef _Eating = _care->Find("dining");
  NodeRef _ClothingButton = _care->Find("to-clothes");
  NodeRef _EatingButton = _care->Find("to-food");

  std::array<Handle<Pet>, kPetCount> _candidates;  // in the pet choice
  std::array<Handle<Pet>, kPetCount> _pets;        // on the rug, one at a time
  std::uint64_t _balanceShown = 0;                 // the gold that the buttons and tags reflect

  GuideArrow& _ArrowChoosePet = _ChoosePet->Find("pet-arrow")->Add<GuideArrow>(GuideArrow::Points::Down);
  GuideArrow& _ArrowWardRobe = _Clothing->Find("cloth-arrow")->Add<GuideArrow>(GuideArrow::Points::Right);
  GuideArrow& _ArrowFood = _care->Find("food-arrow")->Add<GuideArrow>(GuideArrow::Points::Down);

  NodeRef _ScrollView = _Clothing->Find("rails");
  std::vector<Hanger> _hangers;

  std::vector<Dish> _dishes;
  NodeRef _CloudImage = _Eating->Find("thought");
  NodeRef _SuggestFoodImage = _Eating->Find("wish");
  Routine _suggestion;

  NodeRef _CloudImageClothing = _care->Find("speech");
  NodeRef _GuideTextCloth = _CloudImageClothing->Find("line");
  Routine _speech;
  int _IndexChat = 0;
  bool _CanChat = true;
};

}  // namespace tolvaret
