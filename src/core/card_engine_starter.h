// Starts the card engine when the application-information exchange ends, however it ends: no reply of the web service
// may keep the player from playing.
#pragma once

#include "cards/controller.h"
#include "core/web_service.h"

namespace tolvaret {

class VeltoWebservices : public Tracked {
 public:
  explicit VeltoWebservices(WebService& client) {
    client.onAppInfoDone.Subscribe(*this, _DowhenWebServiceDone);
    client.onAppInfoFail.Subscribe(*this, _DowhenWebServiceDone);
  }

 private:
  static void _DowhenWebServiceDone() { VeltoController::Instance().Initialize(); }
};

}  // namespace tolvaret
