// The exchange between gold and the three pets' coins. The human keeps all four in one wallet, so a trade for pet coins
// costs the difference between the two amounts, and a trade back changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game_type.h"
#include "core/popup.h"

namespace tolvaret {

class VeltoShop final : public Popup {
 public:
  explicit VeltoShop(Node& node);

  /// Carries out that row, if the human can pay for it. Its button is enabled only then.
  void TradeButton(int index);

 private:
  void OnOpen() override;
  void _CheckActive();
  static void _SubMoney(std::uint64_t money, VeltoGameType currency);
  static void _AddMoney(std::uint64_t money, VeltoGameType currency);
  static bool _IsEnough(std::uint64_t money);

  NodeRef _ScrollRect, _balance;
  std::vector<NodeRef> _ListTrade;
};

}  // namespace tolvaret
