// The zoo's wardrobe: buying clothes and putting them on.
#include <algorithm>

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "menus/zoo.h"

namespace tolvaret {
namespace {

constexpr std::array<std::uint64_t, kClothCount> kClothPrices{0, 1000, 2000, 3000, 5000};

constexpr Color kAffordableCaption = Color::Rgb(159, 2, 2);
constexpr Color kTooDearCaption = Color::Rgb(52, 52, 52);

constexpr std::string_view kThanks = "Thanks my boss!! I love you so much";
constexpr float kThanksFade = 5;

// Asks about the pet chosen at this moment, so the answer for the same cloth can change with the
// pet.
bool Owned(int cloth) {
  return std::ranges::count(Data().GetPetClothUnlocked(Data().GetIndexPetChoosing()), cloth) > 0;
}

}  // namespace

// The order in which the hangers are found gives each its cloth number, and too few of them make
// at() throw. This must run before the methods that index _hangers, such as _InitPriceInPriceTag.
void VeltoZoo::_InitWardrobe() {
  const std::vector<NodeRef> places = _Clothing->FindAll("hanger");
  for (int cloth = 0; cloth < kClothCount; ++cloth) {
    const NodeRef& place = places.at(cloth);
    const Hanger hanger{place->Find("cloth"), place->Find("buy"), place->Find("tag")};
    hanger.cloth->button().OnClick = [this, cloth] { ChooseCloth(cloth); };
    hanger.buy->button().OnClick = [this, cloth] { BuyButton(cloth); };
    _hangers.push_back(hanger);
  }
}

void VeltoZoo::_InitPriceInPriceTag() {
  for (int cloth = 0; cloth < kClothCount; ++cloth) _WriteTag(_hangers[cloth].tag, kClothPrices[cloth]);
}

void VeltoZoo::ChooseCloth(int index) {
  PlayClick();
  if (Owned(index)) Data().SetPetClothWearing(index);
  // Hidden directly, because this method does not go through UpdateGuide.
  _ArrowWardRobe.Show(false);
  Data().SetGuideZoo(Data().GetGuideZoo() + 1);
  if (index != kNoCloth) _ChosenPet().Wear(index);
}

// The order matters. The cloth is added before ChooseCloth, which stores only an owned cloth as
// worn. The fade comes last, since _Say kills the cloud's tweens and would end one begun earlier.
void VeltoZoo::BuyButton(int index) {
  const std::uint64_t price = kClothPrices.at(index);
  if (Owned(index) || !_CanAfford(price)) return;

  // Before the pet's flag is cleared: it thanks for its first cloth only.
  _StartEffectGuideTextCloth(kThanks);
  const int pet = Data().GetIndexPetChoosing();
  _Pay(price);
  Data().AddPetClothUnlocked(pet, index);
  Data().SetGuideTextCloth(false, pet);
  UpdateUnlockedCloth();
  ChooseCloth(index);
  TweenOpacity(_CloudImageClothing, 0, kThanksFade).With(Ease::InQuad);
}

// Must run again when the chosen pet or its clothes change, as ownership is read afresh for each
// hanger.
void VeltoZoo::UpdateUnlockedCloth() {
  for (int cloth = 0; cloth < kClothCount; ++cloth) {
    const Hanger& hanger = _hangers[cloth];
    const bool owned = Owned(cloth);
    hanger.cloth->button().SetEnabled(owned);
    hanger.buy->SetActive(!owned);
    hanger.tag->SetActive(!owned);
  }
}

// Looks at prices alone and leaves it to UpdateUnlockedCloth to hide what is owned. If 2500 can be
// afforded but 3000 cannot, clothes 0 to 2 get the gold button and 3 and 4 the grey one.
void VeltoZoo::UpdateBuyButton() {
  for (int cloth = 0; cloth < kClothCount; ++cloth) {
    const Hanger& hanger = _hangers[cloth];
    const bool affordable = _CanAfford(kClothPrices[cloth]);
    hanger.buy->button().SetEnabled(affordable);
    hanger.buy->image().SetPicture(affordable ? "ui/button-gold" : "ui/button-grey");
    hanger.buy->Find("caption")->SetTint(affordable ? kAffordableCaption : kTooDearCaption);
    _ColorTag(hanger.tag, affordable);
  }
}

// The pictures depend on the pet as well as the cloth, so a change of pet calls for this again.
// The native size is set after the picture because it follows from it.
void VeltoZoo::UpdateSpriteWardRobe() {
  for (int cloth = 0; cloth < kClothCount; ++cloth) {
    Image& image = _hangers[cloth].cloth->image();
    image.SetPicture(ClothPicture(Data().GetIndexPetChoosing(), cloth));
    image.SetNativeSize();
  }
}

}  // namespace tolvaret
