// The settings popup: avatar and name on one board; table, sound and the one-card alert on the other. Every choice is
// stored and shown at once.
#pragma once

#include <vector>

#include "core/popup.h"
#include "menus/tab_row.h"

namespace tolvaret {

class VeltoSetting final : public Popup {
 public:
  explicit VeltoSetting(Node& node);

  void OnStart() override;

  void SwitchSettingPopup(bool open);
  void Close() override { SwitchSettingPopup(false); }
  /// 0 is the board of avatar and name.
  void ChangeSubBoard(int index);

  void AvatarChoose(int index);
  void ChangeName();
  void SaveName();
  void BackGroundButton(int index);
  void SoundButton(bool on);
  void SwitchAlertButton(bool on);

  void UpdateAvatar();
  void UpdateName();
  void UpdateBackGround();
  void UpdateSound();

 private:
  void _BindControls();
  void _ShowBoard(int index);
  void _UpdateAlertVelto();

  TabRow _tabs;
  NodeRef _AvatarBoard, _SoundAndBackGroundBoard;
  NodeRef _CurrentAvatar, _InputName;
  NodeRef _SoundOnButton, _SoundOffButton, _OnAlertVeltoButton, _OffAlertVeltoButton;
  std::vector<NodeRef> _avatarButtons, _BackGroundButton;
};

}  // namespace tolvaret
