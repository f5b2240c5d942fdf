/*
 * Opens the rules popup when the stored guide flag is set, and has a dog tell the text while it is
 * typed out. OnCreate clears the flag, then fetches the text and the dog before it starts the
 * typing routine, which uses both. The popup is shown and hidden by its scale, and skipping also
 * stops the routine.
 */
#include "table/guide.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "engine/effects.h"
#include "table/pets.h"
#include "table/rules_texts.h"

namespace tolvaret {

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
  _InitTextGuide();
  _InitPet();
  _IETextShow = Start(_TextShowAnimation());
}

void VeltoGuide::SkipButton() {
  // Hiding the popup does not end the typing, so the routine is stopped first. The dog then never
  // reaches _TalkingDone.
  _IETextShow.Stop();
  SwitchPopup(false);
}

void VeltoGuide::SwitchPopup(bool status) {
  PlayClick();
  _GuidePopup->SetScale(status ? 1 : 0);
}

void VeltoGuide::_InitTextGuide() { _TextGuide = kRulesTexts[MainMode()]; }

void VeltoGuide::_InitPet() {
  _PetObject = PlacePet(_GuidePopup->Find("pet-stand"), kDog, Data().GetPetClothWearing(kDog));
  _PetObject->node().Get<VeltoCho>().Talking();
}

Routine VeltoGuide::_TextShowAnimation() {
  // Scrolling has to measure the whole text, so it waits for the end of a word.
  const auto followWords = [this](char32_t typed) {
    if (typed == ' ' || typed == '\n') _FollowTyping();
  };
  co_await TypeOut(_TextShow, _TextGuide, followWords);
  _TalkingDone();
}

void VeltoGuide::_TalkingDone() { _PetObject->Sad(); }

// Keeps the newest line in view, until the reader scrolls for themselves.
void VeltoGuide::_FollowTyping() {
  // A text that is not where the last follow left it was moved by the reader. _followedTo then
  // stays as it is, so following resumes if the text returns to that exact place.
  if (_TextShow->Position() != _followedTo) return;
  _textView->scrollView().SetScrollPosition(0);
  _followedTo = _TextShow->Position();
}

}  // namespace tolvaret
