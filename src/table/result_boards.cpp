// What the result screen's two boards show: the players around the verdict, and one row of details for each place.
#include <algorithm>
#include <string>

#include "core/data_manager.h"
#include "engine/effects.h"
#include "match/dealcards.h"
#include "match/player_manager.h"
#include "table/chat_icon.h"
#include "table/chat_text.h"
#include "table/game_result.h"
#include "table/pets.h"

namespace tolvaret {
namespace {

constexpr Vec2 kPointerOffset{-70, 20};
constexpr float kCardSpacing = 69;
constexpr Color kGainInk = Color::Rgb(30, 132, 66), kLossInk = Color::Rgb(183, 44, 34);

constexpr float kRaySteps[] = {0.25f, 0.5f, 1};
constexpr float kRayStepTime = 0.05f;

void ShowPerson(const NodeRef& panel, Seat seat) {
  panel->Find("avatar")->image().SetPicture(AvatarPicture(Data().GetAvatarUser(seat)));
  panel->Find("name")->text().Set(Data().GetUserName(seat));
}

// Pads the amount to an odd number of characters, so the sign always makes the whole even. With a
// four-letter currency name, 12 points give 7 characters and stay as they are, while 120 points
// give 8 and get a trailing space.
std::string PointsText(int points, bool won) {
  std::string amount = std::to_string(points) + " " + VeltoDataManager::GetNameMoney(PlayingMode());
  if (amount.size() % 2 == 0) amount += ' ';
  return (won ? "+" : "-") + amount;
}

Pet::Emotion RandomJoy() {
  const int draw = Rng().Int(0, 99);
  if (draw < 40) return Pet::kJump;
  return draw < 70 ? Pet::kDance1 : Pet::kDance2;
}

}  // namespace

// Panels are handed out in seat order without gaps, whatever the ranks: the index is the number of
// active seats before this one. If the second seat is empty, the third has one active seat before
// it and takes panel 1. The detail rows go by rank instead.
void VeltoGameResult::_FillRow(Seat seat) {
  const ResultInfomation& info = _dictInfo[seat];
  const auto seatedBefore = std::count_if(kSeats.begin(), kSeats.begin() + SeatIndex(seat),
                                          [](Seat other) { return Data().CheckActive(other); });
  const NodeRef panel = _WinLoseBoard->FindAll("player").at(seatedBefore);
  // Kept for later: the loser's tint and the start and end points of the coins are all found
  // through this panel.
  _BoardAvatarInWinLose[seat] = panel;
  panel->SetActive(true);
  if (info.Won()) panel->image().SetPicture("result/seat-winner");
  ShowPerson(panel, seat);
  // The table is about to be covered, and the bots still have something to say about the match.
  SceneComponent<VeltoChatText>().MoveCloud(seat, panel->Find("speech"));
  SceneComponent<VeltoChatIcon>().MoveIcon(seat, panel->Find("mood"));

  // The rank must be stored before this call. The initial -1 would turn into a huge index, and
  // at() would throw.
  const NodeRef& row = _TopBoardInDetails.at(info._rank);
  row->SetActive(true);
  ShowPerson(row, seat);
  _InitCardShow(seat, row);
  row->Find("points")->text().Set(PointsText(info._pointCard, info.Won()));
  row->Find("points")->SetTint(info.Won() ? kGainInk : kLossInk);
  if (seat == Player) _PointerMainPlayer->SetPosition(row->Position() + kPointerOffset);
}

// Lays out the cards left in the hand from the left edge of the tray. On a tray 690 wide, 10 cards
// stand 69 apart and 20 cards 34.5 apart. An empty hand is counted as one card, which keeps the
// division from dividing by zero, and the loop then adds nothing.
void VeltoGameResult::_InitCardShow(Seat seat, const NodeRef& row) {
  const NodeRef tray = row->Find("left-cards");
  const std::vector<int> indexes = Hands().GetCardsIndex(seat);
  // A hand too long for its row closes up.
  const float spacing =
      std::min(kCardSpacing, tray->Size().x / static_cast<float>(std::max<std::size_t>(indexes.size(), 1)));
  float x = 0;
  for (const int index : indexes) {
    const NodeRef card = tray->Instantiate("card");
    card->SetPosition({x, 0});
    card->SetOrder(std::nullopt);
    card->SetTouchable(false);
    VeltoDealcards::ShowFace(card, AnyCard(PlayingMode(), index));
    x += spacing;
  }
}

void VeltoGameResult::_DressBoard() {
  const bool won = _dictInfo[Player].Won();
  const std::string outcome = won ? "win" : "loss";
  _screen->Find("backdrop")->image().SetPicture("result/backdrop-" + outcome);
  _WinLoseBoard->Find("board")->image().SetPicture("result/board-" + outcome);
  _WinLoseBoard->Find("verdict")->text().Set(won ? "YOU WIN" : "YOU LOSE");

  const std::vector<NodeRef> rays = _screen->FindAll("rays");
  // The screen needs at least one "rays" node for each entry of kRaySteps; at() throws if one is
  // missing, before the unchecked access below it. The different steps make the layers turn at
  // different speeds.
  for (std::size_t i = 0; i < std::size(kRaySteps); ++i) {
    rays.at(i)->image().SetPicture("result/rays-" + outcome);
    Start(_RotateEffect(rays[i], kRaySteps[i]));
  }
  Start(_rotateX());

  _lightEffect->SetActive(won);
  if (won) _lightEffect->Get<Particles>().Play();
  _screen->animator().SetTrigger("Show");
}

// The classic mode has no pet of its own, so any may come. It becomes the zoo's chosen one.
void VeltoGameResult::_ShowPetOfMatch() {
  const std::optional<int> own = kPetOfMode[MainMode()];
  const int index = own ? *own : Rng().Int(0, kPetCount - 1);
  Data().SetIndexPetChoosing(index);
  // Depends on the human's rank, so UpdateInfoUI calls this after SetRank. With the rank still at
  // -1, a winner's pet would be sad.
  Start(_dictInfo[Player].Won() ? _ShowAnimalWhenWin(index) : _ShowAnimalWhenLose(index));
}

Routine VeltoGameResult::_ShowAnimalWhenWin(int index) { return _ShowAnimal(index, RandomJoy()); }

Routine VeltoGameResult::_ShowAnimalWhenLose(int index) { return _ShowAnimal(index, Pet::kSad); }

// The pet stays for kSettleDelay, the same wait that _DoEffectAfter makes, so it leaves as the
// gold starts to move. The reference is held across that wait, so nothing else may destroy the
// figure in the meantime.
Routine VeltoGameResult::_ShowAnimal(int index, Pet::Emotion emotion) {
  Pet& pet = PlacePet(_WinLoseBoard->Find("pet-stand"), index, Data().GetPetClothWearing(index));
  pet.ChangeEmotion(emotion);
  co_await Seconds(kSettleDelay);
  pet.node().Destroy();
}

Routine VeltoGameResult::_RotateEffect(NodeRef rays, float zPlus) { return Turn(rays, -zPlus, kRayStepTime); }

Routine VeltoGameResult::_rotateX() { return Twirl(_PointerMainPlayer, {0, 0, 90}, {1, 0, 0}, 360); }

}  // namespace tolvaret
