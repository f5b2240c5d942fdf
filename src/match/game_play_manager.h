// The controller of the play scene: runs one match from the deal, or the saved match, to the result screen.
//
// The play components reach each other through SceneComponent<T>(); Match(), Hands(), DrawPile() and Dealer() are short
// for the four that everyone needs. Each section below names the file that holds its methods.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/seat.h"
#include "engine/scene.h"
#include "match/any_card.h"
#include "match/card_motion.h"
#include "match/round_manager.h"
#include "match/turn_phase.h"
#include "table/table_panel.h"

namespace tolvaret {

class Pet;
enum class ChatLine;

class VeltoGamePlayManager final : public Component {
 public:
  explicit VeltoGamePlayManager(Node& node);
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  /// This match is the tutorial.
  const bool Guide;

  // The seats (match_start.cpp).

  /// Whether the seat has the gold to sit down to a match.
  static bool CanAffordMatch(Seat seat);

  // The turn (turn_loop.cpp).

  /// Whether the card does something to the seat that the turn steps onto after it (card_effects.cpp). A reverse does
  /// only as the first card: at an advance it turns the direction before the step.
  static bool Acts(AnyCard card);

  TurnPhase Phase() const { return _phase; }
  /// The top card's effect, or the colour chosen with it, is still pending.
  bool CardIsChange() const { return _CardIsChange; }
  /// Also stores it.
  void SetCardIsChange(bool status);
  /// The seat on turn has played or passed. Stored at once, so that a kill before the advance gives no second move.
  void FinishMove();
  /// Asks for the advance that follows FinishMove. At any other time it does nothing.
  Routine NextTurn();

  // The pile (played_pile.cpp).

  MaybeCard LastCardPlay() const;
  int GetIndexLastCardPlay() const { return LastCardPlay().value().Index(); }
  /// Empty before the first card.
  NodeRef LastCardPlayObject() const;
  /// Makes a card whose object lies on the pile the top card, and stores it.
  void AddCardPlayed(const NodeRef& object, AnyCard card);
  /// The one way from a hand to the pile. The object shows the card's face, flies over and lands at `angle`; the card
  /// it covers turns grey; the card becomes the top card, leaves the seat's hand, and the seat is the last that played.
  void LayCard(Seat seat, AnyCard card, const NodeRef& object, float angle);

  // The human's hand (human_hand.cpp). Object i stands for card i of the hand's list; all lookups follow from that.

  /// From left to right.
  const std::vector<NodeRef>& DictCardImage() const { return _hand.objects; }
  int DictCardImageIndex(const NodeRef& object) const;
  AnyCard DictObjectAndCard(const NodeRef& object) const;
  NodeRef DictCardAndObject(AnyCard card) const;
  /// Whether the card at that place is lifted. At most one is.
  bool CardPicked(int index) const { return _hand._CardPicking == _hand.objects.at(index); }
  void SetCardPicking(const NodeRef& cardNew) { _hand._CardPicking = cardNew; }
  /// No card counts as lifted any more; moves nothing.
  void UpdateCardPicked() { SetCardPicking(nullptr); }
  /// Adds the object of the next card of the deal, still face down.
  void AddDealtCard(const NodeRef& object);
  /// Sorts a card that has joined the hand into its place, with its new object, and lays the hand out.
  void InsertCard(AnyCard card, const NodeRef& object);
  void SortCard();
  void SortingOrderCardInHandPlayer();
  /// Exchanges the hands of two seats and shows it.
  void TradeHand(Seat lhs, Seat rhs);

  // The human's move (human_turn.cpp).

  /// Whether a playable card would be accepted from the human now.
  bool PlayerCanPlayCard() const;
  /// The human has drawn in this turn, and may now play or pass.
  bool UserDrawnCard() const { return _phase == TurnPhase::HumanDrew; }
  /// Plays the card of that object, if it may be played now.
  bool PlayCardButton(const NodeRef& object);
  void SkipTurnButton();
  /// The human has pressed the draw pile. False when that is not allowed now.
  bool BeginHumanDraw();
  /// After the human's own draw: offers the pass beside a playable card, and passes when there is none.
  void OfferAfterDrawChoice();
  /// Shows the pass button while the human may pass, unless a drag is `covering` it.
  void UpdatePassButton(bool covering = false);

  // The human's choices (choices.cpp).

