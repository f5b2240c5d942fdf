/*
 * Checks tweens, rotations, new parents, anchors, animator clips and trigger areas. The tests
 * start a motion, step a counted number of frames, 60 to the second, and compare places, angles or
 * logged callbacks.
 */
#include "engine/trigger_area.h"
#include "engine_fixture.h"

namespace tolvaret {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, ATweenCanBeKilledCompletedOrReplaced) {
  const NodeRef node = Show().AddChild();
  const auto move = [&](Vec2 to, const char* name) {
    TweenPosition(node, to, 1).With(Ease::Linear).OnComplete([this, name] { log.emplace_back(name); });
  };

  move({100, 0}, "killed");
  Step(30);
  // Halfway through a one-second tween: the node stays at 50 and the callback is dropped.
  KillTweens(node);
  Step(60);
  EXPECT_THAT(node->Position(), IsNear(50, 0));

  move({0, 80}, "completed");
  // Jumps to the end and runs the callback at once, without a frame.
  CompleteTweens(node);
  EXPECT_THAT(node->Position(), IsNear(0, 80));

  move({500, 500}, "replaced");
  // A tween of y alone replaces the whole position tween, so x stays 0 and "replaced" is not
  // logged.
  TweenY(node, 20, 0.5f);
  Step(90);
  EXPECT_THAT(node->Position(), IsNear(0, 20));
  EXPECT_THAT(log, ElementsAre("completed"));
}

TEST_F(MotionTest, ATweenEndsSilentlyWithItsNodeEvenWhenACompletionDestroysIt) {
  Node& scene = Show();
  const NodeRef first = scene.AddChild(), second = scene.AddChild();
  // Both short tweens are due in the same frame. The first completion destroys the second node,
  // whose own completion must then stay silent.
  TweenScale(first, 2, 0.1f).OnComplete([&] {
    first->Destroy();
    second->Destroy();
  });
  TweenScale(second, 2, 0.1f).OnComplete([this] { log.emplace_back("destroyed"); });
  TweenScale(scene, 2, 1).OnComplete([this] { log.emplace_back("old scene"); });
  Step(10);
  Show();
  Step(60);
  EXPECT_FALSE(first);
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(MotionTest, ARotationTakesTheShortestWayAndASpinTheWholeWay) {
  const NodeRef node = Show().AddChild({.rotation = {0, 0, 350}});
  TweenRotation(node, {0, 0, 30}, 1).With(Ease::Linear);
  Step(30);
  // From 350 to 30 the short way is +40, and half of it leads to 370, which reads as 10.
  EXPECT_NEAR(node->Angle(), 10, 0.01);
  Step(30);
  // 390 is the angle to reach, not the amount to turn: from 30 that is a full circle, and half of
  // it gives 210.
  TweenSpin(node, 390, 1).With(Ease::Linear);
  Step(30);
  EXPECT_NEAR(node->Angle(), 210, 0.01);
}

TEST_F(MotionTest, ANewParentKeepsThePlaceSizeAndAngleOnTheScreen) {
  Node& scene = Show(R"([{"name": "from", "at": [100, 0], "scale": 2, "children": [{"name": "card", "at": [10, 10]}]},
                         {"name": "to", "anchor": [-1, 1], "rotation": 90, "scale": 0.5}])");
  const NodeRef card = scene.Find("card");
  card->SetParent(scene.Find("to"));
  // 100 + 2 * 10 = 120 across and 2 * 10 = 20 up. The scale of 2 and angle of 0 also survive the
  // parent's own scale and rotation.
  EXPECT_THAT(card->WorldPosition(), IsNear(120, 20));
  EXPECT_THAT(card->WorldTransform().x, IsNear(2, 0));
  // The card is now below "to", so this would close a circle.
  EXPECT_THROW(scene.Find("to")->SetParent(card), std::runtime_error);
}

TEST_F(MotionTest, AnchorsFollowTheEdgesOfTheCanvas) {
  const NodeRef corner = Show(R"([{"name": "corner", "anchor": [1, 1], "at": [-40, -40]}])").Find("corner");
  // Adding the margin of 40 gives half the canvas: 640 by 360 at first. Narrower screens keep the
  // width and gain height, wider ones keep the height and gain width, up to 2 * 840 = 1680.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{1920, 1080}, {600, 320}}, {{1024, 768}, {600, 440}}, {{2340, 1080}, {740, 320}}, {{4000, 500}, {800, 320}}};
  for (const auto& [pixels, place] : cases) {
    engine.Resize({pixels});
    EXPECT_THAT(corner->WorldPosition(), IsNear(place.x, place.y));
  }
}

TEST_F(MotionTest, HidingWhatIsHiddenIsNotRememberedAndAHidingPopupTakesNoTaps) {
  Define(R"({"animators": {"popup": {"clips": {
      "Show": {"tracks": {"panel.y": [[0, -100], [0.5, 0, "linear"]]}},
      "Hide": {"hides": true, "tracks": {"panel.opacity": [[0, 1], [0.5, 0]]}}}}}})");
  const NodeRef popup = Show(R"([{"name": "popup", "scale": 0, "animator": "popup", "children": [
      {"name": "panel", "at": [0, 20], "size": 400, "button": true, "control": "ok"}]}])")
                            .Find("popup");

  // The popup is at scale 0 and so already hidden. If this trigger were remembered, it would play
  // after "Show" and the popup would be gone below.
  popup->animator().SetTrigger("Hide");
  popup->SetScale(1);
  popup->animator().SetTrigger("Show");
  Step(15);
  // Halfway from -100 to 0 is -50, added to the panel's own y of 20.
  EXPECT_THAT(popup->Find("panel")->Position(), IsNear(0, -30));
  Step(60);
  EXPECT_TRUE(engine.Display().Locate("ok"));

  popup->animator().SetTrigger("Hide");
  // The control is out of reach as soon as the hiding begins, though the popup is shown until the
  // clip ends.
  EXPECT_FALSE(engine.Display().Locate("ok"));
  EXPECT_TRUE(popup->Shown());
  Step(32);
  EXPECT_FALSE(popup->Shown());
}

TEST_F(MotionTest, ASensorIsInExactlyOneSectorOfATurningDisc) {
  Node& scene = Show(R"([{"name": "sensor", "at": [0, 90]}, {"name": "disc", "children": [
      {"name": "part0", "area": {"tag": "small", "from": -30, "to": 30, "radius": 100}},
      {"name": "part1", "area": {"tag": "large", "from": 30, "to": 330, "radius": 100}}]}])");
  auto& sensor = scene.Find("sensor")->Add<TriggerSensor>(scene.FindAll("part"));
  sensor.OnStay = [this](const TriggerArea& area) { log.push_back(area.Tag()); };
  sensor.OnExit = [this](const TriggerArea& area) { log.push_back("left " + area.Tag()); };
  // The sensor lies at 90 degrees, in the large part. Turning the disc by 100 puts it at -10 from
  // the disc's view, in the small one.
  for (const float angle : {0.f, 100.f}) {
    scene.Find("disc")->SetAngle(angle);
    Step();
  }
  EXPECT_THAT(log, ElementsAre("large", "small", "left large"));
}

}  // namespace
}  // namespace tolvaret
