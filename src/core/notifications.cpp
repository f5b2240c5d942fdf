#include "core/notifications.h"

#include "core/config.h"
#include "engine/random.h"

namespace tolvaret {
namespace {

/// 23.5 hours: a little before the time of day at which the player came last.
constexpr std::int64_t kDelaySeconds = 23 * 3600 + 1800;

}  // namespace

void VeltoNotifications::Reschedule() {
  using namespace VeltoConfig::KEY_NOTIFICATION;
  const std::string_view text = Rng().Pick(KEY_VELTO_STR_NOTIFICATION);
  _service.CancelAll();
  _service.Schedule({.delaySeconds = kDelaySeconds,
                     .title = std::string(KEY_VELTO_STR_NAME),
                     .text = std::string(text),
                     .color = kWhite,
                     .largeIcon = "app_icon",
                     .smallIcon = "bell"});
}

}  // namespace tolvaret
