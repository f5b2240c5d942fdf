/*
 * Posts pointer, text and back-key events and checks what they hit, click, hover, drag, scroll and
 * type. Send turns a canvas point into a pixel, queues the event and runs one frame, so a press
 * and its release usually fall in separate frames. Tests that need several events within one frame
 * post to the input directly. Clicks are mostly observed through LogClicks, which writes the
 * button's name to the fixture's log.
 */
#include "engine/widgets/drag_handler.h"
#include "engine/widgets/input_field.h"
#include "engine_fixture.h"

namespace tolvaret {
namespace {

using enum InputEvent::Kind;

class InputTest : public EngineTest {
 protected:
  void Send(InputEvent::Kind kind, Vec2 point = {}, std::string text = "") {
    engine.input().Post({.kind = kind, .pixel = engine.viewport().ToPixel(point), .text = std::move(text)});
    Step();
  }
  void Tap(Vec2 point) {
    Send(PointerDown, point);
    Send(PointerUp, point);
  }
  // Searches the scene that is current at the call, so it has to come after Show, or after the
  // frame that brings in a new scene. It replaces any earlier OnClick.
  NodeRef LogClicks(const std::string& name) {
    NodeRef node = engine.Scene()->Find(name);
    node->button().OnClick = [this, name] { log.push_back(name); };
    return node;
  }
};

TEST_F(InputTest, HitTestingFollowsSortingOrderClippingAndVisibility) {
  Show(R"([{"order": 5, "children": [{"name": "sorted up", "size": 100, "button": true}]},
           {"name": "later", "size": 200, "button": true},
           {"name": "picture", "size": 900, "image": true},
           {"name": "scale 0", "size": 900, "scale": 0, "button": true},
           {"active": false, "children": [{"name": "inactive", "size": 900, "button": true}]},
           {"name": "turned", "at": [-300, 0], "size": [200, 20], "rotation": 90, "button": true},
           {"at": [300, 0], "size": 100, "clips": true, "children": [{"name": "clipped", "size": 300, "button": true}]}])");
  // At the centre, order 5 beats the later sibling. The turned strip is 20 wide and 200 high, so
  // (-300, 80) is inside it and (-220, 0) is not. The clipping parent spans x from 250 to 350,
  // which cuts off its child at 360 although the child reaches 450. The picture, the inactive node
  // and the one at scale 0 cover much of this and catch nothing.
  const std::pair<Vec2, std::string> cases[] = {{{0, 0}, "sorted up"}, {{80, 0}, "later"},    {{-300, 80}, "turned"},
                                                {{-220, 0}, ""},       {{340, 0}, "clipped"}, {{360, 0}, ""}};
  for (const auto& [point, name] : cases) {
    const NodeRef hit = engine.Display().HitTest(point);
    EXPECT_EQ(hit ? hit->Name() : "", name);
  }
}

TEST_F(InputTest, AControlIsFoundByItsUncoveredStripAndNotUnderAPopup) {
  Node& scene = Show(R"([{"name": "under", "size": 130, "button": true, "control": "hand.1"},
                         {"name": "over", "at": [12, 0], "size": 130, "button": true, "control": "hand.2"},
                         {"name": "dim", "stretch": true, "blocks": true, "active": false}])");
  // "under" spans x from -65 to 65 and "over" from -53 to 77, which leaves a strip 12 wide on the
  // left. The tap at the centre is swallowed by the disabled "over"; the located point must lie in
  // the strip for the second tap to click.
  LogClicks("under");
  LogClicks("over")->button().SetEnabled(false);
  EXPECT_THAT(engine.Display().Controls(), ElementsAre("hand.1"));
  Tap({0, 0});
  Tap(engine.Display().Locate("hand.1").value());
  EXPECT_THAT(log, ElementsAre("under"));

  scene.Find("dim")->SetActive(true);
  EXPECT_THAT(engine.Display().Controls(), ElementsAre());
}

// The button need not be under the pointer at the release: one that slid away still clicks. It
// must still be shown, enabled, alive and not covered by something that blocks.
TEST_F(InputTest, APressClicksOnlyIfItsButtonIsStillThere) {
  struct Case {
    const char* what;
    void (*meanwhile)(Node&);
    bool clicks;
  };
  const Case cases[] = {
      {"slid away",
       [](Node& node) {
         node.SetPosition({200, 0});
       },
       true},
      {"hidden", [](Node& node) { node.SetScale(0); }, false},
      {"disabled", [](Node& node) { node.button().SetEnabled(false); }, false},
      {"destroyed", [](Node& node) { node.Destroy(); }, false},
      {"covered",
       [](Node& node) {
         node.Parent()->AddChild({.size = {500, 500}, .blocks = true});
       },
       false},
  };
  for (const Case& c : cases) {
    log.clear();
    Show(R"([{"name": "button", "size": 100, "button": true}])");
    const NodeRef button = LogClicks("button");
    // The change is made between the frames of the press and the release, while the button is held
    // down.
    Send(PointerDown);
    c.meanwhile(*button);
    Send(PointerUp);
    EXPECT_EQ(!log.empty(), c.clicks) << c.what;
  }
}

TEST_F(InputTest, AStillPointerStopsHoveringWhatIsCoveredOrTakenAway) {
  Node& scene = Show(R"([{"name": "tile", "size": 130, "button": true},
                         {"name": "dim", "stretch": true, "blocks": true, "active": false}])");
  std::vector<bool> hovers;
  scene.Find("tile")->button().OnHover = [&](bool entered) { hovers.push_back(entered); };
  Send(PointerMove, {10, 10});
  // Hovering is worked out anew in a frame without events, but OnHover reports changes only, so
  // this extra frame adds no second "true".
  Step();
  EXPECT_THAT(hovers, ElementsAre(true));

  scene.Find("dim")->SetActive(true);
  Step();
  EXPECT_THAT(hovers, ElementsAre(true, false));

  scene.Find("dim")->SetActive(false);
  Step();
  EXPECT_THAT(hovers, ElementsAre(true, false, true));

  scene.Find("tile")->SetPosition({400, 0});
  Step();
  EXPECT_THAT(hovers, ElementsAre(true, false, true, false));
}

