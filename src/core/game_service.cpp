/*
 * Sends the human's balance to the leaderboard and opens its view, signing in first when needed.
 */
#include "core/game_service.h"

#include <utility>

#include "core/data_manager.h"

namespace tolvaret {
namespace {

constexpr std::string_view kLeaderboard = "Gold";

}  // namespace

// A balance of 5,000,000,000 is submitted as 705,032,704.
void VeltoGameService::SubmitGold(std::uint64_t gold) {
  // A score has 32 bits, so a larger balance wraps.
  if (_services.IsSignedIn()) _services.SubmitScore(kLeaderboard, static_cast<std::int32_t>(gold));
}

void VeltoGameService::OpenLeaderboard(std::function<void()> onSignInFailed) {
  if (_services.IsSignedIn()) return _SubmitAndShow();
  // The answer may come later, so this object must still exist then, and the failure callback must
  // not be empty.
  _services.SignIn([this, failed = std::move(onSignInFailed)](bool success) { success ? _SubmitAndShow() : failed(); });
}

void VeltoGameService::_SubmitAndShow() {
  SubmitGold(Data().GetGoldUser(Player));
  _services.ShowLeaderboard(kLeaderboard);
}

}  // namespace tolvaret
