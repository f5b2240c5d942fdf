// The short text of an amount of gold.
#pragma once

#include <cstdint>
#include <string>

namespace tolvaret::VeltoGoldFormat {

/// "999", "12.345", "123K", "1M50K" and so on up to "999.99B". Digits are cut, never rounded.
std::string MoneyFormat(std::uint64_t money);

}  // namespace tolvaret::VeltoGoldFormat
