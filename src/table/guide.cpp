#include "table/guide.h"

#include <string>

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "table/pets.h"
#include "table/rules_texts.h"

namespace tolvaret {
namespace {

constexpr double kCharacterTime = 0.01;

}  // namespace

VeltoGuide::VeltoGuide(Node& root)
    : Component(root),
      _GuidePopup(Find("guide")),
      _TextShow(_GuidePopup->Find("rules")),
      _textView(_GuidePopup->Find("rules-view")),
      _followedTo(_TextShow->Position()) {
  _GuidePopup->Find("skip")->button().OnClick = [this] { SkipButton(); };
}

void VeltoGuide::OnCreate() {
  if (!Data().GetGuideText()) return;
  Data().SetGuideText(false);
  _GuidePopup->SetScale(1);
  _TextGuide = kRulesTexts[MainMode()];
  _PetObject = PlacePet(_GuidePopup->Find("pet-stand"), kDog, Data().GetPetClothWearing(kDog));
  _PetObject->node().Get<VeltoCho>().Talking();
  _IETextShow = Start(_TextShowAnimation());
}

void VeltoGuide::SkipButton() {
  _IETextShow.Stop();
  SwitchPopup(false);
}

void VeltoGuide::SwitchPopup(bool status) {
  PlayClick();
  _GuidePopup->SetScale(status ? 1 : 0);
}

Routine VeltoGuide::_TextShowAnimation() {
  for (std::size_t typed = 0; typed < _TextGuide.size(); ++typed) {
    _TextShow->text().Set(std::string(_TextGuide.substr(0, typed + 1)));
    if (_TextGuide[typed] == ' ' || _TextGuide[typed] == '\n') _FollowTyping();
    co_await Seconds(kCharacterTime);
  }
  _PetObject->Sad();
}

// Keeps the newest line in view, until the reader scrolls for themselves.
void VeltoGuide::_FollowTyping() {
  if (_TextShow->Position() != _followedTo) return;
  _textView->scrollView().SetScrollPosition(0);
  _followedTo = _TextShow->Position();
}

}  // namespace tolvaret
