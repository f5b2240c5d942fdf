/*
 * Runs each exchange with the service as a coroutine that sends a request, waits frame by frame
 * for the reply and ends in a callback. Initialize raises an event that leads VeltoWebService to
 * GetAppInfo; an accepted reply stores its token, with which GetPromoteList signs the next link.
 * The accepted list replaces WebConfig's PromoteDic, and onPromoteList then fills each picture
 * from the cache folder or starts a download. A finished download finds its item again by game
 * name, since the list may have changed meanwhile.
 */
#include "core/web_service.h"

#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "build_settings.h"
#include "core/file_utils.h"
#include "core/web_protocol.h"
#include "engine/engine.h"

namespace tolvaret {
namespace {

using namespace std::string_view_literals;

/// Of every exchange, the pictures' included: a server that dribbles must not hold a download open.
constexpr float kRequestTimeout = 3;

using PendingReply = std::shared_ptr<const HttpReply>;

const Device& ThisDevice() { return Engine::Instance().device(); }

/// Without a service the request has failed already.
PendingReply Request(const std::string& link) {
  // With an empty address the reply made below is done from the start and has status 0, so
  // UntilDone ends without waiting and the caller reports NetworkFailure.
  if (!WebConfig::Instance().Address().empty()) return ThisDevice().http.Get(link, kRequestTimeout);
  return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "no service"});
}

Routine UntilDone(PendingReply reply) {
  while (!reply->done) co_await NextFrame();
}

/// The body of an HTTP error is read like any other.
bool Arrived(const HttpReply& reply) { return reply.status != 0; }

/// A game that is listed twice keeps its first place and its last entry.
void ReplacePromotions(const std::vector<JSONPromoteItem>& items) {
  WebConfig& config = WebConfig::Instance();
  config.PromoteDic.clear();
  for (const JSONPromoteItem& item : items) {
    // A, B, A gives A with the second entry's contents, then B. Names stay unique, so a download's
    // tag stands for one item.
    if (JSONPromoteItem* earlier = config.FindPromoteItem(item.GameName)) {
      *earlier = item;
    } else {
      config.PromoteDic.push_back(item);
    }
  }
}

/// The name comes from the network, so only a plain file name gets a path.
std::optional<std::filesystem::path> CacheFile(const std::string& gameName) {
  // The sv suffix keeps the literal's full length, so the null character is searched for too; a
  // plain C string would end before it.
  if (gameName.empty() || gameName == ".." || gameName.find_first_of("/\\\0"sv) != gameName.npos) return std::nullopt;
  return ThisDevice().files.DataFolder() / WebService::PROMOTE_SAVE_FOLDER / (gameName + ".png");
}

}  // namespace

Routine DownloadPicture(std::string url, float timeoutSeconds, std::function<void(PictureRef)> onPicture) {
  const PendingReply reply = ThisDevice().http.Get(url, timeoutSeconds);
  co_await UntilDone(reply);
  // An HTTP error has a status but also an error text, so Arrived would not do here: its body is
  // no picture.
  if (!reply->error.empty()) co_return;
  const PictureRef picture = ThisDevice().system.DecodePicture(Bytes(reply->body.begin(), reply->body.end()));
  if (picture) onPicture(picture);
}

void WebService::Initialize() {
  // Must come before the event, whose handler builds the first link at once.
  WebConfig::Instance().InitPhoneInfos(ThisDevice().system.Info());
  onInitializedDone.Raise();
}

void WebService::GetAppInfo(WSCallback callback, const std::string& gameName, const std::string& dev) {
  const std::string link = createRequestLink(WebServiceName::GetAppInfo, std::array{gameName, dev}, _token);
  Start(RequestAppInfo(std::move(callback), link));
}

Routine WebService::RequestAppInfo(WSCallback callback, std::string link) {
  const PendingReply reply = Request(link);
  co_await UntilDone(reply);

  if (!Arrived(*reply)) {
    callback(Code::NetworkFailure);
  } else if (const JSONAppInfo info = JSONAppInfo::Parse(reply->body); info.Accepted()) {
    // Stored before GetPromoteList, which signs its link with it; RequestPromoteList also compares
    // it with the token of the list's reply.
    _token = info.Token;
    callback(Code::Accepted);
    GetPromoteList([this](Code code) { onPromoteList(code); }, info.GameName, info.DevName);
  } else {
    onAppInfoFail.Raise();
    callback(Code::Rejected);
  }
}

void WebService::onAppInfo(Code code) {
  // For a rejected reply RequestAppInfo has raised onAppInfoFail already. A network failure does
  // raise onAppInfoDone.
  if (code != Code::Rejected) onAppInfoDone.Raise();
}

void WebService::GetPromoteList(WSCallback callback, const std::string& gameName, const std::string& dev) {
  const std::string link = createRequestLink(WebServiceName::GetPromoteList, std::array{gameName, dev}, _token);
  Start(RequestPromoteList(std::move(callback), link));
}

Routine WebService::RequestPromoteList(WSCallback callback, std::string link) {
  const PendingReply reply = Request(link);
  co_await UntilDone(reply);

  if (!Arrived(*reply)) {
    callback(Code::NetworkFailure);
  } else if (const JSONPromoteList list = JSONPromoteList::Parse(reply->body);
             list.Accepted() && list.Token == _token) {
    ReplacePromotions(list.Data->Items);
    callback(Code::Accepted);
  } else {
    // Also reached when the reply's token differs from the one held now, as after another accepted
    // GetAppInfo during the wait.
    callback(Code::Rejected);
  }
}

void WebService::onPromoteList(Code code) {
  if (code != Code::Accepted) return;
  onLoadConfigPromoteListDone.Raise();

  const auto keep = [this](const PictureRef& picture, const std::string& tag) { onDownloadImageDone(picture, tag); };
  for (JSONPromoteItem& item : WebConfig::Instance().PromoteDic) {
    if (const auto file = CacheFile(item.GameName)) item.ImageData = FileUtils::LoadImage(*file);
    // The link and the name are copied into the routine, so it keeps no reference to the item. The
    // downloads run side by side and may end in any order.
    if (!item.ImageData) Start(DownloadImage(keep, item.LinkImage, item.GameName));
  }
}

Routine WebService::DownloadImage(WSDownloadCallback callback, std::string url, std::string tag) {
  PictureRef picture;
  // Writes to a local of this coroutine, which lives on through the wait. After a failure the
  // picture stays null and the callback still runs.
  const auto take = [&picture](PictureRef arrived) { picture = std::move(arrived); };
  co_await DownloadPicture(url, kRequestTimeout, take);
  callback(picture, tag);
}

void WebService::onDownloadImageDone(const PictureRef& picture, const std::string& tag) {
  // A picture whose game has left the list during the download is dropped.
  JSONPromoteItem* item = WebConfig::Instance().FindPromoteItem(tag);
  if (!item) return;
  item->ImageData = picture;
  if (!picture) return;
  // Without a cache file the picture is just downloaded again in the next run.
  if (const auto file = CacheFile(tag)) FileUtils::SaveImage(*file, picture);
  onResourcePromoteReady.Raise(tag);
}

VeltoWebService::VeltoWebService(Node& node) : WebService(node) {
  onInitializedDone.Subscribe(*this, [this] { initializedDone(); });
}

void VeltoWebService::initializedDone() {
  // The flag is set before the request goes out, so a later Initialize starts no second exchange.
  if (std::exchange(_isInitialize, true)) return;
  GetAppInfo([this](Code code) { onAppInfo(code); }, std::string(settings::kServiceGameName),
             std::string(settings::kServiceDevName));
}

}  // namespace tolvaret
