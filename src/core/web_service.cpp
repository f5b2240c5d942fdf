#include "core/web_service.h"

#include <utility>

#include "build_settings.h"
#include "core/promotion_cache.h"
#include "core/web_config.h"
#include "core/web_protocol.h"
#include "engine/engine.h"

namespace tolvaret {
namespace {

constexpr float kRequestTimeout = 3;
constexpr float kNoTimeout = 0;

using PendingReply = std::shared_ptr<const HttpReply>;

const Device& ThisDevice() { return Engine::Instance().device(); }

/// Without a service the request has failed already.
PendingReply Request(std::string_view apiName, const WebIdentity& identity) {
  const WebConfig& config = WebConfig::Instance();
  if (config.Address().empty()) return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "no service"});
  return ThisDevice().http.Get(CreateRequestLink(config, apiName, identity, Engine::Instance().RealTime()),
                               kRequestTimeout);
}

Routine UntilDone(PendingReply reply) {
  while (!reply->done) co_await NextFrame();
}

/// The body of an HTTP error is read like any other.
bool Arrived(const HttpReply& reply) { return reply.status != 0; }

std::optional<JSONWrapper> Accepted(const HttpReply& reply) {
  return Arrived(reply) ? AcceptReply(reply.body) : std::nullopt;
}

/// A game that is listed twice keeps its first place and its last entry.
void ReplacePromotions(std::vector<JSONPromoteItem> items) {
  WebConfig& config = WebConfig::Instance();
  config.PromoteDic.clear();
  for (JSONPromoteItem& item : items) {
    if (JSONPromoteItem* earlier = config.FindPromoteItem(item.GameName)) {
      *earlier = std::move(item);
    } else {
      config.PromoteDic.push_back(std::move(item));
    }
  }
}

}  // namespace

Routine DownloadPicture(std::string url, float timeoutSeconds, std::function<void(PictureRef)> onPicture) {
  const PendingReply reply = ThisDevice().http.Get(url, timeoutSeconds);
  co_await UntilDone(reply);
  if (!reply->error.empty()) co_return;
  const PictureRef picture = ThisDevice().system.DecodePicture(Bytes(reply->body.begin(), reply->body.end()));
  if (picture) onPicture(picture);
}

void VeltoWebService::Initialize() {
  WebConfig::Instance().InitPhoneInfos(ThisDevice().system.Info());
  if (!std::exchange(_isInitialize, true)) Start(_RequestAppInfo());
}

Routine VeltoWebService::_RequestAppInfo() {
  const WebIdentity registered{std::string(settings::kServiceGameName), std::string(settings::kServiceDevName)};
  const PendingReply reply = Request(WebServiceName::GetAppInfo, registered);
  co_await UntilDone(reply);

  const std::optional<JSONWrapper> info = Accepted(*reply);
  if (info) {
    _token = info->identity.Token;
  } else if (Arrived(*reply)) {
    onAppInfoFail.Raise();
  }
  onAppInfoDone.Raise();
  if (info) Start(_RequestPromoteList(info->identity));
}

Routine VeltoWebService::_RequestPromoteList(WebIdentity identity) {
  const PendingReply reply = Request(WebServiceName::GetPromoteList, identity);
  co_await UntilDone(reply);

  std::optional<JSONWrapper> list = Accepted(*reply);
  if (!list || list->identity.Token != _token) co_return;
  ReplacePromotions(std::move(list->Items));
  onLoadConfigPromoteListDone.Raise();
  _FetchPictures();
}

void VeltoWebService::_FetchPictures() {
  const PromotionCache cache(ThisDevice());
  for (JSONPromoteItem& item : WebConfig::Instance().PromoteDic) {
    item.ImageData = cache.LoadImage(item.GameName);
    if (item.ImageData) continue;
    const auto keep = [this, name = item.GameName](const PictureRef& picture) { _OnDownloadImageDone(name, picture); };
    Start(DownloadPicture(item.LinkImage, kNoTimeout, keep));
  }
}

void VeltoWebService::_OnDownloadImageDone(const std::string& gameName, const PictureRef& picture) {
  JSONPromoteItem* item = WebConfig::Instance().FindPromoteItem(gameName);
  if (!item) return;
  item->ImageData = picture;
  // Without a cache file the picture is just downloaded again in the next run.
  PromotionCache(ThisDevice()).SaveImage(gameName, picture);
  onResourcePromoteReady.Raise(gameName);
}

}  // namespace tolvaret
