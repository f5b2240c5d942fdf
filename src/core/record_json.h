// Stored records to JSON text and back. Reading never fails: what cannot be used is reported and takes its default.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace tolvaret {

/// Compact, with the fields in the order of their declaration.
template <class Record>
std::string ToJson(const Record& record);

template <class Record>
struct Parsed {
  Record record;
  std::vector<std::string_view> damagedFields;

  bool Damaged(std::string_view field) const { return std::ranges::count(damagedFields, field) > 0; }
};

template <class Record>
Parsed<Record> FromJson(std::string_view text);

/// Reads the record under a key. A damaged one is reported and stored again as it was read.
template <class Record>
Parsed<Record> LoadRecord(std::string_view key);

/// Reads the text of a ListStatistic only up to its first record from before `earliest`. Empty when that much of it is
/// not as this game writes it.
std::optional<ListStatistic> StatisticsSince(std::string_view listText, std::int64_t earliest);
/// The text of a ListStatistic with one more record at its front.
std::string PrependStatistic(std::string_view listText, const Statistic& statistic);

}  // namespace tolvaret
