/*
 * Walks through the promotion list in a routine, one game every 4.8 seconds, and downloads each
 * game's picture before the button changes to it. The web service's ready event enters by the same
 * path, OnCallBack, without waiting for the game's turn. _Show replaces the game on display, which
 * Update reads to decide on visibility and a tap passes to the promotion popup.
 */
#include "menus/show_game_other.h"

#include <utility>
#include <vector>

#include "core/sound_manager.h"
#include "core/web_service.h"
#include "menus/promotion.h"

namespace tolvaret {
namespace {

constexpr double kSecondsPerGame = 4.8;
/// Every step of the cycle starts a download, so those that stall must not pile up.
constexpr float kDownloadTimeout = 15;

// Copies the names, so that the loop over them survives a change of the list during its waits. The
// next round reads the list again.
std::vector<std::string> AddElementIntoList(const std::vector<JSONPromoteItem>& games) {
  std::vector<std::string> names;
  names.reserve(games.size());
  for (const JSONPromoteItem& game : games) names.push_back(game.GameName);
  return names;
}

}  // namespace

VeltoShowGameOther::VeltoShowGameOther(Node& node) : Component(node), _btnShowGameOther(Find("promotion-button")) {
  _btnShowGameOther->SetActive(false);
  _btnShowGameOther->button().OnClick = [this] { PressIconButtonClick(); };
}

void VeltoShowGameOther::OnStart() {
  SetUpdating(Start(ShowGameOther()).Running());
  VeltoWebService::Instance().onResourcePromoteReady.Subscribe(*this,
                                                               [this](const std::string& tag) { OnCallBack(tag); });
}

void VeltoShowGameOther::Update() {
  _btnShowGameOther->SetActive(_showing && Engine::Instance().device().system.InternetReachable());
}

Routine VeltoShowGameOther::ShowGameOther() {
  while (!WebConfig::Instance().PromoteDic.empty()) {
    const std::vector<std::string> tags = AddElementIntoList(WebConfig::Instance().PromoteDic);
    for (const std::string& tag : tags) {
      OnCallBack(tag);
      co_await Seconds(kSecondsPerGame);
    }
  }
}

void VeltoShowGameOther::OnCallBack(const std::string& tag) {
  const JSONPromoteItem* game = WebConfig::Instance().FindPromoteItem(tag);
  if (!game || !game->ImageData) return;
  // The handler keeps its own copy of the item, because the download can finish after this call
  // has returned, when the pointer into the list may be stale.
  const auto show = [this, fresh = *game](PictureRef picture) mutable {
    fresh.ImageData = std::move(picture);
    _Show(std::move(fresh));
  };
  Start(DownloadPicture(game->LinkImage, kDownloadTimeout, show));
}

void VeltoShowGameOther::_Show(JSONPromoteItem game) {
  // Compared before _showing is overwritten. A list of one game renews its picture each round
  // without the animation.
  const bool anotherGame = !_showing || _showing->GameName != game.GameName;
  if (anotherGame) _btnShowGameOther->animator().SetTrigger("Change");
  _btnShowGameOther->Find("picture")->image().SetPicture(game.ImageData);
  _showing = std::move(game);
}

void VeltoShowGameOther::PressIconButtonClick() {
  if (!_showing) return;
  PlayClick();
  auto& popup = SceneComponent<VeltoPromotion>();
  popup.Show(true);
  popup.UpdateInfoPromotion(_showing->ImageData, _showing->Description, _showing->LinkAndroid);
}

}  // namespace tolvaret
