// What is said to the publisher's web service, and what it answers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/web_config.h"

namespace tolvaret {

/// A request's link is the service's address, one of the first two, and the third.
namespace WebServiceName {
inline constexpr std::string_view GetAppInfo = "AppInfo?GameName={0}&DevName={1}";
inline constexpr std::string_view GetPromoteList = "PromoteList?GameName={0}&DevName={1}";
inline constexpr std::string_view APIRequireFormat =
    "&Partner={0}&Platform={1}&VersionCode={2}&VersionName={3}&IdentifyID={4}&DevideID={5}&Token={6}&Lang={7}&Sign={8}"
    "&Time={9}";
}  // namespace WebServiceName

/// The link of a request, signed with the token. The service expects the values unescaped.
std::string createRequestLink(std::string_view apiName, std::span<const std::string> vars, const std::string& token);

/// A reply. What it lacks, or holds as another type, keeps its default.
template <class Payload>
struct JSONWrapper {
  int Result = 0, Code = 0;
  std::string Token, GameName, DevName;
  std::optional<Payload> Data;

  /// A text that is no JSON gives an empty reply.
  static JSONWrapper Parse(std::string_view text);

  bool Accepted() const { return Result == 1 && Code == 1 && Data.has_value(); }
};

struct JSONAppInfoData {};
struct JSONPromoteListData {
  std::vector<JSONPromoteItem> Items;
};

using JSONAppInfo = JSONWrapper<JSONAppInfoData>;
using JSONPromoteList = JSONWrapper<JSONPromoteListData>;

namespace WebUtils {
/// Both in upper-case hexadecimal.
std::string MD5String(std::string_view text);
std::string ConvertByteToString(std::span<const std::uint8_t> bytes);
}  // namespace WebUtils

}  // namespace tolvaret
