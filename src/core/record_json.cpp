/*
 * Turns records into JSON text and back through one field list per record type, which the writer
 * and the reader both walk. Reading goes down recursively and keeps what fits, while the names of
 * damaged outer fields travel up to LoadRecord, which reports them and stores the repaired text.
 * Statistics have a quicker way: they are read or extended at the front of the stored text without
 * parsing all of it. That works only while the text begins exactly as ToJson writes it; otherwise
 * StatisticsSince gives up and PrependStatistic falls back to a full parse.
 */
#include "core/record_json.h"

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/counts.h"
#include "core/int_range.h"
#include "core/io_manager.h"

namespace tolvaret {
namespace {

using Json = nlohmann::ordered_json;

/// Far more than a match's one win or loss, and little enough for any list's sum to fit an int.
constexpr IntRange kResultRange{0, 1000};

/// The one description of every record, for both directions: calls `field(name, member, range)` in the stored order.
/// A field without a range has that of the field it lies in.
template <class Record, class Visitor>
void VisitFields(Record& record, Visitor field) {
  using Plain = std::remove_const_t<Record>;
  if constexpr (std::same_as<Plain, InfoPlayer>) {
    field("IndexAvatar", record.IndexAvatar, IndexRange(kAvatarCount));
    field("Name", record.Name);
    field("Gold", record.Gold);
  } else if constexpr (std::same_as<Plain, GameSave>) {
    field("CardInHand", record.CardInHand);
    field("Bet", record.Bet);
  } else if constexpr (std::same_as<Plain, CardWithDrawnSave>) {
    field("CardWithDrawn", record.CardWithDrawn);
  } else if constexpr (std::same_as<Plain, TuveshLauncher>) {
    field("PositionHaveCard", record.PositionHaveCard);
    field("IndexCard", record.IndexCard);
  } else if constexpr (std::same_as<Plain, PetClothUnlocked>) {
    field("Index", record.Index, IndexRange(kClothCount));
  } else if constexpr (std::same_as<Plain, Statistic>) {
    field("Win", record.Win, kResultRange);
    field("Lose", record.Lose, kResultRange);
    field("TicksTime", record.TicksTime, kTicksRange);
  } else if constexpr (std::same_as<Plain, ListStatistic>) {
    field("Statistics", record.Statistics);
  } else if constexpr (std::same_as<Plain, ListInt>) {
    field("lIndex", record.lIndex);
  } else if constexpr (std::same_as<Plain, History>) {
    field("Ranking", record.Ranking, IntRange{History::kNobody, kSeatCount - 1});
    field("IndexAvatar", record.IndexAvatar, IndexRange(kAvatarCount));
    field("Name", record.Name);
    field("Rule", record.Rule, IndexRange(kModeCount));
    // Rule must be visited before this line: when reading, the count then comes from the rule just
    // read, or from the default rule if that one was damaged.
    const int cardCount = WithFamily(record.Rule, []<class F>(F) { return kCardCount<F>; });
    field("ListIndexCard", record.ListIndexCard, IndexRange(cardCount));
    // A sixth of the counter's limit for each, so that the sum over the six seats stays within it.
    field("TotalCurrency", record.TotalCurrency, IntRange{0, kCounterRange.high / kSeatCount});
  } else {
    static_assert(std::same_as<Plain, ListHistory>);
    field("listHistory", record.listHistory);
  }
}

template <class T>
concept Scalar = std::integral<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class T>
concept List = !Scalar<T> && requires(T list) {
  list.begin();
};

template <class T>
Json Write(const T& value) {
  if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    Json object = Json::object();
    // The ranges matter only for reading. The ordered Json keeps the fields in the order in which
    // they are visited.
    VisitFields(value, [&](const char* name, const auto& field, IntRange = {}) { object[name] = Write(field); });
    return object;
  }
}

template <Scalar T>
bool Fits(const Json& json, IntRange range) {
  if constexpr (std::same_as<T, std::string>) {
    return json.is_string();
  } else if constexpr (std::same_as<T, std::uint64_t>) {
    // The parser marks a non-negative integer as unsigned, so 200 fits, while -1 and 1.5 do not.
    // The range is not applied here.
    return json.is_number_unsigned();
  } else {
    using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
    if (!json.is_number_integer()) return false;
    // A number beyond the type is refused before get could wrap it: for an int, 3000000000 fails
    // here.
    const bool inType = json.is_number_unsigned() ? std::in_range<Number>(json.get<std::uint64_t>())
                                                  : std::in_range<Number>(json.get<std::int64_t>());
    return inType && range.Contains(json.get<std::int64_t>());
  }
}

// Declared ahead, as it and the readers of fields and lists below call each other for nested
// values.
template <class T>
bool Read(const Json& json, T& value, IntRange range);

/// The names of the fields that could not be read whole.
template <class Record>
std::vector<std::string_view> ReadFields(const Json& json, Record& record, IntRange outer) {
  std::vector<std::string_view> damaged;
  VisitFields(record, [&](const char* name, auto& field, std::optional<IntRange> range = {}) {
    const auto member = json.find(name);
    // A missing field counts as damaged and keeps its default. A field without a range inherits
    // one: History gives ListIndexCard the card range, which reaches the numbers in lIndex through
    // `outer`.
    if (member == json.end() || !Read(*member, field, range.value_or(outer))) damaged.emplace_back(name);
  });
  return damaged;
}

/// A list that can grow loses the elements that are no use at all; a record among them keeps its good fields.
template <class T>
bool ReadList(const Json& json, std::vector<T>& list, IntRange range) {
  bool whole = true;
  for (const Json& member : json) {
    T element{};
    const bool good = Read(member, element, range);
    // Of the numbers [5,"x",7], 5 and 7 are kept, and the result is false.
    if (good || (!Scalar<T> && member.is_object())) list.push_back(std::move(element));
    whole &= good;
  }
  return whole;
}

template <class T, std::size_t kSize>
bool ReadList(const Json& json, std::array<T, kSize>& list, IntRange range) {
  // Positions have a meaning here, so a wrong length is refused, and a bad element keeps its
  // default in place instead of being dropped.
  if (json.size() != kSize) return false;
  bool whole = true;
  for (std::size_t i = 0; i < kSize; ++i) whole &= Read(json[i], list[i], range);
  return whole;
}

/// Whether all of it could be read. What could not is left as it was.
template <class T>
bool Read(const Json& json, T& value, IntRange range) {
  if constexpr (Scalar<T>) {
    if (!Fits<T>(json, range)) return false;
    json.get_to(value);
    return true;
  } else if constexpr (List<T>) {
    return json.is_array() && ReadList(json, value, range);
  } else {
    return ReadFields(json, value, range).empty();
  }
}

constexpr std::string_view kStatisticsOpening = R"({"Statistics":[)", kStatisticsClosing = "]}";

/// New statistics are spliced into the stored text unread, so they must survive damage further down the list: this
/// picks every whole record out of a text that is no JSON.
ListStatistic SalvageStatistics(std::string_view text) {
  ListStatistic list;
  // Each '}' is paired with the nearest '{' before it, which is enough because a Statistic holds
  // no braces inside. A record cut off before its '}' is lost.
  for (std::size_t end = text.find('}'); end != text.npos; end = text.find('}')) {
    if (const std::size_t begin = text.rfind('{', end); begin != text.npos) {
      const auto [statistic, damage] = FromJson<Statistic>(text.substr(begin, end + 1 - begin));
      if (damage.empty()) list.Statistics.push_back(statistic);
    }
    text.remove_prefix(end + 1);
  }
  return list;
}

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
  // Invalid UTF-8 is replaced; the default handler would throw.
  return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Parsed<Record> FromJson(std::string_view text) {
  // With exceptions off, bad text gives a discarded value in which no field is found, so every
  // field is named as damaged.
  const Json json = Json::parse(text, nullptr, false);
  Parsed<Record> parsed;
  parsed.damagedFields = ReadFields(json, parsed.record, {});
  if constexpr (std::same_as<Record, ListStatistic>) {
    // The field stays listed as damaged, so LoadRecord still reports it and stores the salvaged
    // list.
    if (json.is_discarded()) parsed.record = SalvageStatistics(text);
  }
  return parsed;
}

template <class Record>
Parsed<Record> LoadRecord(std::string_view key) {
  IOManager& store = IOManager::Instance();
  Parsed<Record> parsed = FromJson<Record>(store.GetString(key, ""));
  if (!parsed.damagedFields.empty()) {
    std::string problem = "cannot use";
    for (const std::string_view field : parsed.damagedFields) problem.append(" ").append(field);
    ReportDamage(key, problem);
    store.Set(key, ToJson(parsed.record), true);
  }
  return parsed;
}

std::optional<ListStatistic> StatisticsSince(std::string_view listText, std::int64_t earliest) {
  if (!listText.starts_with(kStatisticsOpening)) return std::nullopt;
  ListStatistic list;
  for (std::string_view rest = listText.substr(kStatisticsOpening.size()); rest != kStatisticsClosing;) {
    // Without a brace, npos + 1 wraps to 0, and the empty record then fails to parse, which ends
    // the loop.
    const std::string_view record = rest.substr(0, rest.find('}') + 1);  // empty when there is no brace
    const auto [statistic, damage] = FromJson<Statistic>(record);
    if (!damage.empty()) return std::nullopt;
    // The list is newest first, so nothing after this record can count, and damage behind it goes
    // unnoticed.
    if (statistic.TicksTime < earliest) break;
    list.Statistics.push_back(statistic);
    rest.remove_prefix(record.size());
    if (rest.starts_with(',')) rest.remove_prefix(1);
  }
  return list;
}

std::string PrependStatistic(std::string_view listText, const Statistic& statistic) {
  if (!listText.starts_with(kStatisticsOpening)) {
    // Not as this game writes it.
    ListStatistic list = FromJson<ListStatistic>(listText).record;
    list.Statistics.insert(list.Statistics.begin(), statistic);
    return ToJson(list);
  }
  // For an empty list the rest is "]}" and no comma is added; otherwise one separates the new
  // record from the former first.
  const std::string_view rest = listText.substr(kStatisticsOpening.size());
  return std::string(kStatisticsOpening)
      .append(ToJson(statistic))
      .append(rest.starts_with(']') ? "" : ",")
      .append(rest);
}

// The templates are defined only here, so a record type used from elsewhere needs its own line
// below, or it fails to link.
#define TOLVARET_STORED_RECORD(Record)                \
  template std::string ToJson(const Record&);         \
  template Parsed<Record> FromJson(std::string_view); \
  template Parsed<Record> LoadRecord(std::string_view)

TOLVARET_STORED_RECORD(InfoPlayer);
TOLVARET_STORED_RECORD(GameSave);
TOLVARET_STORED_RECORD(CardWithDrawnSave);
TOLVARET_STORED_RECORD(TuveshLauncher);
TOLVARET_STORED_RECORD(PetClothUnlocked);
TOLVARET_STORED_RECORD(ListStatistic);
TOLVARET_STORED_RECORD(ListHistory);

}  // namespace tolvaret
