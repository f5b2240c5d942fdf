// The parts of a device that a run without a window replaces: they keep a record and disturb nobody.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/desktop_system.h"

namespace tolvaret::drive {

class SimulatedSystem final : public platform::DesktopSystem {
 public:
  using DesktopSystem::DesktopSystem;

  bool InternetReachable() const override { return online; }
  bool OpenUrl(const std::string& url) override {
    if (!platform::IsSafeLink(url)) return false;
    openedLinks.push_back(url);
    return true;
  }
  void Notify(const std::string& title, const std::string& text) override {
    notifications.push_back(title + ": " + text);
  }
  void SetTextInput(bool wanted) override { typing = wanted; }

  bool online = true;
  bool typing = false;
  std::vector<std::string> openedLinks, notifications;
};

class SimulatedAudio final : public Audio {
 public:
  void PlayEffect(const Sound& sound) override { ++timesPlayed[sound.name]; }
  void PlayMusic(const Sound& sound) override { music = sound.name; }
  void StopMusic() override { music.clear(); }

  std::map<std::string, int> timesPlayed;  // of each effect
  std::string music;                       // empty while none plays
};

}  // namespace tolvaret::drive
