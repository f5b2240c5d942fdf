/*
 * Keeps the service address in a form to which a path can be added directly, and looks up promoted
 * games by name.
 */
#include "core/web_config.h"

#include <algorithm>
#include <utility>

namespace tolvaret {

WebConfig::WebConfig(std::string address) : _wsAPI(std::move(address)) {
  if (!_wsAPI.empty() && !_wsAPI.ends_with('/')) _wsAPI += '/';
}

void WebConfig::InitPhoneInfos(const DeviceInfo& device) {
  _buildID = device.applicationId;
  _devideID = device.deviceId;
}

JSONPromoteItem* WebConfig::FindPromoteItem(std::string_view gameName) {
  // The pointer leads into the vector, so it may dangle once PromoteDic grows or is replaced.
  const auto item = std::ranges::find(PromoteDic, gameName, &JSONPromoteItem::GameName);
  return item == PromoteDic.end() ? nullptr : &*item;
}

}  // namespace tolvaret
