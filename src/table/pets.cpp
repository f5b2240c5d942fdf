/*
 * Builds the animal figures and drives their clothes, emotions and blinking. PlacePet looks the
 * species up by index, instantiates its figure, adds the blinking and the matching Pet class, and
 * dresses it. Emotions end up as animator triggers, and clothes as pictures whose names are put
 * together from species, cloth number and piece.
 */
#include "table/pets.h"

#include <array>

#include "engine/scene.h"

namespace tolvaret {
namespace {

// One function for each kind, all returning the base class, so that their addresses fit the same
// field of Species.
template <class Kind>
Pet& AddPet(Node& node) {
  return node.Add<Kind>();
}

struct Species {
  const char* name;
  Pet& (*add)(Node&);
};
// Indexed by kRabbit, kDog and kBear, so the order here must follow those constants.
constexpr std::array<Species, kPetCount> kSpecies{
    {{"rabbit", AddPet<VeltoTho>}, {"dog", AddPet<VeltoCho>}, {"bear", AddPet<VeltoGau>}}};

/// By Pet::Emotion.
constexpr std::array kEmotionTriggers{"Sad", "Jump", "Dance1", "Dance2", "Angry", "Sing"};

/// Where the pieces of a cloth go on the figure.
struct Garment {
  const char* node;
  const char* piece;
};
constexpr std::array<Garment, 4> kGarments{
    {{"torso", "torso"}, {"sleeve-left", "sleeve"}, {"sleeve-right", "sleeve"}, {"hat", "hat"}}};

constexpr float kShortestStare = 2, kLongestStare = 6;
constexpr float kHalfBlink = 0.5f;

// Cloth 2 of the dog with the piece "sleeve" gives "clothes/dog-2-sleeve". Both sleeve nodes use
// that one picture.
std::string PiecePicture(int pet, int cloth, const char* piece) {
  return std::string("clothes/") + kSpecies.at(pet).name + "-" + std::to_string(cloth) + "-" + piece;
}

}  // namespace

void Pet::OnStart() { node().animator().SetEnabled(true); }

void Pet::Stay() { node().animator().SetBool("Run", true); }

void Pet::Play(std::string_view trigger) {
  Stay();
  node().animator().SetTrigger(trigger);
}

void Pet::ChangeEmotion(int index) {
  // The dog's last emotion is kDance2, index 3, so 4 and 5 do nothing for it, and neither does -1.
  if (index >= 0 && index <= _lastEmotion) Play(kEmotionTriggers[index]);
}

void Pet::Wear(int cloth) {
  for (const Garment& garment : kGarments) {
    const NodeRef worn = Find(garment.node);
    worn->SetActive(cloth != kNoCloth);
    if (cloth != kNoCloth) worn->image().SetPicture(PiecePicture(_pet, cloth, garment.piece));
  }
}

Vec2 Pet::MouthPosition() const { return Find("mouth")->WorldPosition(); }

void VeltoWinkEye::OnStart() {
  _LeftEye->SetScale(1);
  _RightEye->SetScale(1);
  Start(_IEWinkEye());
}

Routine VeltoWinkEye::_IEWinkEye() {
  while (true) {
    co_await Seconds(Rng().Float(kShortestStare, kLongestStare));
    // The first pass narrows the eyes to width 0 and the second widens them to 1, half a second
    // each, so a blink takes one second.
    for (int width = 0; width <= 1; ++width) {
      TweenScale(_LeftEye, Vec2(width, 1), kHalfBlink);
      TweenScale(_RightEye, Vec2(width, 1), kHalfBlink);
      co_await Seconds(kHalfBlink);
    }
  }
}

Pet& PlacePet(const NodeRef& parent, int pet, int cloth, float scale) {
  const Species& species = kSpecies.at(pet);
  const NodeRef figure = parent->Instantiate(std::string("pet-") + species.name);
  figure->SetScale(scale);
  figure->Add<VeltoWinkEye>();
  Pet& placed = species.add(*figure);
  placed.Wear(cloth);
  return placed;
}

std::string ClothPicture(int pet, int cloth) { return PiecePicture(pet, cloth, "display"); }

}  // namespace tolvaret
