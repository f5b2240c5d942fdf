// The outside services that a game can be given. Every callback comes on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace tolvaret {

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void Initialize() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  /// `done` learns whether the video was watched to its end.
  virtual void ShowRewardedVideo(std::function<void(bool completed)> done) = 0;
  /// A plain banner at the bottom of the screen. A provider that has none ignores this.
  virtual void SetBannerShown(bool /*shown*/) {}
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void SubmitScore(std::string_view leaderboard, std::int32_t score) = 0;
  virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool IsInitialized() const = 0;
  /// `done` comes whether or not it worked. `onHide`, if any, tells when a screen of the service covers the game.
  virtual void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogEvent(std::string_view name, float valueToSum) = 0;
};

struct Notification {
  std::int64_t delaySeconds = 0;
  std::string title, text;
  Color color;
  std::string largeIcon, smallIcon;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void CancelAll() = 0;
  virtual void Schedule(const Notification& notification) = 0;
};

/// The parts outlive whoever is given them.
struct Services {
  Ads& ads;
  GameServices& gameServices;
  Analytics& analytics;
  Notifications& notifications;
};

}  // namespace tolvaret
