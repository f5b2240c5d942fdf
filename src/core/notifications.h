// Keeps exactly one reminder pending, which falls due after a day without the game.
#pragma once

#include "engine/per_run.h"
#include "engine/services.h"

namespace tolvaret {

class VeltoNotifications : public PerRun<VeltoNotifications> {
 public:
  explicit VeltoNotifications(Notifications& service) : _service(service) {}

  /// Replaces the pending reminder. Called whenever the menu opens.
  void Reschedule();

 private:
  Notifications& _service;
};

}  // namespace tolvaret
