#include "core/web_protocol.h"

#include <md5.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "build_settings.h"

namespace tolvaret {
namespace {

using Json = nlohmann::json;

/// Null when `object` is none or lacks it.
const Json& Member(const Json& object, const char* name) {
  static const Json kNull;
  const auto member = object.find(name);
  return member == object.end() ? kNull : *member;
}

std::string TextOf(const Json& object, const char* name) {
  const Json& member = Member(object, name);
  return member.is_string() ? member.get<std::string>() : std::string();
}

}  // namespace

std::string CreateRequestLink(const WebConfig& config, std::string_view apiName, const WebIdentity& identity,
                              float secondsSinceStart) {
  const std::string platform = std::to_string(WebConfig::kPlatform);
  const std::string version = std::to_string(WebConfig::kVersionGame);
  const std::string sign =
      MD5String(identity.GameName + identity.DevName + platform + version + config.DevideID() + identity.Token);
  const std::pair<std::string_view, std::string> parameters[]{
      {"?GameName=", identity.GameName},
      {"&DevName=", identity.DevName},
      {"&Partner=", std::string(settings::kServicePartner)},
      {"&Platform=", platform},
      {"&VersionCode=", std::to_string(WebConfig::kVersionCode)},
      {"&VersionName=", version},
      {"&IdentifyID=", config.BuildID()},
      {"&DevideID=", config.DevideID()},
      {"&Token=", identity.Token},
      {"&Lang=", std::string(WebConfig::kLanguage)},
      {"&Sign=", sign},
      {"&Time=", std::to_string(secondsSinceStart)},
  };
  std::string link = config.Address() + std::string(apiName);
  for (const auto& [name, value] : parameters) link.append(name).append(value);
  return link;
}

std::optional<JSONWrapper> AcceptReply(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  const Json& data = Member(json, "Data");
  if (Member(json, "Result") != 1 || Member(json, "Code") != 1 || !data.is_object()) return std::nullopt;

  JSONWrapper reply{{TextOf(json, "GameName"), TextOf(json, "DevName"), TextOf(json, "Token")}};
  for (const Json& item : Member(data, "Items")) {
    if (!item.is_object()) continue;
    reply.Items.push_back({TextOf(item, "GameName"), TextOf(item, "LinkImage"), TextOf(item, "LinkAndroid"),
                           TextOf(item, "Description")});
  }
  return reply;
}

std::string MD5String(std::string_view text) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> buffer{};
  std::string digest = MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), buffer.data());
  std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::toupper(digit); });
  return digest;
}

}  // namespace tolvaret
