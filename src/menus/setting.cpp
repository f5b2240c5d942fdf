/*
 * Lets the player change avatar, name, table, sound and alerts on two boards. A choice is stored
 * at once, and the matching update method then redraws the buttons from the stored value, so the
 * popup needs no confirm step and keeps no copy of the settings. Changes that the menu also
 * displays are passed on through Menu(), which therefore has to be the current scene's controller.
 */
#include "menus/setting.h"

#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "engine/widgets/input_field.h"
#include "menus/main_menu_manager.h"

namespace tolvaret {
namespace {

constexpr Color kUnchosenBackGround = Color::Rgb(120, 120, 120);
constexpr Color kUnchosenSound = Color::Rgb(64, 64, 64);
constexpr Color kUnchosenAlert = Color::Rgb(100, 100, 100);

/// Shows the mark of the chosen button, and of no other.
void MarkChosen(const std::vector<NodeRef>& buttons, int chosen) {
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->Find("mark")->SetActive(i == chosen);
}

}  // namespace

VeltoSetting::VeltoSetting(Node& node)
    : Popup(node, "settings-popup"),
      _tabs(Panel(), TabRow::kPages, [this](int index) { ChangeSubBoard(index); }),
      _AvatarBoard(Panel()->Find("profile-board")),
      _SoundAndBackGroundBoard(Panel()->Find("game-board")),
      _CurrentAvatar(Panel()->Find("current-avatar")),
      _InputName(Panel()->Find("name-field")),
      _SoundOnButton(Panel()->Find("sound/on")),
      _SoundOffButton(Panel()->Find("sound/off")),
      _OnAlertVeltoButton(Panel()->Find("alert/on")),
      _OffAlertVeltoButton(Panel()->Find("alert/off")),
      _avatarButtons(Panel()->FindAll("avatar")),
      _BackGroundButton(Panel()->FindAll("table")) {
  _BindControls();
}

void VeltoSetting::_BindControls() {
  // The position of a button is the index that gets stored. With fewer buttons in the scene than
  // kAvatarCount, at() throws.
  for (int i = 0; i < kAvatarCount; ++i) _avatarButtons.at(i)->button().OnClick = [this, i] { AvatarChoose(i); };
  for (int i = 0; i < kBackgroundCount; ++i) {
    _BackGroundButton.at(i)->button().OnClick = [this, i] { BackGroundButton(i); };
  }
  // Saving at every keystroke leaves no way to lose a name by closing the popup or the game.
  _InputName->Get<InputField>().OnChange = [this](const std::string&) { SaveName(); };
  OnTap("edit", [this] { ChangeName(); });
  OnTap("sound/on", [this] { SoundButton(true); });
  OnTap("sound/off", [this] { SoundButton(false); });
  OnTap("alert/on", [this] { SwitchAlertButton(true); });
  OnTap("alert/off", [this] { SwitchAlertButton(false); });
  CloseOnTap("close");
}

void VeltoSetting::OnStart() {
  UpdateAvatar();
  UpdateName();
  UpdateBackGround();
  UpdateSound();
  _UpdateAlertVelto();
}

void VeltoSetting::SwitchSettingPopup(bool open) {
  // Every opening begins on the profile board. _ShowBoard is used because ChangeSubBoard would add
  // a click of its own.
  _ShowBoard(0);
  SwitchPopup(open);
}

void VeltoSetting::ChangeSubBoard(int index) {
  PlayClick();
  _ShowBoard(index);
  if (index != 0) UpdateSound();  // the menu has a sound switch of its own
}

// Index 0 is the profile board; any other index shows the game board.
void VeltoSetting::_ShowBoard(int index) {
  _tabs.Mark(index);
  _AvatarBoard->SetActive(index == 0);
  _SoundAndBackGroundBoard->SetActive(index != 0);
}

void VeltoSetting::AvatarChoose(int index) {
  PlayClick();
  // Stored first, because both redraws below read the avatar back from the data.
  Data().SetAvatarUser(Player, index);
  UpdateAvatar();
  Menu().UpdateAvatar();
}

void VeltoSetting::ChangeName() {
  PlayClick();
  Engine::Instance().input().Focus(_InputName);
}

// Runs while the player is still typing, so half-finished and empty texts are passed on as well,
// and the profile card follows letter by letter.
void VeltoSetting::SaveName() {
  Data().SetUserName(Player, _InputName->Get<InputField>().Value());
  Menu().UpdateName();
}

void VeltoSetting::BackGroundButton(int index) {
  PlayClick();
  Data().SetBackGround(index);
  UpdateBackGround();
}

void VeltoSetting::SoundButton(bool on) {
  ChooseSound(on);
  UpdateSound();
}

void VeltoSetting::SwitchAlertButton(bool on) {
  PlayClick();
  Data().SetAlertInGame(on);
  _UpdateAlertVelto();
}

void VeltoSetting::UpdateAvatar() {
  const int avatar = Data().GetAvatarUser(Player);
  _CurrentAvatar->image().SetPicture(AvatarPicture(avatar));
  MarkChosen(_avatarButtons, avatar);
}

void VeltoSetting::UpdateName() { _InputName->Get<InputField>().SetValue(Data().GetUserName(Player)); }

// Leaves the chosen table's picture in full colour and greys the others, then moves the mark.
void VeltoSetting::UpdateBackGround() {
  const int chosen = Data().GetBackGround();
  for (int i = 0; i < kBackgroundCount; ++i) {
    _BackGroundButton[i]->Find("picture")->SetTint(i == chosen ? kWhite : kUnchosenBackGround);
  }
  MarkChosen(_BackGroundButton, chosen);
}

// Refreshes the menu's sound icon along with the two buttons, so the two places that switch the
// sound agree.
void VeltoSetting::UpdateSound() {
  Menu().UpdateSpriteSound();
  const bool on = Data().GetSound();
  _SoundOnButton->SetTint(on ? kWhite : kUnchosenSound);
  _SoundOffButton->SetTint(on ? kUnchosenSound : kWhite);
  // The list puts the on button first, so sound on marks index 0 and sound off index 1.
  MarkChosen({_SoundOnButton, _SoundOffButton}, on ? 0 : 1);
}

// Tints each button as a group, unlike the sound buttons, and needs no call to the menu, which
// doesn't show this setting.
void VeltoSetting::_UpdateAlertVelto() {
  const bool on = Data().GetAlertInGame();
  _OnAlertVeltoButton->SetGroupTint(on ? kWhite : kUnchosenAlert);
  _OffAlertVeltoButton->SetGroupTint(on ? kUnchosenAlert : kWhite);
  MarkChosen({_OnAlertVeltoButton, _OffAlertVeltoButton}, on ? 0 : 1);
}

}  // namespace tolvaret
