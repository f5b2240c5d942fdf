// The publisher's other games: three pulsing slots, through which six games take turns.
#pragma once

#include <vector>

#include "core/popup.h"

namespace tolvaret {

enum class VeltoNameMoreGame { Kites, Reef, Orbit, Hollow, Gems, Teahouse };

class VeltoMoreGame final : public Popup {
 public:
  explicit VeltoMoreGame(Node& node);

  void OnStart() override;

  /// Opens the publisher's page.
  void ClickHereButton();

 private:
  void _ReplaceInfoButton(int slot, VeltoNameMoreGame game);
  void _ResetIndexQueue();
  void _ShowNextGame(int slot);
  Routine _AnimationButton(int slot);

  std::vector<NodeRef> _slots;
  std::vector<VeltoNameMoreGame> _indexShowing;  // by slot
  /// A game that leaves its slot stays out of the queue until that runs empty, so that all get their turn.
  std::vector<VeltoNameMoreGame> _indexQueue;
};

}  // namespace tolvaret
