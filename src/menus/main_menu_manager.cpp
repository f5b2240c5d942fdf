/*
 * Wires the menu's buttons, shows the panels of one tab at a time, and turns taps into popups, tab
 * changes or the way into a match. OnCreate binds the controls, then OnStart fills the screen from
 * the stored data. The first display and later tab changes both go through _UpdateTabUsing, which
 * raises the two tab events, so a listener has to subscribe before OnStart to hear the first one.
 * The result of a video arrives later, through RewardVideoComplete.
 */
#include "menus/main_menu_manager.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/ads_manager.h"
#include "core/config.h"
#include "core/data_manager.h"
#include "core/leader_board.h"
#include "core/notifications.h"
#include "core/reward.h"
#include "core/sound_manager.h"
#include "match/game_save.h"
#include "menus/complete_tutorial.h"
#include "menus/daily_gift.h"
#include "menus/drop_down_menu.h"
#include "menus/exit.h"
#include "menus/help.h"
#include "menus/history.h"
#include "menus/links.h"
#include "menus/match_entry.h"
#include "menus/more_game.h"
#include "menus/player_info.h"
#include "menus/resume_game.h"
#include "menus/select_quantity_player.h"
#include "menus/setting.h"
#include "menus/shop.h"
#include "menus/start_up.h"
#include "menus/statistic.h"
#include "menus/zoo.h"

