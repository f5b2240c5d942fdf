// The dealer: makes the card objects and shows every card that leaves the draw pile, for the deal, the first card, a
// hand or the Tuvesh launcher. Only the human's hand and the pile keep card objects; a bot's exist while they fly.
#pragma once

#include <string>
#include <vector>

#include "core/seat.h"
#include "engine/scene.h"
#include "match/any_card.h"

namespace tolvaret {

class VeltoDealcards final : public Component {
 public:
  static constexpr int kLauncherSlots = 5;

  struct LauncherCard {
    int slot;
    AnyCard card;
  };

  explicit VeltoDealcards(Node& node);
  void OnStart() override;

  // Card objects (dealcards.cpp).

  /// The picture of a card of the mode on the table.
  static std::string GetSpriteCardPackUsing(int index);
  /// Gives the object the card's face and mode badge.
  static void ShowFace(const NodeRef& object, AnyCard card);
  /// A card back on the draw pile, as a child of `parent`. It does not react to the pointer.
  NodeRef MakeCardObject(const NodeRef& parent) const;
  /// A card back in a bot's hand, for the bot to lay.
  NodeRef MakeBotCardObject(Seat bot) const;
  /// The node around which a seat's cards lie.
  const NodeRef& CardAnchor(Seat position) const { return _anchors[position]; }
  Vec2 GetPositionShowCard() const { return _anchors[Player]->Position(); }
  void TradeHandBotEffect(Seat lhs, Seat rhs);

  // The opening (opening_deal.cpp).

  /// Shows the cards, which the hands hold already, arriving.
  Routine DealCardAllPlayer();
  /// Starts turning cards, until one may open the match and becomes the top card.
  void InitFirstCardToCard() { Start(FirstCard()); }
  Routine GetFirstCardGuide();
  /// Lays the top card of a resumed match.
  void InitLastCardPlay();

  // Drawing (dealcards.cpp).

  /// The human presses the draw pile.
  void DeckButton();
  void SwitchDeckButtonEnable(bool status);
  void EnableDeckButton(bool status) { _DeckDrawButton->button().SetEnabled(status); }
  void EnableGorrinLauncherButton(bool status) { _GorrinLauncher->button().SetEnabled(status); }
  /// One card from the pile into the seat's hand. With an empty pile nothing changes.
  MaybeCard DrawCardAllPlayer(Seat position);
  /// How many cards one press of the Gorrin launcher gives; possibly none.
  static int RollGorrinPress();
  /// The click and the kick of the Gorrin launcher.
  void PressGorrinLauncher();

  // The Tuvesh launcher (launcher.cpp). One placing runs at a time: no turn begins while the launcher is busy.

  /// One card into a random free slot, at the seat's risk.
  Routine DrawCardToTuveshBot(Seat position);
  /// Cards into random free slots until the launcher fires at the seat.
  Routine FillTuveshLauncher(Seat position);
  /// The human's own draw, into the chosen slot.
  Routine DrawCardToTuveshMainPlayer(int index);
  /// An empty launcher with a new losing slot.
  void ResetTuveshLauncher();
  /// Rebuilds the launcher of a saved match.
  void InitCardInTuveshLauncher();
  /// Whether an interruption cut a placing or a firing short.
  bool LauncherOwes() const;
  /// Makes the placings and the firing that an interruption cut short.
  Routine FinishTuveshFiring();
  /// Placings that an effect still owes. Stored.
  static int PlacingsOwed();
  /// In order of filling.
  const std::vector<LauncherCard>& LauncherCards() const { return _launcher.cards; }
  bool SlotFilled(int slot) const;
  /// From the start of a placing to the end of its check.
  bool LauncherBusy() const { return _launcher.busy; }

 private:
  struct Launcher {
    NodeRef body;
    std::vector<NodeRef> slots;
    std::vector<LauncherCard> cards;
    int IndexPositionLose = 0;
    bool busy = false;
  };

  static Routine _FlipCardAfter(NodeRef object);
  static Routine _ShowOff(NodeRef object, double time);
  /// To the anchor that is its parent.
  static void _FlyToBot(const NodeRef& object, float seconds);
  /// The flight of one drawn card, which vanishes into the fan.
  void _HandToBot(const NodeRef& object);
  void _LauncherOrDeck();
  Routine FirstCard();
  NodeRef _TurnUp();
  void _AcceptFirstCard(const NodeRef& object, AnyCard card);
  Routine _DrawCardAllPlayer(int count);

  bool _Due() const { return SlotFilled(_launcher.IndexPositionLose); }
  int _RandomFreeSlot() const;
  /// Also pays one owed placing, or all once the launcher is due.
  bool _Place(Seat position, int slot);
  static void _OwePlacings(Seat position, int placings);
  Routine _PlaceOwed(Seat position);
  Routine CheckLoseTuvesh(Seat position);
  void _FireOne(Seat position);
  float _SlotScale(const NodeRef& object, int slot) const;
  Vec2 GetPositonPortalTuveshLauncher(int slot) const { return _launcher.slots[slot]->WorldPosition(); }
  void _LauncherChanged();
  void UpdateImageIconTuveshLauncher();

  NodeRef _DeckDrawButton, _GorrinLauncher, _ScaleManager, _EffectPartical;
  PerSeat<NodeRef> _anchors;
  Launcher _launcher;
};

inline VeltoDealcards& Dealer() { return SceneComponent<VeltoDealcards>(); }

}  // namespace tolvaret
