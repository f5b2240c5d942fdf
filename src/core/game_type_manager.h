// Which mode was chosen in the menu, and which is on the table. The two differ only in the tutorial match.
#pragma once

#include <utility>

#include "core/game_type.h"
#include "engine/per_run.h"

namespace tolvaret {

class VeltoGameTypeManager : public PerRun<VeltoGameTypeManager> {
 public:
  /// Reads the stored modes, once: from then on memory is the truth.
  VeltoGameTypeManager();

  VeltoGameType MainGameRule() const { return _mainGameRule; }
  VeltoGameType PlayingGameRule() const { return _playingGameRule; }
  /// A change is saved at once.
  void SetMainGameRule(VeltoGameType mode);
  void SetPlayingGameRule(VeltoGameType mode);

 private:
  VeltoGameType _mainGameRule;
  VeltoGameType _playingGameRule;
};

inline VeltoGameType MainMode() { return VeltoGameTypeManager::Instance().MainGameRule(); }
inline VeltoGameType PlayingMode() { return VeltoGameTypeManager::Instance().PlayingGameRule(); }

/// WithFamily for the mode on the table.
template <class Visitor>
decltype(auto) WithPlayingFamily(Visitor&& visit) {
  return WithFamily(PlayingMode(), std::forward<Visitor>(visit));
}

}  // namespace tolvaret
