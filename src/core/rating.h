// Asks once for a store rating, after the 23rd win. The play scene uses the template "rating-popup" under that name.
#pragma once

#include <string_view>

#include "core/popup.h"

namespace tolvaret {

class VeltoRating final : public Popup {
 public:
  explicit VeltoRating(Node& node);

  void OnStart() override { CheckShowPopup(); }
  /// Opens the popup if it is due. The match calls it too, at its end.
  void CheckShowPopup();
  void RatingPopupClick(std::string_view answer);

 private:
  void OnOpen() override;
};

}  // namespace tolvaret