  /// Takes the light colour of the button, which stands for its dark twin on the dark side.
  void PickColor(VeltoColorType color);
  void TradeHandButton(Seat partner);
  void ShowChooseTuveshLauncherPopup();
  void ChooseSlotTuveshButton(int index);
  void ChallengeButton(bool Accept);

  // The one-card call (one_card_call.cpp).

  void VeltoButtonClick();
  /// Lets the human reach one card without a penalty, until the call is next cleared.
  void WaiveCall() { _call.VeltoButtonClicked = true; }
  /// Run after every change of a seat's hand.
  void CheckShowAlertVelto(Seat position);

  // The pet's bonus (pet_bonus.cpp) and the ways out (match_end.cpp).

  void TakeBonusButton();
  void PlayAgainClick();
  void BackGame();

  // The table panel (table/table_panel.cpp).

  void UpdateName();
  void UpdateAvatar();
  void UpdateMoney();
  void UpdateBotCardCount(Seat position);
  void EffectDrawCard(Seat TurnPlayer, int cardPlus);
  void TurnOffAllEffectPlayer();
  void SwitchTheArrowDeckDraw(bool status);
  void SwitchSound();
  void ChangeCircleColor();
  void UpdateIconCard(const NodeRef& obj, MaybeCard card);
  void UpdateColorIconCard(const NodeRef& obj);
  /// From the pixels of a 1280 by 720 screen to those of this one.
  static Vec2 MultiScale(Vec2 lhs);

 private:
  static constexpr double kBotDelay = 0.8;  // from the lighting of its seat to its move
  static constexpr int kCardsToCall = 2;    // in the hand when the one-card call is due

  struct IdleNag {
    Routine _IETimeTurnPlayer;
    int _TimeTurn = 0;  // seconds
  };
  struct PlayedCard {
    NodeRef object;
    AnyCard card;
  };
  struct HumanHand {
    std::vector<NodeRef> objects;
    NodeRef _CardPicking;  // the lifted card
  };
  struct Choices {
    explicit Choices(const Node& scene);
    NodeRef _PickColor, _TradeHandPopup, _TuveshChoosePopup, _ChallengePopup;
    std::vector<NodeRef> _DrawFourButton, _ChooseSlotTuveshLauncherButton, _CardInTuveshLauncherPopup;
    bool challenged = false;  // the human's last answer
  };
  struct OneCardCall {
    explicit OneCardCall(const Node& scene);
    NodeRef _VeltoButton;
    std::vector<NodeRef> _AlertVelto;  // by seat
    Routine _IEEffectVelto;
    bool VeltoButtonClicked = false;
    bool judged = false;  // the human's present last card has had its check
  };
  struct PetBonus {
    explicit PetBonus(const Node& scene);
    NodeRef _BoardTimeImage, _TimeFillImage, _BonusButton, _AlertTimeToGetBonus;
    Handle<Pet> _PetBonusUsing;  // none in the classic mode
    Routine _IETimingBonusPet;
    float _TimePlayed = 0;
    int _moneyBonus = 0;  // waiting to be taken
  };

  // match_start.cpp
  void _SeatBots() const;
  void _PrepareTable();
  void _UpdateBotCardCounts();
  Routine _LifeOfNewGame();
  Routine _DealTutorial();
  Routine _DealMatch();
  Routine _ShowDeal();
  Routine _CheckFirstTurn();
  static int _PlayerCount();

  // resume.cpp
  Routine _ApplyGameSave();
  Routine CheckToTurn();

  // turn_loop.cpp
  void _Enter(TurnPhase phase);
  Routine _WaitToNextTurn();
  Routine _NextTurn();
  /// The rest of an advance once the turn has stepped onto a seat: the top card acts, and the table settles.
  Routine _ActOnSeatOnTurn();
  void _CheckChangeRound();
  void _DoChangeRound();
  void _SetDirection(TurnDirection direction);
  void _NextTurnPlayer();
  Routine _HandOver(double botDelay);
  void _LightSeatOnTurn();
  void _PlayCardAI();
  Routine _CountTimeTurn();

