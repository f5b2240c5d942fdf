/*
 * Builds signed request links for the web service and reads its replies. A link is the address,
 * the call's format with its values filled in, and a common tail that carries the sign, an MD5
 * digest in hex. WebConfig supplies the address and the identifiers, so InitPhoneInfos has to come
 * first, or the identifiers go out empty. In a reply, what is missing or of the wrong type becomes
 * 0, an empty text or no data.
 */
#include "core/web_protocol.h"

#include <md5.h>

#include <array>
#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "engine/engine.h"

namespace tolvaret {
namespace {

using Json = nlohmann::json;

/// Puts the values in the places of "{0}" to "{9}". A value is not searched for further places.
std::string createAPIName(std::string_view format, std::span<const std::string> vars) {
  // The format must have one digit, below the number of values, and a '}' after each '{'. With the
  // values x and y, "a{1}b" becomes "ayb".
  constexpr std::size_t kPlaceLength = 3;
  std::string text;
  for (std::size_t place = format.find('{'); place != format.npos; place = format.find('{')) {
    text.append(format.substr(0, place)).append(vars[format[place + 1] - '0']);
    format.remove_prefix(place + kPlaceLength);
  }
  return text.append(format);
}

/// The text whose digest signs a request.
std::string createSign(std::span<const std::string> vars, const std::string& token) {
  std::string text;
  for (const std::string& value : vars) text += value;
  // All parts are joined without separators: the values ab and c, the device D and the token T
  // give "abc01DT", with platform 0 and game version 1.
  return text + std::to_string(WebConfig::kPlatform) + std::to_string(WebConfig::kVersionGame) +
         WebConfig::Instance().DevideID() + token;
}

std::string createAPIRequire(const std::string& sign, const std::string& token) {
  const WebConfig& config = WebConfig::Instance();
  // The order is that of the places: the first value fills {0} and the last {9}, the highest that
  // a single digit can name.
  const std::string values[]{std::string(settings::kServicePartner),
                             std::to_string(WebConfig::kPlatform),
                             std::to_string(WebConfig::kVersionCode),
                             std::to_string(WebConfig::kVersionGame),
                             config.BuildID(),
                             config.DevideID(),
                             token,
                             std::string(WebConfig::kLanguage),
                             sign,
                             std::to_string(Engine::Instance().RealTime())};
  return createAPIName(WebServiceName::APIRequireFormat, values);
}

/// Null when `object` is none or lacks it.
const Json& Member(const Json& object, const char* name) {
  // Static, so that the reference stays valid after the return.
  static const Json kNull;
  const auto member = object.find(name);
  return member == object.end() ? kNull : *member;
}

std::string TextOf(const Json& object, const char* name) {
  const Json& member = Member(object, name);
  return member.is_string() ? member.get<std::string>() : std::string();
}

int NumberOf(const Json& object, const char* name) {
  const Json& member = Member(object, name);
  // For a number too large for an int, get cuts it down and the comparison notices: 4294967297
  // would become 1, so the result is 0.
  const bool fits = member.is_number_integer() && member == member.get<int>();
  return fits ? member.get<int>() : 0;
}

void ReadData(const Json& /*data*/, JSONAppInfoData& /*info*/) {}

void ReadData(const Json& data, JSONPromoteListData& list) {
  // When "Items" is missing, this loops over null, which has no elements.
  for (const Json& item : Member(data, "Items")) {
    if (!item.is_object()) continue;
    list.Items.push_back({TextOf(item, "GameName"), TextOf(item, "LinkImage"), TextOf(item, "LinkAndroid"),
                          TextOf(item, "Description")});
  }
}

}  // namespace

std::string createRequestLink(std::string_view apiName, std::span<const std::string> vars, const std::string& token) {
  const std::string sign = WebUtils::MD5String(createSign(vars, token));
  return WebConfig::Instance().Address() + createAPIName(apiName, vars) + createAPIRequire(sign, token);
}

template <class Payload>
JSONWrapper<Payload> JSONWrapper<Payload>::Parse(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  JSONWrapper reply{NumberOf(json, "Result"), NumberOf(json, "Code"), TextOf(json, "Token"), TextOf(json, "GameName"),
                    TextOf(json, "DevName")};
  // Data stays empty unless the reply has an object there. The type of the payload picks the
  // ReadData that fills it.
  if (const Json& data = Member(json, "Data"); data.is_object()) ReadData(data, reply.Data.emplace());
  return reply;
}

template struct JSONWrapper<JSONAppInfoData>;
template struct JSONWrapper<JSONPromoteListData>;

std::string WebUtils::MD5String(std::string_view text) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5Final(digest.data(), &context);
  return ConvertByteToString(digest);
}

std::string WebUtils::ConvertByteToString(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  // The high half comes first and zeros are kept, so the byte 10 gives "0A", and the 16 bytes of a
  // digest give 32 characters.
  for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

}  // namespace tolvaret
