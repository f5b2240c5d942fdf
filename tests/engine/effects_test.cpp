/*
 * Checks floating text, flights, turns and typing by starting each on a node and counting frames,
 * 60 to the second.
 */
#include "engine/effects.h"

#include "engine_fixture.h"

namespace tolvaret {
namespace {

class EffectsTest : public EngineTest {
 protected:
  Node& scene = Show(R"([{"name": "label", "text": "", "at": [10, 20]}])");
  const NodeRef label = scene.Find("label");
  Component& owner = scene.Add<Component>();
};

TEST_F(EffectsTest, AFloatingTextStaysFadesAndIsDestroyed) {
  owner.Start(FloatAway(label, {.rise = 70, .riseTime = 2, .stay = 1, .fade = 1, .life = 3}));
  Step(59);
  EXPECT_EQ(label->GroupTint().a, 1);
  // After 179 frames the label has risen to 20 + 70 = 90 and its fade, over at stay + fade = 2 s,
  // is complete. It goes one frame later, at life = 3 s.
  Step(120);
  EXPECT_EQ(label->GroupTint().a, 0);
  EXPECT_THAT(label->Position(), IsNear(10, 90));
  Step();
  EXPECT_FALSE(label);
}

TEST_F(EffectsTest, OnlyTheLatestFlightHidesItsNode) {
  FlyAndHide(label, {100, 0}, 0.5f);
  Step(15);
  FlyAndHide(label, {0, 100}, 0.5f);
  // The first flight was due 15 frames into these 29.
  Step(29);
  EXPECT_TRUE(label->Active());
  Step(2);
  EXPECT_FALSE(label->Active());
  EXPECT_THAT(label->Position(), IsNear(0, 100));
}

TEST_F(EffectsTest, ATurnKeepsItsPaceWhetherItsStepIsShorterOrLongerThanAFrame) {
  const NodeRef slow = scene.AddChild();
  owner.Start(Turn(label, -2, 0.01f));
  owner.Start(Turn(slow, 1, 0.05f));
  Step(60);
  // 100 steps of -2 make -200, read as 160.
  EXPECT_NEAR(label->Angle(), 160, 0.01);
  EXPECT_NEAR(slow->Angle(), 20, 0.01);
}

TEST_F(EffectsTest, TypingNeverShowsAPartOfACharacter) {
  owner.Start(TypeOut(label, "né€", [this](char32_t) { log.push_back(label->text().Value()); }));
  Step(3);
  EXPECT_THAT(log, ElementsAre("n", "né", "né€"));
}

}  // namespace
}  // namespace tolvaret
