// The nodes through which the match controller shows the state of the table around the hands.
#pragma once

#include <vector>

#include "engine/scene.h"

namespace tolvaret {

struct TablePanel {
  explicit TablePanel(const Node& root);

  // By seat.
  std::vector<NodeRef> _AllPlayer, _PositionAvatar, _NameText, _LightEffectTurn;
  // From BotOne on.
  std::vector<NodeRef> _BotBoardCardCount, _BotCardCount, _tradeEntries;
  float _tradeSpacing;

  NodeRef _MoneyText;
  NodeRef _ArrowDeckDraw, SkipPlayTurnButton, _SoundButton, _AlertTutorial;
  NodeRef _BackGround, _CircleCenter, _ScaleManager;

  Vec3 _TempVector3{};  // the ring's angles: y mirrors it for the direction of play, z is its spin
  Routine _CircleRotateCorountine;
};

}  // namespace tolvaret
