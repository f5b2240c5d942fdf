/*
 * Shows a picture, a text and a link handed in by the caller. UpdateInfoPromotion has to come
 * before a tap on the download button, because the link is empty until then.
 */
#include "menus/promotion.h"

#include <utility>

#include "core/sound_manager.h"
#include "menus/links.h"

namespace tolvaret {

VeltoPromotion::VeltoPromotion(Node& node)
    : Popup(node, "promotion-popup", {.click = PopupManner::Click::OnClose}),
      _iconGameImage(Panel()->Find("picture")),
      _descriptionText(Panel()->Find("description")) {
  OnTap("download", [this] { PressButtonDownLoad(); });
  CloseOnTap("close");
}

void VeltoPromotion::UpdateInfoPromotion(PictureRef sprite, std::string description, std::string linkDownload) {
  _iconGameImage->image().SetPicture(std::move(sprite));
  _descriptionText->text().Set(std::move(description));
  _linkDown = std::move(linkDownload);
  // Resets the scroll, so the position left from an earlier text doesn't carry over.
  Panel()->Find("page")->scrollView().SetScrollPosition(1);
}

void VeltoPromotion::PressButtonDownLoad() {
  PlayClick();
  OpenLink(_linkDown);
}

}  // namespace tolvaret
