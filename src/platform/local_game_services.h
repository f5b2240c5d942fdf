// Game services without an account: the scores stay in the data folder, and a view of the game's own shows them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/services.h"
#include "platform/overlay.h"

namespace tolvaret::platform {

class LocalGameServices final : public GameServices {
 public:
  struct Score {
    std::int32_t value = 0;
    std::int64_t ticks = 0;  // when it was first reached, in local time
  };
  struct Board {
    std::int32_t latest = 0;
    std::vector<Score> best;  // highest first, each value once
  };

  /// Whoever has signed in once stays signed in.
  LocalGameServices(Files& files, const Clock& clock);

  bool IsSignedIn() const override { return _signedIn; }
  /// Fails when the scores could not be kept.
  void SignIn(std::function<void(bool success)> done) override;
  void SubmitScore(std::string_view leaderboard, std::int32_t score) override;
  void ShowLeaderboard(std::string_view leaderboard) override;

 private:
  std::filesystem::path _File() const { return _files.DataFolder() / "leaderboard.json"; }
  bool _Save();

  Files& _files;
  const Clock& _clock;
  bool _signedIn;
  std::map<std::string, Board> _boards;
  Handle<Overlay> _view;
};

}  // namespace tolvaret::platform
