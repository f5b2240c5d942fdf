/*
 * Plays a rewarded video as an overlay that counts down, closes itself and reports whether it ran
 * to its end. One plays at a time: a request while another is open is refused.
 */
#include "platform/local_ads.h"

#include <utility>

#include "engine/scene.h"

namespace tolvaret::platform {
namespace {

constexpr int kVideoSeconds = 5;

/// The layout's own clips are the film; this counts it down.
class Video final : public Overlay {
 public:
  Video(Node& node, std::function<void(bool)> done) : Overlay(node), _done(std::move(done)) {}

  void OnStart() override {
    TweenFill(Find("progress"), 1, kVideoSeconds).With(Ease::Linear);
    Start(_CountDown());
  }

 private:
  Routine _CountDown() {
    // Shows 5 down to 1 for a second each, in step with the progress bar.
    for (int left = kVideoSeconds; left > 0; --left) {
      Find("countdown")->text().Set("Reward in " + std::to_string(left));
      co_await Seconds(1);
    }
    // Must come before Close, since OnClosed passes it on; an earlier closing reports false.
    _completed = true;
    Close();
  }

  void OnClosed() override { _done(_completed); }

  std::function<void(bool)> _done;
  bool _completed = false;
};

}  // namespace

void LocalAds::ShowRewardedVideo(std::function<void(bool completed)> done) {
  if (!IsRewardedVideoReady()) return done(false);
  _video = Engine::Instance().Persistent()->Instantiate("rewarded-video")->Add<Video>(std::move(done));
}

}  // namespace tolvaret::platform
