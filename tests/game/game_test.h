// The base of whole-game tests: the real game under a driver, on an empty data folder of its own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "drive/driver.h"
#include "support/temporary_folder.h"

namespace tolvaret {

/// A driver call that cannot be done throws, which fails the test with the scene, the frame and the controls at hand.
class GameTest : public testing::Test {
 protected:
  /// The game starts at the first call, so a test can change `options` or fill `folder` before.
  drive::Driver& game() {
    if (!_driver) _driver.emplace(folder.Path(), options);
    return *_driver;
  }

  /// Waits until the control can be tapped, and taps it.
  void Press(std::string_view control) {
    game().Until(control);
    game().Tap(control);
  }

  void UntilScene(std::string_view scene, double seconds = drive::Driver::kPatience) {
    const auto arrived = [&] { return game().Scene() == scene; };
    game().Until("the scene " + std::string(scene), arrived, seconds);
  }

  std::vector<std::string> Texts() { return game().Look().texts; }
  /// The node of the present scene at that path.
  NodeRef At(std::string_view path) { return game().engine().Scene()->Find(path); }
  int Clicks() { return game().audio().timesPlayed["click"]; }

  void TearDown() override {
    if (!HasFailure() || !Engine::Exists()) return;
    const drive::View view = game().Look();
    std::cout << "seed " << options.seed << ", scene " << view.scene << ", frame " << view.frame
              << "\ncontrols: " << testing::PrintToString(view.controls)
              << "\ntexts: " << testing::PrintToString(view.texts) << '\n';
  }

  TemporaryFolder folder;
  RunOptions options{.seed = 1};

 private:
  std::optional<drive::Driver> _driver;
};

}  // namespace tolvaret
