/*
 * Checks the analytics adapter against a recording service that can be told to fail. An event is
 * passed on even while the service is down, and a new attempt is made when the game comes back
 * from a pause, not when it enters one.
 */
#include "core/core_fixture.h"

namespace tolvaret {
namespace {

using AnalyticsAdapter = CoreTest;

TEST_F(AnalyticsAdapter, AServiceThatFailedIsTriedAgainAndStillGetsItsEvents) {
  services.analyticsWorks = false;
  EXPECT_THAT(Start(), testing::HasSubstr("Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(services.activations, 0);
  VeltoFacebookAnalytics::Instance().OnEventWhenWin(1);
  EXPECT_THAT(services.events, testing::ElementsAre("WINER GAME"));

  services.analyticsWorks = true;
  Engine::Instance().OnPause.Raise(true);
  EXPECT_FALSE(services.analyticsUp);
  Engine::Instance().OnPause.Raise(false);
  EXPECT_TRUE(services.analyticsUp);
}

TEST_F(AnalyticsAdapter, TheGameStandsStillUnderTheServicesScreen) {
  Start();
  Engine& engine = Engine::Instance();
  // The argument false halts game time until the callback brings true.
  services.onHide(false);
  engine.Frame();
  EXPECT_EQ(engine.Now(), 0);
  services.onHide(true);
  engine.Frame();
  EXPECT_GT(engine.Now(), 0);
}

}  // namespace
}  // namespace tolvaret
