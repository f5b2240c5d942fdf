// What the web client says of the game and the device, and the promotion list that it has been given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/per_run.h"

namespace tolvaret {

/// One of the publisher's other games.
struct JSONPromoteItem {
  std::string GameName, LinkImage, LinkAndroid, Description;
  PictureRef ImageData;  // null until it has come from the cache or the network
};

class WebConfig : public PerRun<WebConfig> {
 public:
  static constexpr int kVersionGame = 1;
  static constexpr int kVersionCode = 1;
  static constexpr int kPlatform = 0;
  static constexpr std::string_view kLanguage = "vi";

  /// `address` is that of the service, or empty for none.
  explicit WebConfig(std::string address);

  void InitPhoneInfos(const DeviceInfo& device);
  /// Empty, or ending in "/".
  const std::string& Address() const { return _wsAPI; }
  /// The identifiers of the application and of the device. Both are empty until InitPhoneInfos.
  const std::string& BuildID() const { return _buildID; }
  const std::string& DevideID() const { return _devideID; }

  /// Null when the list has no such game.
  JSONPromoteItem* FindPromoteItem(std::string_view gameName);

  /// In the order of the reply, each game once.
  std::vector<JSONPromoteItem> PromoteDic;

 private:
  std::string _wsAPI, _buildID, _devideID;
};

}  // namespace tolvaret
