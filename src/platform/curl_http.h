// Web requests on libcurl, moved along by the frame loop. Addresses come from a server, so little is trusted.
#pragma once

#include <list>

#include "engine/device.h"

namespace tolvaret::platform {

class CurlHttp final : public Http {
 public:
  static constexpr std::size_t kLargestBody = 8 << 20;

  CurlHttp();
  ~CurlHttp() override;

  /// Fetches only http and https, redirects included.
  std::shared_ptr<const HttpReply> Get(const std::string& url, float timeoutSeconds) override;
  void Poll() override;
  /// Blocks until every request under way has ended, at the latest by its time-out.
  void Finish();

 private:
  class Session;
  class Transfer;

  std::unique_ptr<Session> _session;  // made by the first request: many runs make none
  std::list<Transfer> _transfers;
};

}  // namespace tolvaret::platform
