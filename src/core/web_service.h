// The client of the publisher's web service. Once in a run it asks for the application information and then, with the
// token of that reply, for the promotion list and its pictures. Nothing is retried, and the player sees no failure.
#pragma once

#include <functional>
#include <string>

#include "core/web_protocol.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/picture.h"

namespace tolvaret {

/// Calls `onPicture` only if a whole, readable picture arrives. A time-out of 0 is none.
Routine DownloadPicture(std::string url, float timeoutSeconds, std::function<void(PictureRef)> onPicture);

class VeltoWebService final : public Component, public PerRun<VeltoWebService> {
 public:
  using Component::Component;

  /// Reads the device's identity into WebConfig and, the first time, starts the exchange.
  void Initialize();
  /// Of the accepted application information; empty before.
  const std::string& Token() const { return _token; }

  /// The application-information exchange has ended, in whatever way.
  Event<> onAppInfoDone;
  /// It has ended with a reply that was rejected or unreadable. onAppInfoDone follows.
  Event<> onAppInfoFail;
  Event<> onLoadConfigPromoteListDone;
  /// The picture of the game of that name was downloaded. One from the cache raises nothing.
  Event<const std::string&> onResourcePromoteReady;

 private:
  Routine _RequestAppInfo();
  Routine _RequestPromoteList(WebIdentity identity);
  void _FetchPictures();
  void _OnDownloadImageDone(const std::string& gameName, const PictureRef& picture);

  std::string _token;
  bool _isInitialize = false;
};

}  // namespace tolvaret
