// The rabbit, the dog and the bear, wherever they appear: jointed figures that wear clothes and act out emotions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/counts.h"
#include "core/game_type.h"
#include "engine/component.h"

namespace tolvaret {

/// The pets' indexes, as they are stored.
inline constexpr int kRabbit = 0, kDog = 1, kBear = 2;
/// Each variant mode has a pet of its own.
inline constexpr PerMode<std::optional<int>> kPetOfMode{std::nullopt, kDog, kRabbit, kBear};
/// The scale at which a pet stands about 300 units tall.
inline constexpr float kPetScale = 36;

/// What every pet can do. It idles at first; an emotion then loops until the next is asked for.
class Pet : public Component {
 public:
  /// The indexes of ChangeEmotion. Only the rabbit answers to the last two.
  enum Emotion { kSad, kJump, kDance1, kDance2, kAngry, kSing };

  void Stay();
  void Sad() { Play("Sad"); }
  void Jump() { Play("Jump"); }
  void Dance1() { Play("Dance1"); }
  void Dance2() { Play("Dance2"); }
  void Munch() { Play("Munch"); }
  /// An index that this pet does not answer to does nothing.
  void ChangeEmotion(int index);

  /// kNoCloth leaves it in its fur.
  void Wear(int cloth);
  /// Where its mouth is on the canvas now.
  Vec2 MouthPosition() const;

  void OnStart() override;

 protected:
  Pet(Node& node, int pet, Emotion lastEmotion) : Component(node), _pet(pet), _lastEmotion(lastEmotion) {}
  void Play(std::string_view trigger);

 private:
  int _pet;
  Emotion _lastEmotion;
};

/// The rabbit.
class VeltoTho final : public Pet {
 public:
  explicit VeltoTho(Node& node) : Pet(node, kRabbit, kSing) {}
  void Angry() { Play("Angry"); }
  void Sing() { Play("Sing"); }
};

/// The dog.
class VeltoCho final : public Pet {
 public:
  explicit VeltoCho(Node& node) : Pet(node, kDog, kDance2) {}
  void Talking() { Play("Talking"); }
  void Sing() { Play("Sing"); }
};

/// The bear.
class VeltoGau final : public Pet {
 public:
  explicit VeltoGau(Node& node) : Pet(node, kBear, kDance2) {}
};

/// Makes a pet blink every few seconds.
class VeltoWinkEye final : public Component {
 public:
  using Component::Component;
  void OnStart() override;

 private:
  Routine _IEWinkEye();

  NodeRef _LeftEye = Find("eye-left");
  NodeRef _RightEye = Find("eye-right");
};

/// Makes a blinking pet as the last child of `parent`, with its feet on the parent's origin. Move, scale or destroy it
/// through its node(); node().Get<VeltoCho>() and the like reach what only one kind can do.
Pet& PlacePet(const NodeRef& parent, int pet, int cloth = kNoCloth, float scale = kPetScale);

/// The name of the picture of a cloth with nobody in it.
std::string ClothPicture(int pet, int cloth);

}  // namespace tolvaret
