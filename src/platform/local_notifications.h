// Reminders without a system service: the pending one is a file in the data folder, and the desktop shows it if it
// falls due while the game runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/device.h"
#include "engine/services.h"

namespace tolvaret::platform {

class LocalNotifications final : public Component, public Notifications {
 public:
  /// A reminder that fell due before this run is dropped: the player is back already.
  LocalNotifications(Node& node, const Device& device);

  void OnStart() override { Start(_Watch()); }
  void CancelAll() override;
  /// There is room for one; it replaces whichever is pending.
  void Schedule(const Notification& notification) override;
  /// It sees to this itself while frames run.
  void DeliverIfDue();

 private:
  struct Reminder {
    std::int64_t due;  // in Unix seconds
    std::string title, text;
  };

  std::filesystem::path _File() const { return _device.files.DataFolder() / "reminder.json"; }
  Routine _Watch();

  Device _device;
  std::optional<Reminder> _pending;
};

}  // namespace tolvaret::platform
