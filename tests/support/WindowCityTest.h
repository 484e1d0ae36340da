#pragma once
// A test of the city as a player meets it in the window: the game without ads (a timed full-screen ad in a long play
// would lie over what the test presses; the HUD's own window tests press with ads showing), past the loading screen.
// Skipped without a display. A fixture deriving from it calls SetUp() first and returns when it skipped or failed.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/GameWindowDriver.h"

namespace WindowTest {

class WindowCityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameWindowDriver::Available()) GTEST_SKIP() << "no display";
    game = std::make_unique<GameWindowDriver>(GameWindowDriver::WithoutAds());
    ASSERT_TRUE(game->RunUntilPlaying());
  }
  void TearDown() override { game.reset(); }
  bool Ready() const { return !IsSkipped() && !HasFailure(); }

  std::unique_ptr<GameWindowDriver> game;
};

}  // namespace WindowTest
