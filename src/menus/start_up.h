// The low-gold popup: a player who cannot afford a match takes a little gold for free, or more for a video.
#pragma once

#include "core/popup.h"

namespace tolvaret {

class VeltoStartUp final : public Popup {
 public:
  explicit VeltoStartUp(Node& node);

  void FreeGold();
  /// The menu hears how the video ends, pays for it and closes this popup.
  void AdsGold();
};

}  // namespace tolvaret
