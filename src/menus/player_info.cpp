#include "menus/player_info.h"

#include <algorithm>
#include <limits>

#include "core/data_manager.h"
#include "core/gold_format.h"

namespace tolvaret {
namespace {

// A count-up takes between these many steps.
constexpr int kFewestSteps = 10;
constexpr int kMostSteps = 15;
constexpr double kStepSeconds = 0.01;

}  // namespace

VeltoPlayerInfo::VeltoPlayerInfo(Node& node)
    : Component(node),
      _avatar(Find("profile-card/avatar")),
      _name(Find("profile-card/name")),
      _gold(Find("profile-card/gold")) {}

void VeltoPlayerInfo::UpdateInfo() {
  _avatar->image().SetPicture(AvatarPicture(Data().GetAvatarUser(Player)));
  _name->text().Set(Data().GetUserName(Player));
  _ShowGold(Data().GetGoldUser(Player));
}

Routine VeltoPlayerInfo::IncreaseGold(std::uint64_t oldGold, std::uint64_t goldIncrease) {
  const int increase = static_cast<int>(std::min<std::uint64_t>(goldIncrease, std::numeric_limits<int>::max()));
  const int smallestStep = increase / kMostSteps;
  const int largestStep = increase / kFewestSteps;

  // An increase too small to be cut into steps shows at once.
  for (int left = increase; largestStep > 0;) {
    const int step = Rng().Int(smallestStep, largestStep);
    if (step > left) break;
    left -= step;
    _ShowGold(oldGold + static_cast<std::uint64_t>(increase - left));
    co_await Seconds(kStepSeconds);
    if (left < step) break;
  }
  _ShowGold(Data().GetGoldUser(Player));
}

void VeltoPlayerInfo::_ShowGold(std::uint64_t gold) { _gold->text().Set(VeltoGoldFormat::MoneyFormat(gold)); }

}  // namespace tolvaret
