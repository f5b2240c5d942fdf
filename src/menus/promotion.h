// The popup that presents one promoted game and leads to its store page.
#pragma once

#include <string>

#include "core/popup.h"

namespace tolvaret {

class VeltoPromotion final : public Popup {
 public:
  explicit VeltoPromotion(Node& node);

  /// Opening is silent: the button that opens it clicks.
  void Show(bool open) { SwitchPopup(open); }
  void UpdateInfoPromotion(PictureRef sprite, std::string description, std::string linkDownload);
  void PressButtonDownLoad();

 private:
  NodeRef _iconGameImage, _descriptionText;
  std::string _linkDown;
};

}  // namespace tolvaret
