// What is said to the publisher's web service, and what it answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/web_config.h"

namespace tolvaret {

namespace WebServiceName {
inline constexpr std::string_view GetAppInfo = "AppInfo";
inline constexpr std::string_view GetPromoteList = "PromoteList";
}  // namespace WebServiceName

/// The names under which the service knows the game, and the token that it has handed out.
struct WebIdentity {
  std::string GameName, DevName, Token;
};

/// An accepted reply.
struct JSONWrapper {
  WebIdentity identity;
  std::vector<JSONPromoteItem> Items;  // only a promotion list has any
};

/// The signed address of a request. The service expects the values unescaped.
std::string CreateRequestLink(const WebConfig& config, std::string_view apiName, const WebIdentity& identity,
                              float secondsSinceStart);

/// Empty unless the text is a reply with `Result` 1, `Code` 1 and `Data`.
std::optional<JSONWrapper> AcceptReply(std::string_view text);

/// In upper-case hexadecimal.
std::string MD5String(std::string_view text);

}  // namespace tolvaret
