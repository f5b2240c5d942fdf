// The client of the publisher's web service. Once in a run it asks for the application information and then, with the
// token of that reply, for the promotion list and its pictures. Nothing is retried, and the player sees no failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/web_config.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/picture.h"

namespace tolvaret {

/// Calls `onPicture` only if a whole, readable picture arrives. A time-out of 0 is none.
Routine DownloadPicture(std::string url, float timeoutSeconds, std::function<void(PictureRef)> onPicture);

/// The exchanges themselves, which are the same for all of the publisher's games.
class WebService : public Component {
 public:
  /// The folder of the cached pictures, inside the data folder.
  static constexpr std::string_view PROMOTE_SAVE_FOLDER = "promote-res";

  /// How a request has ended. A time-out is a network failure, and a reply that cannot be read is rejected.
  enum class Code { Accepted = 1, NetworkFailure = -1, Rejected = -2 };
  using WSCallback = std::function<void(Code code)>;
  /// The picture is null after a failure.
  using WSDownloadCallback = std::function<void(const PictureRef& picture, const std::string& tag)>;

  using Component::Component;

  /// Reads the device's identity into WebConfig.
  void Initialize();
  /// Of the accepted application information; empty before.
  const std::string& Token() const { return _token; }

  /// An accepted reply goes on to ask for the promotion list.
  void GetAppInfo(WSCallback callback, const std::string& gameName, const std::string& dev);
  /// An accepted reply replaces WebConfig's list.
  void GetPromoteList(WSCallback callback, const std::string& gameName, const std::string& dev);
  Routine DownloadImage(WSDownloadCallback callback, std::string url, std::string tag);

  Event<> onInitializedDone;
  /// The application-information exchange raises one of these two: the second when its reply was rejected.
  Event<> onAppInfoDone, onAppInfoFail;
  Event<> onLoadConfigPromoteListDone;
  /// The picture of the game of that name was downloaded. One from the cache raises nothing.
  Event<const std::string&> onResourcePromoteReady;

 protected:
  void onAppInfo(Code code);

 private:
  Routine RequestAppInfo(WSCallback callback, std::string link);
  Routine RequestPromoteList(WSCallback callback, std::string link);
  void onPromoteList(Code code);
  void onDownloadImageDone(const PictureRef& picture, const std::string& tag);

  std::string _token;
};

/// This game's client. Its first Initialize starts the exchanges, under the names by which the service knows the game.
class VeltoWebService final : public WebService, public PerRun<VeltoWebService> {
 public:
  explicit VeltoWebService(Node& node);

 private:
  void initializedDone();

  bool _isInitialize = false;
};

}  // namespace tolvaret
