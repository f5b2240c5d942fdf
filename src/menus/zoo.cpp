/*
 * Switches between a view for choosing a pet and a care view where the chosen one is dressed or
 * fed. UpdateActivityAnimal opens either view; ChoosePet first stores the choice, dresses the pet
 * and moves the guide on. What depends on gold is redrawn through _FollowBalance, which also notes
 * the balance so that Update can tell when it has changed.
 */
#include "menus/zoo.h"

#include <string>

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

constexpr std::array<float, kPetCount> kScaleOfPet{kPetScale, kPetScale, 40};
constexpr int kPetOrder = 9;

constexpr std::string_view kTextGuide = "I feel so cold, the boss helped me to wear a shirt, please!";

/// The guide begins at step 1, with the first visit. Each arrow stays up to a step of its own.
constexpr int kLastStepOfPetArrow = 1, kLastStepOfClothArrow = 2, kLastStepOfFoodArrow = 3;

void ShowView(const NodeRef& view, bool shown) {
  view->SetActive(shown);
  if (shown) view->animator().SetTrigger("Show");
}

/// The button of the view that is open is lit, and has nothing to do.
void MarkSwitch(const NodeRef& button, bool open) {
  button->button().SetEnabled(!open);
  button->image().SetPicture(open ? "ui/button-orange" : "ui/button-violet");
}

}  // namespace

VeltoZoo::VeltoZoo(Node& node) : Component(node) {
  const std::vector<NodeRef> bowers = _ChoosePet->FindAll("bower");
  for (int pet = 0; pet < kPetCount; ++pet) {
    bowers.at(pet)->button().OnClick = [this, pet] { ChoosePet(pet); };
    // Each pet exists twice: here at full size on its bower, and below for the care view, where
    // scale 0 hides it until it is chosen.
    _candidates[pet] = PlacePet(bowers[pet]->Find("stand"), pet, kNoCloth, kScaleOfPet[pet]);
    _pets[pet] = PlacePet(_care->Find("pets"), pet, kNoCloth, 0);
    _pets[pet]->node().SetOrder(kPetOrder);
  }

  const auto opens = [this](const NodeRef& button, Activity activity) {
    button->button().OnClick = [this, activity] {
      PlayClick();
      UpdateActivityAnimal(activity);
    };
  };
  opens(_care->Find("to-pets"), kBack);
  opens(_ClothingButton, kDressing);
  opens(_EatingButton, kEating);
  _care->Find("talk")->button().OnClick = [this] { TalkButton(); };

  _InitWardrobe();
  _InitPriceInPriceTag();
  _InitFood();
}

void VeltoZoo::OnStart() {
  UpdateGuide();
  SetUpdating(true);
}

// Gold also arrives from videos, gifts and the shop while the tab is open.
void VeltoZoo::Update() {
  // Comparing with the balance last drawn keeps the buttons and tags from being redrawn every
  // frame.
  if (_care->Visible() && Data().GetGoldUser(Player) != _balanceShown) _FollowBalance();
}

void VeltoZoo::UpdateActivityAnimal(int index) {
  if (index == kBack || index == kChoosing) _ShowPetChoice();
  if (index == kDressing || index == kEating) _ShowCare(static_cast<Activity>(index));
}

void VeltoZoo::_ShowPetChoice() {
  for (int pet = 0; pet < kPetCount; ++pet) {
    // ChoosePet enlarges only the chosen pet, so all are shrunk here, or the previous one would
    // still stand beside it. The candidates are dressed again because clothes may have changed in
    // the care view.
    _pets[pet]->node().SetScale(0);
    _candidates[pet]->Wear(Data().GetPetClothWearing(pet));
  }
  _HideSuggest();
  ShowView(_care, false);
  ShowView(_ChoosePet, true);
}

void VeltoZoo::_ShowCare(Activity activity) {
  const bool eating = activity == kEating;
  ShowView(_ChoosePet, false);
  // Going from dressing to eating leaves the care view open, so its opening animation does not
  // play again.
  if (!_care->Active()) ShowView(_care, true);
  ShowView(_Clothing, !eating);
  ShowView(_Eating, eating);
  MarkSwitch(_ClothingButton, !eating);
  MarkSwitch(_EatingButton, eating);

  // The food arrow leads to the stall first, and then to a plate.
  const NodeRef& view = eating ? _Eating : _Clothing;
  _ArrowFood.node().SetPosition(view->Find("food-arrow-place")->Position());
  if (eating) {
    _ShowSuggest();
  } else {
    _HideSuggest();
  }
}

void VeltoZoo::ChoosePet(int index) {
  PlayClick();
  // Comes first, as _ChosenPet below reads the stored index.
  Data().SetIndexPetChoosing(index);
  _ScrollView->scrollView().SetScrollPosition(1);
  UpdateUnlockedCloth();
  UpdateSpriteWardRobe();
  _FollowBalance();

  Pet& pet = _ChosenPet();
  pet.node().SetScale(kScaleOfPet.at(index));
  pet.Wear(Data().GetPetClothWearing());
  pet.Sad();

  // Every choice counts as a step, even after the guide is over; from step 4 on no arrow shows.
  Data().SetGuideZoo(Data().GetGuideZoo() + 1);
  UpdateGuide();
  UpdateActivityAnimal(kDressing);
  _StartEffectGuideTextCloth(kTextGuide);
}

void VeltoZoo::UpdateGuide() {
  const int step = Data().GetGuideZoo();
  // Step 1 shows all three arrows, step 2 drops the pet's, step 3 leaves only the food's, and step
  // 0 shows none.
  _ArrowChoosePet.Show(step >= 1 && step <= kLastStepOfPetArrow);
  _ArrowWardRobe.Show(step >= 1 && step <= kLastStepOfClothArrow);
  _ArrowFood.Show(step >= 1 && step <= kLastStepOfFoodArrow);
}

Pet& VeltoZoo::_ChosenPet() const { return *_pets.at(Data().GetIndexPetChoosing()); }

bool VeltoZoo::_CanAfford(std::uint64_t price) { return Data().GetGoldUser(Player) >= price; }

void VeltoZoo::_Pay(std::uint64_t price) {
  // The balance is not checked here: a caller has to ask _CanAfford first, since taking gold stops
  // at 0.
  Data().SubGoldUser(Player, price);
  Menu().UpdateMoney();
  _FollowBalance();
}

void VeltoZoo::_FollowBalance() {
  _balanceShown = Data().GetGoldUser(Player);
  UpdateBuyButton();
  UpdatePriceTagSprite();
}

void VeltoZoo::_WriteTag(const NodeRef& tag, std::uint64_t price) {
  tag->Find("price")->text().Set(price == 0 ? "FREE" : std::to_string(price) + " GOLD");
}

void VeltoZoo::_ColorTag(const NodeRef& tag, bool affordable) {
  tag->image().SetPicture(affordable ? "zoo/tag-bright" : "zoo/tag-dull");
}

}  // namespace tolvaret