TEST_F(InputTest, ADragIsNoClickAndACancelledOneFallsSilent) {
  Show(R"([{"name": "card", "size": 200, "button": true, "drag": true}])");
  auto& drag = LogClicks("card")->Get<DragHandler>();
  drag.OnBegin = [this](Vec2) { log.emplace_back("begin"); };
  drag.OnEnd = [this](Vec2) { log.emplace_back("end"); };
  // The plain round logs "begin" and "end", the cancelled one only "begin". Neither logs "card",
  // although the release at (0, 50) is still over the card.
  for (const bool cancel : {false, true}) {
    Send(PointerDown);
    Send(PointerMove, {0, 50});
    if (cancel) drag.Cancel();
    Send(PointerUp, {0, 50});
  }
  EXPECT_THAT(log, ElementsAre("begin", "end", "begin"));
}

TEST_F(InputTest, DraggingAButtonInAListScrollsItToItsEndWithoutAClick) {
  Node& scene = Show(R"([{"name": "list", "size": 200, "scroll": {"margin": 0}, "children": [{"children": [
      {"name": "row{i}", "each": 5, "at": [0, 50], "grid": {"step": [0, -100]}, "size": 100, "button": true}]}]}])");
  LogClicks("row1");
  LogClicks("row4");
  // Five rows of 100 in a list of 200 leave 300 to scroll. The press lands on row1 and the drag of
  // 400 goes too far, so the list settles back at 300, where row4 stands at -350 + 300 = -50.
  Send(PointerDown, {0, -50});
  Send(PointerMove, {0, 350});
  Send(PointerUp, {0, 350});
  Step(60);
  EXPECT_THAT(scene.Find("row4")->WorldPosition(), IsNear(0, -50));
  Tap({0, -50});
  EXPECT_THAT(log, ElementsAre("row4"));

  // Position 1 is the top of the list, where row0 is back at its place in the layout.
  scene.Find("list")->scrollView().SetScrollPosition(1);
  EXPECT_THAT(scene.Find("row0")->WorldPosition(), IsNear(0, 50));
}

TEST_F(InputTest, AFieldTakesWholeCharactersUpToItsLimit) {
  Node& scene =
      Show(R"([{"name": "field", "size": 100, "input": {"limit": 4}, "children": [{"name": "text", "text": ""}]}])");
  scene.Find("field")->Get<InputField>().OnEndEdit = [this](const std::string& value) { log.push_back(value); };
  Send(Text, {}, "unfocused");
  Tap({0, 0});
  EXPECT_TRUE(device.system.textInput);
  // The line break and the two byte sequences that are not valid UTF-8 are dropped. The limit
  // counts characters, not bytes: é, 猫, a and the bear make four, so "cut" no longer fits.
  // Backspace then removes the whole bear, all four bytes of it.
  Send(Text, {}, "é\n\xC0\x80\xED\xA0\x80猫a🐻cut");
  Send(Backspace);
  // A tap outside the field ends the edit, which reports the value and switches the device's text
  // input off.
  Tap({300, 0});
  EXPECT_THAT(log, ElementsAre("é猫a"));
  EXPECT_FALSE(device.system.textInput);
}

TEST_F(InputTest, WhatFollowsARequestForAnotherSceneWaitsForThatScene) {
  Show(
      R"([{"name": "go", "size": 100, "button": true}, {"name": "other", "at": [300, 0], "size": 100, "button": true}])");
  engine.assets().layouts().AddScene(
      "scene.json", "Next",
      {{"children", nlohmann::json::parse(R"([{"name": "next", "size": 100, "button": true}])")}});
  engine.Scene()->Find("go")->button().OnClick = [this] {
    log.emplace_back("go");
    engine.LoadScene("Next");
  };
  LogClicks("other");
  // All three taps and the back key are queued for a single frame. The first tap asks for another
  // scene, so the rest is held back, and "other" in the old scene must not get its tap.
  for (const Vec2 point : {Vec2{0, 0}, Vec2{300, 0}, Vec2{0, 0}}) {
    engine.input().Post({PointerDown, engine.viewport().ToPixel(point)});
    engine.input().Post({PointerUp, engine.viewport().ToPixel(point)});
  }
  engine.input().Post({BackDown});
  Step();
  EXPECT_THAT(log, ElementsAre("go"));
  EXPECT_EQ(engine.SceneName(), "Next");
  EXPECT_FALSE(engine.input().BackKeyHeld());

  LogClicks("next");
  // The held events now reach the new scene: the tap at (300, 0) finds nothing and the one at the
  // centre clicks "next". BackDown and BackUp meet in this frame, so the key still counts as held
  // until the next one.
  Send(BackUp);
  EXPECT_THAT(log, ElementsAre("go", "next"));
  EXPECT_TRUE(engine.input().BackKeyHeld());
  Step();
  EXPECT_FALSE(engine.input().BackKeyHeld());
}

TEST_F(InputTest, ABackPressShorterThanAFrameIsSeenOnce) {
  engine.input().Post({BackDown});
  // Both events are handled in one frame; the release must not wipe out the press before anybody
  // could see it.
  Send(BackUp);
  EXPECT_TRUE(engine.input().BackKeyHeld());
  Step();
  EXPECT_FALSE(engine.input().BackKeyHeld());
}

}  // namespace
}  // namespace tolvaret