  // card_effects.cpp
  Routine _ApplyTopCard();
  void _RulesPlaying();
  void _CheckSkipTurn();
  void _DoSkip();
  void _CheckDraw1();
  void _CheckDraw2();
  void _CheckWildDraw4();
  void _CheckDraw5();
  void _CheckHit2();
  void _CheckWildAllFire();
  void _CheckWildAllHit();
  void _CheckWildTuvesh();
  void _SkipAndDraw(int count);
  Seat _LoseTurn();
  static void _Complain(ChatLine line);
  void _Penalise(Seat seat, int count);
  void _Owe(Seat seat, int count);
  Routine _DrawCard(Seat playerPosition, int numberCard);
  /// Starts drawing the cards that an interruption kept from coming, and answers whether there were any.
  bool _DrawOwedCards();
  /// The seat on turn has been stepped onto, and the top card has still to act on it.
  bool _EffectIsDue() const;

  // morva_effects.cpp
  void _CheckSkipEveryOneTurn();
  void _CheckFlip();
  Routine _OfferChallenge();
  Routine _ChallengeMorvaRules(bool Accept, bool resumed);
  void _CheckWildDraw2(bool caught, bool Challenge);
  /// `resumed`: the search had begun before an interruption.
  Routine _CheckWildDrawColor(bool caught, bool Challenge, bool resumed);
  void _PlayLastMorvaCard(AnyCard card);

  // played_pile.cpp
  static Routine PlayCardScale(NodeRef Obj);
  static Routine SetLayerAfter(NodeRef obj, int layer, double timeWait);

  // human_hand.cpp
  void _AdoptCardObject(const NodeRef& object, int index);
  void InitCardObject(Vec2 from);
  void _BindHand();
  void _LayOutHand();
  void _CancelDrag();
  void _MoveCardWhenClickPlayButton(AnyCard card);

  // human_turn.cpp
  void _ToTurnPlayer();
  void _RefreshGuide();
  void _DiscardColorOf(AnyCard played);

  // choices.cpp
  void _BindChoices();
  void _ChooseColor();
  Routine SwitchPickColor(bool status);
  void _SetDefaultDrawFourButton();
  Routine _EffectChangeColor(VeltoColorType color);
  void _ChoosePartner();
  Routine _AskForChallenge();

  // one_card_call.cpp
  void _CheckCall(int cards);
  void StartEffectVelto();
  void StopEffectVelto();
  Routine _ImageChangeVelto();
  void _HideOneCardSigns();

  // pet_bonus.cpp
  void _InitPetBonus();
  void _StopPetBonus();
  Routine _FillTime();
  Routine _ShowOffAlertBonus();
  void _ShowBonusButton(bool ready);
  void _PetAction(bool happy);
  Routine _EffectIncrease(int Currency);
  Routine _EffectCoin(int amount);
  Routine _RotationVertical();

  // match_end.cpp
  Routine _EndMatch();
  static Routine _EndTutorial();
  void _ShowResult(std::span<const Seat> TopRank);
  static void _CloseMatch(std::span<const Seat> TopRank);
  static void _UpdateHistoryData(std::span<const Seat> TopRank);
  static void _UpdateStatistic(Seat winner);
  static void _CheckUnlockRules();

  // table/table_panel.cpp. The badges fly to the seat that is on turn when they are started.
  void _ShowOffUser();
  void _SwitchBoardCountBot(Seat playerPosition, bool Status);
  void _ShowOffAllLightEffectTurn();
  void _UpdateSpriteSound();
  Routine _ShowAlertTutorial(bool Status);
  void _ChangeCircleWay(TurnDirection Way);
  Routine _EffectCircle(float rotation);
  Routine _MoveSkipImageToPlayer(VeltoColorType color);
  Routine _MoveDraw1ImageToPlayer(VeltoColorType color);
  Routine _MoveDraw5ImageToPlayer(VeltoColorType color);
  Routine _FlyBadge(std::string sign, VeltoColorType color);

  TurnPhase _phase = TurnPhase::Dealing;
  bool _CardIsChange = true;
  int _penaltyDraws = 0;  // under way
  NodeRef _lockImage;     // covers the table during the deal
  IdleNag _nag;
  std::deque<PlayedCard> _CardPlayed;  // the last few, the top card last
  HumanHand _hand;
  Choices _choices{node()};
  OneCardCall _call{node()};
  PetBonus _pet{node()};
  TablePanel _panel{node()};
};

inline VeltoGamePlayManager& Match() { return SceneComponent<VeltoGamePlayManager>(); }

}  // namespace tolvaret
