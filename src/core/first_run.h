// The steps of the first-run pass that other readers of the store need too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tolvaret {

class IOManager;

/// Older versions stored modes and colours by name. This deletes `oldKey` and, unless `newKey` exists, stores the
/// name's index there: 0 for an unknown name, `absent` when there was no old key. Returns that index. Does not save.
int MigrateName(IOManager& store, std::string_view oldKey, std::string_view newKey,
                std::span<const std::string_view> names, int absent = 0);

/// The bet and the times are stored as decimal text. Empty for anything else.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

}  // namespace tolvaret
