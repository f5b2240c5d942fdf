/*
 * Fills the profile card from the stored data, and shows the gold less whatever the wheel is
 * holding back.
 */
#include "menus/player_info.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/gold_count.h"
#include "core/gold_format.h"

namespace tolvaret {
namespace {

constexpr CountSteps kCountSteps{.fewest = 10, .most = 15};

}  // namespace

VeltoPlayerInfo::VeltoPlayerInfo(Node& node)
    : Component(node),
      _avatar(Find("profile-card/avatar")),
      _name(Find("profile-card/name")),
      _gold(Find("profile-card/gold")) {}

void VeltoPlayerInfo::UpdateInfo() {
  UpdateAvatar(Data().GetAvatarUser(Player));
  _UpdateText(_name, Data().GetUserName(Player));
  const std::uint64_t gold = Data().GetGoldUser(Player);
  // The min keeps the unsigned subtraction from wrapping: with 50 stored, 20 held back shows 30,
  // and 80 held back shows 0.
  _UpdateText(_gold, VeltoGoldFormat::MoneyFormat(gold - std::min(gold, _heldBack)));
}

void VeltoPlayerInfo::UpdateAvatar(int index) { _UpdateImage(_avatar, AvatarPicture(index)); }

Routine VeltoPlayerInfo::IncreaseGold(std::uint64_t oldGold, std::uint64_t goldIncrease) {
  return CountGoldUp(_gold, oldGold, goldIncrease, kCountSteps);
}

}  // namespace tolvaret
