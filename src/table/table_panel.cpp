// The match controller's operations that only show: seats, turn lights, the centre ring and the badges.
#include "table/table_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/card_faces.h"
#include "core/color_type_manager.h"
#include "core/data_manager.h"
#include "core/gold_format.h"
#include "core/sound_manager.h"
#include "match/dealcards.h"
#include "match/game_play_manager.h"
#include "match/player_manager.h"
#include "match/table_side.h"
#include "table/game_play_effect.h"
#include "table/show_card_bot.h"

namespace tolvaret {
namespace {

// Looked up by the numeric value of the colour in play, so the order here must follow
// VeltoColorType.
constexpr PerColor<Color> kRingColors{
    Color::Rgb(183, 44, 34),   Color::Rgb(255, 176, 39), Color::Rgb(0, 149, 235),  Color::Rgb(63, 214, 98),
    Color::Rgb(255, 119, 203), Color::Rgb(0, 210, 189),  Color::Rgb(255, 124, 57), Color::Rgb(190, 0, 203),
};
// Degrees and seconds for each step: 360 / 3.6 = 100 steps make a full turn, which takes about 3
// s.
constexpr float kRingStep = -3.6f, kRingStepTime = 0.03f;

/// The garden lies in a deeper night while Morva's dark side is up.
constexpr Color kDarkSideLight = Color::Rgb(170, 125, 215);
constexpr float kNightfall = 0.6f;

constexpr float kBannerTime = 4;
constexpr Color kCoveredBadge = Color::Grey(0.5f);

constexpr float kBadgeStartScale = 10, kBadgeEndScale = 0.7f;
// The life includes the flight, so the badge rests on the avatar for 1.5 - 0.3 = 1.2 s before it
// is destroyed.
constexpr float kBadgeFlight = 0.3f, kBadgeLife = 1.5f;

/// The place of a bot in the lists that leave the human out.
int BotIndex(Seat bot) { return SeatIndex(bot) - 1; }

/// The badge of the mode on the table, among the card's children. The classic mode has none.
NodeRef ModeBadge(const NodeRef& card) {
  // The value of the mode less one is the child's index, so a mode of value 2 uses child 1. The
  // badges must therefore be the card's first children, in the order of the modes.
  const VeltoGameType mode = PlayingMode();
  return mode == VeltoGameType::NORMAL ? nullptr : card->Child(static_cast<int>(mode) - 1);
}

bool WearsMorvaBadge(CardKind kind) {
  // Numbers wear the badge on both sides, Skip and Reverse just while the light side is played,
  // and the other kinds not at all.
  if (kind == CardKind::Number) return true;
  const bool lightSide = Data().GetSideCardPlaying() == VeltoMorvaSide::LightSide;
  return lightSide && (kind == CardKind::Skip || kind == CardKind::Reverse);
}

/// Closes up the entries that are shown around x = 0, at the spacing they have in the layout.
void CentreShown(const std::vector<NodeRef>& row, float spacing) {
  const auto shown = std::ranges::count_if(row, [](const NodeRef& entry) { return entry->Active(); });
  // Half of the row's width lies left of 0. With a spacing of 100, three entries stand at -100, 0
  // and 100, and two at -50 and 50. With none shown, the loop places nothing.
  float x = -spacing * static_cast<float>(shown - 1) / 2;
  for (const NodeRef& entry : row) {
    if (!entry->Active()) continue;
    entry->SetPosition({x, entry->Position().y});
    x += spacing;
  }
}

}  // namespace

// The spacing is measured here because CentreShown later moves the entries. It needs at least two
// of them, and _tradeSpacing must stay declared after _tradeEntries in the struct, since members
// are initialised in the order of declaration.
TablePanel::TablePanel(const Node& root)
    : _AllPlayer(root.FindAll("seat")),
      _PositionAvatar(root.FindAll("avatar")),
      _NameText(root.FindAll("name")),
      _LightEffectTurn(root.FindAll("light")),
      _BotBoardCardCount(root.FindAll("count-board")),
      _BotCardCount(root.FindAll("count")),
      _tradeEntries(root.FindAll("trade")),
      _tradeSpacing(_tradeEntries.at(1)->Position().x - _tradeEntries[0]->Position().x),
      _MoneyText(root.Find("money")),
      _ArrowDeckDraw(root.Find("draw-arrow")),
      SkipPlayTurnButton(root.Find("pass")),
      _SoundButton(root.Find("sound")),
      _AlertTutorial(root.Find("tutorial-banner")),
      _BackGround(root.Find("background")),
      _CircleCenter(root.Find("ring")),
      _ScaleManager(root.Find("centre")) {
  _SoundButton->button().OnClick = [] { Match().SwitchSound(); };
}

void VeltoGamePlayManager::_ShowOffUser() {
  for (const Seat bot : kBotSeats) {
    _panel._AllPlayer[SeatIndex(bot)]->SetActive(Data().CheckActive(bot));
    _panel._tradeEntries[BotIndex(bot)]->SetActive(Data().CheckActive(bot));
  }
  // Must follow the loop, as it counts the entries that have just been switched on or off.
  CentreShown(_panel._tradeEntries, _panel._tradeSpacing);
}

void VeltoGamePlayManager::UpdateName() {
  for (const Seat seat : kSeats) {
    const std::string name = Data().GetUserName(seat);
    _panel._NameText[SeatIndex(seat)]->text().Set(name);
    // The trade entries start from BotOne and have no place for the human, so this check has to
    // come before BotIndex.
    if (seat != Player) _panel._tradeEntries[BotIndex(seat)]->Find("name")->text().Set(name);
  }
}

void VeltoGamePlayManager::UpdateAvatar() {
  for (const Seat seat : kSeats) {
    const std::string picture = AvatarPicture(Data().GetAvatarUser(seat));
    _panel._PositionAvatar[SeatIndex(seat)]->image().SetPicture(picture);
    if (seat != Player) _panel._tradeEntries[BotIndex(seat)]->Find("avatar")->image().SetPicture(picture);
  }
}

void VeltoGamePlayManager::UpdateMoney() {
  _panel._MoneyText->text().Set(VeltoGoldFormat::MoneyFormat(Data().GetMoney(Player)));
}

// Brings the fan, the count board and the trade entry into line with the hand as it is now, so
// call it after the hand has changed. The seat must be a bot's, because the lists used here leave
// the human out.
void VeltoGamePlayManager::UpdateBotCardCount(Seat position) {
  SceneComponent<VeltoShowCardBot>().UpdateDegreeCard(position);
  const int cards = Hands().GetSizeCard(position);
  _panel._BotCardCount.at(BotIndex(position))->text().Set(std::to_string(cards));
  // An empty hand hides the board at the seat, while the trade entry goes on to show 0.
  _SwitchBoardCountBot(position, cards != 0);
  _panel._tradeEntries[BotIndex(position)]->Find("count")->text().Set(std::to_string(cards));
}

void VeltoGamePlayManager::_SwitchBoardCountBot(Seat playerPosition, bool Status) {
  _panel._BotBoardCardCount.at(BotIndex(playerPosition))->SetActive(Status);
}

void VeltoGamePlayManager::EffectDrawCard(Seat TurnPlayer, int cardPlus) {
  // The human has no count board, so this also keeps the unchecked index below in range.
  if (TurnPlayer == Player) return;
  const NodeRef& board = _panel._BotBoardCardCount[BotIndex(TurnPlayer)];
  Start(VeltoGamePlayEffect::EffectCountCard(_panel._ScaleManager, board, cardPlus));
}

void VeltoGamePlayManager::_ShowOffAllLightEffectTurn() {
  for (const NodeRef& light : _panel._LightEffectTurn) light->SetActive(false);
}

// Takes away the draw arrow, the pass button and the use of the deck together. The turn lights are
// not touched; _ShowOffAllLightEffectTurn puts those out.
void VeltoGamePlayManager::TurnOffAllEffectPlayer() {
  SwitchTheArrowDeckDraw(false);
  _panel.SkipPlayTurnButton->SetActive(false);
  Dealer().SwitchDeckButtonEnable(false);
}

void VeltoGamePlayManager::SwitchTheArrowDeckDraw(bool status) { _panel._ArrowDeckDraw->SetActive(status); }

void VeltoGamePlayManager::_UpdateSpriteSound() {
  _panel._SoundButton->Find("icon")->image().SetPicture(SoundPicture());
}

void VeltoGamePlayManager::SwitchSound() {
  // The setting changes first, so that the icon is chosen to match the new one.
  ChooseSound(!Data().GetSound());
  _UpdateSpriteSound();
}

Routine VeltoGamePlayManager::_ShowAlertTutorial(bool Status) {
  // With Status the banner stands for 4 s before the last line hides it; without it the banner is
  // hidden straight away.
  if (Status) {
    _panel._AlertTutorial->SetScale(1);
    co_await Seconds(kBannerTime);
  }
  _panel._AlertTutorial->SetScale(0);
}

void VeltoGamePlayManager::ChangeCircleColor() {
  _panel._CircleCenter->SetTint(kRingColors.at(static_cast<int>(VeltoColorTypeManager::Instance().GetColorPlay())));
  // The ring changes colour at once, while the background fades to its new light over 0.6 s.
  TweenTint(_panel._BackGround, DarkSideUp() ? kDarkSideLight : kWhite, kNightfall);
}

void VeltoGamePlayManager::_ChangeCircleWay(TurnDirection Way) {
  // Turning the ring by 180 degrees about y shows it from behind, so the same spin appears to run
  // the other way. A running _EffectCircle reads the vector at each step and picks the change up
  // by itself.
  _panel._TempVector3.y = Way == TurnDirection::LEFT ? 0 : 180;
  // One routine is enough: a second would add its own steps to the same angle and double the
  // speed.
  if (!_panel._CircleRotateCorountine.Running()) _panel._CircleRotateCorountine = Start(_EffectCircle(kRingStep));
}

Routine VeltoGamePlayManager::_EffectCircle(float rotation) {
  for (;;) {
    // The result of fmod keeps the sign of its first argument, so z falls from 0 towards -360 and
    // then starts again near 0. Without the wrap it would grow without limit and lose precision.
    _panel._TempVector3.z = std::fmod(_panel._TempVector3.z + rotation, 360.f);
    TweenRotation(_panel._CircleCenter, _panel._TempVector3, kRingStepTime).With(Ease::Linear);
    co_await Seconds(kRingStepTime);
  }
}

void VeltoGamePlayManager::UpdateIconCard(const NodeRef& obj, MaybeCard card) {
  const NodeRef badge = ModeBadge(obj);
  // Outside Morva the badge is shown on whatever card is passed. In Morva a missing card shows it
  // too, and a given one goes by its kind. In the classic mode there is no badge to switch.
  if (badge) badge->SetActive(PlayingMode() != VeltoGameType::MORVA || !card || WearsMorvaBadge(card->Kind()));
}

void VeltoGamePlayManager::UpdateColorIconCard(const NodeRef& obj) {
  if (const NodeRef badge = ModeBadge(obj)) badge->SetTint(kCoveredBadge);
}

Vec2 VeltoGamePlayManager::MultiScale(Vec2 lhs) { return lhs * Vec2(Data().GetWidthScale(), Data().GetHeightScale()); }

Routine VeltoGamePlayManager::_MoveSkipImageToPlayer(VeltoColorType color) { return _FlyBadge("skip", color); }

Routine VeltoGamePlayManager::_MoveDraw1ImageToPlayer(VeltoColorType color) { return _FlyBadge("draw-one", color); }

Routine VeltoGamePlayManager::_MoveDraw5ImageToPlayer(VeltoColorType color) { return _FlyBadge("draw-five", color); }

// The sign is taken by value because the callers pass literals: a reference to the temporary
// string could dangle once the caller has returned.
Routine VeltoGamePlayManager::_FlyBadge(std::string sign, VeltoColorType color) {
  // The target is the seat whose turn it is when the routine runs, so the turn must already have
  // passed to the victim. It is read once, and a later change of turn does not redirect the badge.
  const Seat victim = VeltoRoundManager::GetPlayerTurn();
  if (!Data().CheckActive(victim)) co_return;
  const NodeRef badge = _panel._ScaleManager->Instantiate("flying-badge");
  // With the sign "skip" and the colour name "red" this gives "effects/badge-skip-red".
  badge->image().SetPicture("effects/badge-" + sign + "-" + std::string(PictureColorName(color)));
  badge->SetScale(kBadgeStartScale);
  TweenScale(badge, kBadgeEndScale, kBadgeFlight);
  TweenOpacity(badge, 1, kBadgeFlight);
  // World coordinates are used so that the badge and the avatar need not share a parent.
  TweenWorldPosition(badge, _panel._PositionAvatar[SeatIndex(victim)]->WorldPosition(), kBadgeFlight);
  co_await Seconds(kBadgeLife);
  badge->Destroy();
}

}  // namespace tolvaret
