/*
 * Holds one reminder, in memory and in a file, so that it outlasts a restart. A routine checks
 * every second whether it is due, shows it and then clears both copies.
 */
#include "platform/local_notifications.h"

#include <nlohmann/json.hpp>

#include "platform/json_file.h"

namespace tolvaret::platform {

LocalNotifications::LocalNotifications(Node& node, const Device& device) : Component(node), _device(device) {
  nlohmann::json kept = ReadJsonFile(device.files, _File());
  // Indexing adds a null for a missing key, so an incomplete file fails these checks instead of
  // throwing; kept cannot be const for that reason.
  const bool whole = kept["due"].is_number_integer() && kept["title"].is_string() && kept["text"].is_string();
  if (whole && kept["due"] > device.clock.UnixSeconds()) {
    _pending = Reminder{kept["due"], kept["title"], kept["text"]};
  } else {
    CancelAll();
  }
}

void LocalNotifications::CancelAll() {
  _pending.reset();
  _device.files.Remove(_File());
}

void LocalNotifications::Schedule(const Notification& notification) {
  // The due time is absolute: a delay of 60 at second 1000 is due at 1060, whenever the game next
  // starts.
  _pending = Reminder{_device.clock.UnixSeconds() + notification.delaySeconds, notification.title, notification.text};
  WriteJsonFile(_device.files, _File(), {{"due", _pending->due}, {"title", _pending->title}, {"text", _pending->text}});
}

void LocalNotifications::DeliverIfDue() {
  if (!_pending || _pending->due > _device.clock.UnixSeconds()) return;
  _device.system.Notify(_pending->title, _pending->text);
  // Without this the same reminder would come again a second later.
  CancelAll();
}

Routine LocalNotifications::_Watch() {
  for (;;) {
    co_await Seconds(1);
    DeliverIfDue();
  }
}

}  // namespace tolvaret::platform
