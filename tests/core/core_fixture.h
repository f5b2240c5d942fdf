// The stored data and the adapters on a device of plain memory, with services that only keep a record.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "cards/cards.h"
#include "core/encrypt.h"
#include "core/game_core.h"
#include "support/fake_device.h"

namespace tolvaret {

struct RecordingServices : Ads, GameServices, Analytics, Notifications {
  bool signedIn = false, analyticsWorks = true, analyticsUp = false;
  int activations = 0;
  std::vector<std::int32_t> scores;
  std::vector<std::string> events;
  std::function<void(bool)> onHide;

  void Initialize() override {}
  bool IsRewardedVideoReady() const override { return false; }
  void ShowRewardedVideo(std::function<void(bool)>) override {}

  bool IsSignedIn() const override { return signedIn; }
  void SignIn(std::function<void(bool)> done) override { done(signedIn); }
  void SubmitScore(std::string_view, std::int32_t score) override { scores.push_back(score); }
  void ShowLeaderboard(std::string_view) override {}

  bool IsInitialized() const override { return analyticsUp; }
  void Initialize(std::function<void()> done, std::function<void(bool)> hide) override {
    analyticsUp = analyticsWorks;
    if (hide) onHide = std::move(hide);
    done();
  }
  void ActivateApp() override { ++activations; }
  void LogEvent(std::string_view name, float) override { events.emplace_back(name); }

  void CancelAll() override {}
  void Schedule(const Notification&) override {}
};

class CoreTest : public testing::Test {
 protected:
  using Value = Preferences::Value;
  static constexpr std::string_view kApplicationId = "x.y";

  /// Starts a run, as far as the loading scene takes it. Of an earlier run only what it flushed is left. Returns what
  /// was written to standard error.
  std::string Start() {
    _run.reset();
    device.preferences.values = device.preferences.flushed;
    testing::internal::CaptureStderr();
    _run = std::make_unique<Run>(device, services);
    WebConfig::Instance().InitPhoneInfos({.applicationId = std::string(kApplicationId)});
    VeltoColorTypeManager::Instance().Initialize();
    return testing::internal::GetCapturedStderr();
  }

  /// The names of the first-run pass are scrambled without the application identifier, later ones with it.
  static std::string StoredKey(std::string_view name, std::string_view id = "") {
    return Encrypt::EncryptName(std::string(id) + std::to_string(name.size()), name);
  }
  /// For the next Start.
  void Plant(std::string_view name, Value value, std::string_view id = "") {
    device.preferences.flushed[StoredKey(name, id)] = std::move(value);
  }
  /// What a kill would leave.
  std::optional<Value> Flushed(std::string_view name, std::string_view id = "") const {
    const auto found = device.preferences.flushed.find(StoredKey(name, id));
    return found == device.preferences.flushed.end() ? std::nullopt : std::optional(found->second);
  }

  static void ChooseMode(VeltoGameType mode) {
    VeltoGameTypeManager::Instance().SetMainGameRule(mode);
    VeltoGameTypeManager::Instance().SetPlayingGameRule(mode);
  }

  FakeDevice device;
  RecordingServices services;

 private:
  struct Run {
    Run(FakeDevice& device, RecordingServices& services)
        : engine(device.Parts(), 1, {.pixels = {1920, 1080}}),
          core(engine, {services, services, services, services}, "") {}

    Engine engine;
    GameCore core;
  };
  std::unique_ptr<Run> _run;
};

}  // namespace tolvaret
