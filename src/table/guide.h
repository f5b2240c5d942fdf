// The rules guide: in the first match of each mode the dog tells that mode's rules, one character at a time.
#pragma once

#include <string_view>

#include "engine/scene.h"

namespace tolvaret {

class VeltoGuide final : public Component {
 public:
  explicit VeltoGuide(Node& root);
  void OnCreate() override;

  void SkipButton();
  void SwitchPopup(bool status);

 private:
  void _InitTextGuide();
  void _InitPet();
  Routine _TextShowAnimation();
  void _TalkingDone();

  NodeRef _GuidePopup, _PositionPetStay, _TextShow, _textView, _PetObject;
  Routine _IETextShow;
  std::string_view _TextGuide;
};

}  // namespace tolvaret
