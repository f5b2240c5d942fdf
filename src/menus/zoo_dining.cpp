// The zoo's food stall: feeding the pet, and the food it dreams of.
#include <string>

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "engine/effects.h"
#include "menus/zoo.h"

namespace tolvaret {
namespace {

// Indexed by plate, in the order in which the plates are found. _InitFood reads it with at(), so a
// nineteenth plate would throw there, before any unchecked lookup.
constexpr std::array<std::uint64_t, 18> kFoodPrices{1, 4, 5, 2, 4, 2, 2, 2, 5, 5, 2, 1, 2, 4, 3, 2, 1, 2};

constexpr int kGuideDone = 4;

// A meal, in seconds.
constexpr float kFlight = 0.5f, kChewing = 0.5f, kSwallowed = 0.6f, kRegrowth = 0.5f, kJoyAfterRegrowth = 1.5f;

// The price that floats up from the plate.
constexpr Vec2 kPriceStart{0, -30};
constexpr Drift kPriceDrift{.rise = 170, .riseTime = 3, .stay = 0, .fade = 3, .life = 10};

// The thought cloud, in seconds.
constexpr float kThoughtDelay = 3, kThoughtFill = 1, kWishDelay = 0.35f, kWishFill = 0.4f, kThoughtFade = 1;

}  // namespace

// The size before the push is the new dish's index, which the click handler keeps by value.
// Position and scale are read while the food still lies on its plate, because _ShowFood later
// restores them.
void VeltoZoo::_InitFood() {
  for (const NodeRef& plate : _Eating->FindAll("plate")) {
    const int index = static_cast<int>(_dishes.size());
    const NodeRef food = plate->Find("food");
    food->button().OnClick = [this, index] { FoodButton(index); };
    _dishes.push_back({plate, food, plate->Find("tag"), food->Position(), food->Scale()});
    _WriteTag(_dishes.back().tag, kFoodPrices.at(index));
  }
}

// The tag's colour depends on the price alone, while the button also stays off as long as the food
// is away.
void VeltoZoo::UpdatePriceTagSprite() {
  for (std::size_t index = 0; index < _dishes.size(); ++index) {
    const Dish& dish = _dishes[index];
    const bool affordable = _CanAfford(kFoodPrices[index]);
    dish.food->button().SetEnabled(affordable && !dish.away);
    _ColorTag(dish.tag, affordable);
  }
}

void VeltoZoo::FoodButton(int index) {
  Dish& dish = _dishes.at(index);
  const std::uint64_t price = kFoodPrices[index];
  if (dish.away || !_CanAfford(price)) return;

  _HideSuggest();
  PlayClick();
  // Marked before the payment, so that a refresh of the buttons from here until the regrowth
  // leaves this one off.
  dish.away = true;
  _Pay(price);
  // A fixed step is stored, whatever step came before, and UpdateGuide must follow because it
  // reads the stored one.
  Data().SetGuideZoo(kGuideDone);
  UpdateGuide();

  dish.food->SetParent(_Eating);
  TweenWorldPosition(dish.food, _ChosenPet().MouthPosition(), kFlight);
  Start(_HideFood(index));
  Start(_SubGemEffect(index, price));
}

// Waits for the flight that FoodButton started. Chewing empties the picture in 0.5 s and the wait
// lasts 0.6 s, so the fill has ended before _ShowFood resets it. From the click, the button
// returns after 0.5 + 0.6 + 0.5 = 1.6 s, and the pet turns sad 1.5 s later.
Routine VeltoZoo::_HideFood(int index) {
  co_await Seconds(kFlight);
  _ChosenPet().Munch();
  TweenFill(_dishes[index].food, 0, kChewing);
  co_await Seconds(kSwallowed);
  _UpdatePetStatus(Rng().Int(Pet::kJump, Pet::kDance2));
  co_await _ShowFood(index);
}

Routine VeltoZoo::_ShowFood(int index) {
  Dish& dish = _dishes[index];
  // The parent comes first, since the resting position was read as a child of the plate.
  dish.food->SetParent(dish.plate);
  dish.food->SetSiblingIndex(0);
  dish.food->SetPosition(dish.restPosition);
  dish.food->image().SetFillAmount(1);
  dish.food->SetScale(0);
  TweenScale(dish.food, dish.restScale, kRegrowth).With(Ease::OutBack);
  co_await Seconds(kRegrowth);
  // Cleared before the refresh, which would otherwise keep the button off.
  dish.away = false;
  UpdatePriceTagSprite();
  co_await Seconds(kJoyAfterRegrowth);
  _UpdatePetStatus(Pet::kSad);
}

Routine VeltoZoo::_SubGemEffect(int index, std::uint64_t price) {
  const NodeRef paid = _dishes[index].plate->Instantiate("zoo-paid");
  paid->SetPosition(kPriceStart);
  paid->text().Set(std::string("-").append(std::to_string(price)));
  co_await FloatAway(paid, kPriceDrift);
}

void VeltoZoo::_ShowSuggest() {
  _HideSuggest();
  _SuggestFoodImage->image().SetPicture(Rng().Pick(_dishes).food->image().GetPicture());
  _SuggestFoodImage->image().SetNativeSize();
  _suggestion = Start(_CountToShowSuggest(kThoughtDelay));
}

// Stopping the routine does not end the fills and fades it has started, so they are killed too.
// Otherwise one could still change a hidden picture.
void VeltoZoo::_HideSuggest() {
  _suggestion.Stop();
  for (const NodeRef& part : {_CloudImage, _SuggestFoodImage}) {
    KillTweens(part);
    part->SetTint(kWhite.WithAlpha(0));
  }
}

// The tint undoes the alpha of 0 from _HideSuggest, while the empty fill keeps both pictures
// unseen. With a timeToShow of 3, the cloud starts at 3 s, the wish at 3.35 s, and both fade from
// 5.35 s to 6.35 s.
Routine VeltoZoo::_CountToShowSuggest(float timeToShow) {
  for (const NodeRef& part : {_CloudImage, _SuggestFoodImage}) {
    part->SetTint(kWhite);
    part->image().SetFillAmount(0);
  }
  co_await Seconds(timeToShow);
  TweenFill(_CloudImage, 1, kThoughtFill);
  co_await Seconds(kWishDelay);
  TweenFill(_SuggestFoodImage, 1, kWishFill);
  co_await Seconds(timeToShow - 1);
  TweenAlpha(_SuggestFoodImage, 0, kThoughtFade);
  TweenAlpha(_CloudImage, 0, kThoughtFade);
}

}  // namespace tolvaret
