/*
 * Gives each test its own engine on a fake device, with scenes written as JSON and frames that run
 * only through Step.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/layouts.h"
#include "engine/scene.h"
#include "support/fake_device.h"

namespace tolvaret {

using testing::ElementsAre;

class EngineTest : public testing::Test {
 protected:
  void Define(const char* layout) { engine.assets().layouts().AddTemplates("kit.json", nlohmann::json::parse(layout)); }

  /// Loads a new scene with these children.
  Node& Show(const std::string& children = "[]") {
    // The count keeps names distinct; the first scene is Scene0.
    const std::string name = "Scene" + std::to_string(engine.SceneCount());
    engine.assets().layouts().AddScene("scene.json", name, {{"children", nlohmann::json::parse(children)}});
    engine.LoadScene(name);
    // This frame lets components be created and started before the test goes on.
    Step();
    return *engine.Scene();
  }

  void Step(int frames = 1) {
    while (frames-- > 0) engine.Frame();
  }

  FakeDevice device;
  // Declared after device, whose parts it is built from.
  Engine engine{device.Parts(), 1};
  std::vector<std::string> log;
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

}  // namespace tolvaret