namespace tolvaret {
namespace {

constexpr std::uint64_t kVideoGold = 20;
constexpr std::uint64_t kTutorialGold = 100;
constexpr int kLastTutorialStep = 5;
constexpr int kTutorialSettled = -1;  // the step stored once the tutorial's outcome has been told
constexpr double kBackKeyPause = 0.5;

// Indexed by VeltoNameTab, so the order must stay Play, LuckyWheel, Zoo. A tab without an entry
// makes at() throw in _ChangeBackGround.
constexpr std::array<std::string_view, 3> kBackGroundMainMenu{"backgrounds/menu-play", "backgrounds/menu-wheel",
                                                              "backgrounds/menu-zoo"};

// Hides a panel by scaling it to nothing, without deactivating its node.
void ShowPanel(const NodeRef& panel, bool shown) { panel->SetScale(shown ? 1.f : 0.f); }

}  // namespace

VeltoMainMenuManager::VeltoMainMenuManager(Node& node)
    : Component(node),
      _MainTab(Find("main-tab")),
      _PlayTab(Find("play-tab")),
      _ZooTab(Find("zoo-tab")),
      _LuckyWheelTab(Find("wheel-tab")),
      _BackGronudUsing(Find("background")),
      _curtain(Find("curtain")),
      _soundIcon(Find("drop-down/sound/icon")),
      _ArrowGuideZoo(Find("bottom-pane/zoo-arrow")->Add<GuideArrow>(GuideArrow::Points::Right)),
      _tabs(Find("bottom-pane"), TabRow::kButtons, [this](int tab) { ChangeTab(static_cast<VeltoNameTab>(tab)); }) {}

void VeltoMainMenuManager::OnCreate() {
  _BindControls();
  VeltoAdsManager::Instance().EventRewardComplete.Subscribe(*this, [this](bool done) { RewardVideoComplete(done); });
  SetUpdating(true);
}

void VeltoMainMenuManager::_BindControls() {
  for (const VeltoGameType mode : kModes) {
    _PlayTab->Find(kModeNames[mode])->button().OnClick = [this, mode] { PlayGame(mode); };
  }
  const auto openSettings = [] { SceneComponent<VeltoSetting>().SwitchSettingPopup(true); };
  Find("profile-card")->button().OnClick = openSettings;
  Find("top-pane/video")->button().OnClick = [this] { RewardVideo(); };
  Find("top-pane/gift")->button().OnClick = [] { SceneComponent<VeltoDailyGift>().SwitchDailyGiftPopup(true); };
  // The sound switch leaves the drop-down open, so that its new state can be seen.
  Find("drop-down/sound")->button().OnClick = [this] { SwitchSound(); };

  auto& dropDown = SceneComponent<VeltoDropDownMenu>();
  dropDown.OnChoose("help", [] { SceneComponent<VeltoHelp>().SwitchPopup(true); });
  dropDown.OnChoose("settings", openSettings);
  dropDown.OnChoose("history", [] { SceneComponent<VeltoHistory>().SwitchPopup(true); });
  dropDown.OnChoose("statistics", [] { SceneComponent<VeltoStatistic>().SwitchPopup(true); });
  dropDown.OnChoose("shop", [] { SceneComponent<VeltoShop>().SwitchPopup(true); });
  dropDown.OnChoose("more-games", [] { SceneComponent<VeltoMoreGame>().SwitchPopup(true); });
  dropDown.OnChoose("leaderboard", [this] { ShowLeaderBoard(); });
  dropDown.OnChoose("social", [this] { FaceBookButton(); });
}

void VeltoMainMenuManager::OnStart() {
  _ArrowGuideZoo.Show(Data().GetGuideZoo() == 0);
  _UpdateTabUsing(VeltoNameTab::Play);
  // Pays any tutorial gold before UpdateInfo below, so that the card shows the new balance.
  _CheckCompleteTutorial();
  UpdateSpriteSound();
  SceneComponent<VeltoPlayerInfo>().UpdateInfo();
  VeltoNotifications::Instance().Reschedule();
}

void VeltoMainMenuManager::PlayGame(VeltoGameType ruleType) {
  PlayClick();
  // Set before a popup opens, since the resume popup words its message by MainMode().
  VeltoGameTypeManager::Instance().SetMainGameRule(ruleType);
  VeltoGameTypeManager::Instance().SetPlayingGameRule(ruleType);

  // The first case that holds wins. A pending tutorial goes before a saved match, and a saved
  // match before the check for gold, so a player with 3 gold can still resume. Without a save, 9
  // gold opens the start-up popup and 10 the choice of players.
  if (Data().GetGuide()) {
    EnterTutorial();
  } else if (VeltoGameSave::CanResume()) {
    SceneComponent<VeltoResumeGame>().SwitchPopup(true);
  } else if (Data().GetMoney(Player) < kEntryGold) {
    SceneComponent<VeltoStartUp>().SwitchPopup(true);
  } else {
    SceneComponent<VeltoSelectQuantityPlayer>().SwitchPopup(true);
  }
}

void VeltoMainMenuManager::ChangeTab(VeltoNameTab tab) {
  PlayClick();
  if (tab == VeltoNameTab::Zoo) {
    // Counts taps on the zoo tab. OnStart shows the guide arrow only while the count is 0.
    Data().SetGuideZoo(Data().GetGuideZoo() + 1);
    _ArrowGuideZoo.Show(false);
    SceneComponent<VeltoZoo>().UpdateGuide();
  }
  _UpdateTabUsing(tab);
  // The exchange stores the new tab and returns the old one, so the curtain lifts only on a real
  // change. A tap on the current tab still refreshes it and raises the events.
  if (std::exchange(_IndexTabUsing, tab) != tab) _curtain->animator().SetTrigger("Lift");
}

void VeltoMainMenuManager::_UpdateTabUsing(VeltoNameTab tab) {
  if (tab == VeltoNameTab::Play) UpdateMoney();
  // The main panel serves both the play and the zoo tab; only the wheel hides it.
  ShowPanel(_MainTab, tab != VeltoNameTab::LuckyWheel);
  ShowPanel(_PlayTab, tab == VeltoNameTab::Play);
  ShowPanel(_ZooTab, tab == VeltoNameTab::Zoo);
  ShowPanel(_LuckyWheelTab, tab == VeltoNameTab::LuckyWheel);
  if (tab == VeltoNameTab::Zoo) SceneComponent<VeltoZoo>().UpdateActivityAnimal(VeltoZoo::kChoosing);
  EventCheckButtonStatus.Raise(tab == VeltoNameTab::LuckyWheel);
  EventUpdateInfoInstant.Raise();
  _tabs.Mark(static_cast<int>(tab));
  _ChangeBackGround(tab);
}

void VeltoMainMenuManager::_ChangeBackGround(VeltoNameTab tab) {
  _BackGronudUsing->image().SetPicture(kBackGroundMainMenu.at(static_cast<std::size_t>(tab)));
}

void VeltoMainMenuManager::Update() {
  // The key reads as held on every frame, so the running pause is what keeps one press from
  // closing several popups. Once it ends, a key still held acts again: held for 1.2 seconds, it
  // acts about three times.
  if (!Engine::Instance().input().BackKeyHeld() || _delayEscape.Running()) return;
  _delayEscape = Start(_delayTimeEscape());
  SceneComponent<VeltoDropDownMenu>().SetIdle();
  if (Popup* top = Popup::OnTop()) {
    _ShowOffPopup(*top);
  } else {
    SceneComponent<VeltoExit>().SwitchPopup(true);
  }
}

Routine VeltoMainMenuManager::_delayTimeEscape() { co_await Seconds(kBackKeyPause); }

// As its close button would, but with the back key's one click whether or not that button plays one.
void VeltoMainMenuManager::_ShowOffPopup(Popup& popup) {
  PlayClick();
  // The click has to sound before the mute. The player's own setting is kept and put back, so
  // sound that was off stays off.
  const bool sound = Data().GetSound();
  Data().SetSound(false);
  popup.Close();
  Data().SetSound(sound);
}

void VeltoMainMenuManager::_CheckCompleteTutorial() {
  const int step = Data().GetStepTutorial();
  if (Data().GetGuide() || step < 0) return;

  const bool completed = step >= kLastTutorialStep;
  if (completed) Data().AddGoldUser(Player, kTutorialGold);
  // Stored so that the next start of the menu neither pays nor tells again. A stored step of 5
  // pays 100 gold here once; a step of 3 pays nothing and is told as not completed; both become
  // -1.
  Data().SetStepTutorial(kTutorialSettled);
  auto& popup = SceneComponent<VeltoCompleteTutorial>();
  popup.CompleteTutorial(completed);
  popup.SwitchPopup(true);
}

void VeltoMainMenuManager::RewardVideo() {
  VeltoAdsManager& ads = VeltoAdsManager::Instance();
  ads.ShowRewardBasedVideo();
  if (!ads.isHadAds) SceneComponent<VeltoReward>().TellNoAds();
}

// Runs for a video that was broken off too: that pays nothing, but the reward popup still opens to
// tell the result. The start-up popup is closed in either case.
void VeltoMainMenuManager::RewardVideoComplete(bool completed) {
  if (completed) {
    Data().AddGoldUser(Player, kVideoGold);
    UpdateMoney();
  }
  auto& reward = SceneComponent<VeltoReward>();
  reward.SwitchPopup(true);
  SceneComponent<VeltoStartUp>().SwitchPopup(false);
  reward.ViewAdsCompleted(completed);
}

void VeltoMainMenuManager::ShowLeaderBoard() { SceneComponent<VeltoLeaderBoard>().OpenLeaderboard(); }

void VeltoMainMenuManager::SwitchSound() {
  ChooseSound(!Data().GetSound());
  UpdateSpriteSound();
}

void VeltoMainMenuManager::FaceBookButton() {
  PlayClick();
  OpenLink(VeltoConfig::KEY_LINK::KEY_LINK_FACEBOOK);
}

// All three lead to one refresh, which redraws avatar, name and gold together.
void VeltoMainMenuManager::UpdateName() { SceneComponent<VeltoPlayerInfo>().UpdateInfo(); }
void VeltoMainMenuManager::UpdateAvatar() { SceneComponent<VeltoPlayerInfo>().UpdateInfo(); }
void VeltoMainMenuManager::UpdateMoney() { SceneComponent<VeltoPlayerInfo>().UpdateInfo(); }

void VeltoMainMenuManager::UpdateSpriteSound() { _soundIcon->image().SetPicture(SoundPicture()); }

}  // namespace tolvaret
