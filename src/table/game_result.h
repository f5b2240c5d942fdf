// The result screen, which also settles the gold: every loser pays the points left in its hand and the winner takes
// their sum. The match fills one row for each place, then calls UpdateWinLose, all in one frame.
//
// All gold moves in that frame, so that no kill can part the two sides of a payment; what follows only shows it. A
// human win is stored aside in that frame and waits for its claim or its double; the end of the scene pays it too, and
// after a kill the next start does.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/seat.h"
#include "engine/scene.h"
#include "table/gold_counter.h"
#include "table/pets.h"

namespace tolvaret {

class VeltoGameResult final : public Component {
 public:
  explicit VeltoGameResult(Node& root);

  /// Fills the row of one place, 0 being the winner's, and settles that seat.
  void UpdateInfoUI(Seat seat, int rank);
  void UpdateWinLose();

  void DetailsButton();
  void ClaimButtonClick();
  void TakeX2ButtonClick();

 private:
  /// The pet has the screen to itself for this long, and then the gold is seen to move.
  static constexpr float kSettleDelay = 2;

  struct ResultInfomation {
    std::string _name;
    int _pointCard = -1;  // a loser's hand, or the winner's sum
    int _rank = -1;       // stays -1 for a seat that is not at the table

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetPointCard() const { return _pointCard; }
    void SetPointCard(int points) { _pointCard = points; }
    int GetRank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }

    bool Won() const { return _rank == 0; }
    bool Lost() const { return _rank > 0; }
  };

  // game_result.cpp: the gold and the buttons.
  static int _CalculatePoint(Seat seat, int rank);
  void _PayWin(bool doubled);
  void _EventDoubleCoin(bool watched);
  void CheckWin();
  Routine _DoEffectAfter(float waitTime);

  // result_boards.cpp: what the two boards show.
  void _FillRow(Seat seat);
  static void _InitCardShow(Seat seat, const NodeRef& row);
  void _DressBoard();
  void _ShowPetOfMatch();
  Routine _ShowAnimalWhenWin(int index);
  Routine _ShowAnimalWhenLose(int index);
  Routine _ShowAnimal(int index, Pet::Emotion emotion);
  static Routine _RotateEffect(NodeRef rays, float zPlus);
  Routine _rotateX();

  // result_coins.cpp: the gold on its way.
  void DoEffectToBoard();
  Routine _CoinToBoard(NodeRef coin, float time);
  Routine _MoveCoinToWinner(Seat winner, float timeWait, float time);
  Routine _EffectCountCoin(Seat seat);
  Vec2 _AvatarPlace(Seat seat) const;

  NodeRef _screen, _WinLoseBoard, _DetailsBoard, _PointerMainPlayer, _lightEffect;
  NodeRef _detailsButton, _ClaimButton, _TakeX2Button, _PlayAgainButton;
  std::vector<NodeRef> _TopBoardInDetails;  // by place
  PerSeat<NodeRef> _BoardAvatarInWinLose;
  GoldCounter _totalGoldInBoardWinLose, _totalGoldMainPlayerHave;
  std::vector<NodeRef> _listCoin;

  PerSeat<ResultInfomation> _dictInfo;
  std::uint64_t _goldShown = 0;  // the human's, before this match was settled
  bool _winUnpaid = false;
};

}  // namespace tolvaret
