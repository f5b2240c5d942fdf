/*
 * Shortens an amount by picking its largest unit and adding the next smaller one where there is
 * room. The branches run from the largest amount down, so each may rely on the earlier limits.
 */
#include "core/gold_format.h"

namespace tolvaret::VeltoGoldFormat {
namespace {

struct Unit {
  std::uint64_t value;
  const char* letter;
};

constexpr std::uint64_t kStep = 1000;
constexpr Unit kThousand{kStep, "K"};
constexpr Unit kMillion{kStep * kThousand.value, "M"};
constexpr Unit kBillion{kStep * kMillion.value, "B"};
/// From three digits on there is no room for the next smaller unit.
constexpr std::uint64_t kStandsAlone = 100;

// 1,050,000 has 1 whole million and a rest of 50 thousands, giving "1M50K"; 150,700,000 gives just
// "150M".
std::string InUnits(std::uint64_t money, Unit large, Unit small) {
  const std::uint64_t whole = money / large.value;
  const std::uint64_t rest = money % large.value / small.value;
  std::string text = std::to_string(whole) + large.letter;
  if (whole < kStandsAlone && rest > 0) text += std::to_string(rest) + small.letter;
  return text;
}

}  // namespace

std::string MoneyFormat(std::uint64_t money) {
  // From 10^12 on the text stays the same.
  if (money >= kStep * kBillion.value) return "999.99B";
  if (money >= kBillion.value) return InUnits(money, kBillion, kMillion);
  if (money >= kMillion.value) return InUnits(money, kMillion, kThousand);
  if (money >= kStandsAlone * kThousand.value) return std::to_string(money / kThousand.value) + kThousand.letter;
  std::string digits = std::to_string(money);
  // Below 100,000 every digit is shown, with the dot marking thousands: 12345 becomes "12.345".
  if (money >= kThousand.value) digits.insert(digits.size() - 3, ".");
  return digits;
}

}  // namespace tolvaret::VeltoGoldFormat
