// The controller of the menu scene: its tabs, the way into a match, the back key and the small offers around them.
#pragma once

#include <cstdint>

#include "core/game_type.h"
#include "core/popup.h"
#include "engine/scene.h"
#include "menus/guide_arrow.h"
#include "menus/tab_row.h"

namespace tolvaret {

enum class VeltoNameTab { Play, LuckyWheel, Zoo };

class VeltoMainMenuManager final : public Component {
 public:
  /// A new match needs at least this much gold.
  static constexpr std::uint64_t kEntryGold = 10;

  explicit VeltoMainMenuManager(Node& node);

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  /// Starts the tutorial while it is pending; otherwise opens the popup that leads into a match of that mode.
  void PlayGame(VeltoGameType ruleType);
  void ChangeTab(VeltoNameTab tab);

  void RewardVideo();
  void RewardVideoComplete(bool completed);
  void ShowLeaderBoard();
  void SwitchSound();
  void FaceBookButton();

  /// Whoever changes the profile, the balance or the sound setting shows the change through these.
  void UpdateName();
  void UpdateAvatar();
  void UpdateMoney();
  void UpdateSpriteSound();

  const NodeRef& GetLuckyWheelTab() const { return _LuckyWheelTab; }

  /// Both are raised at every change of tab, the first with whether the wheel is now shown.
  Event<bool> EventCheckButtonStatus;
  Event<> EventUpdateInfoInstant;

 private:
  void _BindControls();
  void _UpdateTabUsing(VeltoNameTab tab);
  void _ChangeBackGround(VeltoNameTab tab);
  void _CheckCompleteTutorial();
  void _ShowOffPopup(Popup& popup);
  Routine _delayTimeEscape();

  NodeRef _MainTab, _PlayTab, _ZooTab, _LuckyWheelTab;
  NodeRef _BackGronudUsing, _curtain, _soundIcon;
  GuideArrow& _ArrowGuideZoo;
  TabRow _tabs;
  VeltoNameTab _IndexTabUsing = VeltoNameTab::Play;
  Routine _delayEscape;  // while it runs, a held back key does nothing
};

/// The controller of the menu scene, which must be the current one.
inline VeltoMainMenuManager& Menu() { return SceneComponent<VeltoMainMenuManager>(); }

}  // namespace tolvaret
