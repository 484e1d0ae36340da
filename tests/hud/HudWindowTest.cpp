// The HUD in the real window, pressed through SDL events as a player presses it.
#include <gtest/gtest.h>

#include "platform/engine/Vector3.h"
#include "player/CubelaneThirdPersonController.h"
#include "tests/support/GameWindowDriver.h"
#include "world/HouseController.h"

namespace {

using WindowTest::GameWindowDriver;
using WindowTest::Key;

// Looks the avatar up afresh on each call, so a position read after a key or a click is the
// current one. With no avatar it answers a default Vector3, and a test then fails on its distance
// check rather than on a null pointer.
Platform::Vector3 AvatarPosition() {
  auto* avatar = Ombrel::Character::CubelaneThirdPersonController::instance();
  return avatar == nullptr ? Platform::Vector3{} : avatar->transform()->position();
}

TEST(HudWindow, KeysWalkTheAvatarAndHomeBringsItBack) {
  if (!GameWindowDriver::Available()) GTEST_SKIP() << "no display";
  GameWindowDriver game;
  ASSERT_TRUE(game.RunUntilPlaying());
  const Platform::Vector3 start = AvatarPosition();
  game.HoldKey(Key::W, 1.5);
  const Platform::Vector3 walked = AvatarPosition();
  EXPECT_GT(Platform::Vector3::Distance(start, walked), 1.0f) << "W pushes the joystick";

  ASSERT_TRUE(game.Click("BtnBackHouse"));
  // The click only has its effect as the game runs on, so half a second passes before the position
  // is compared.
  game.Run(0.5);
  const Platform::Vector3 home = Ombrel::Building::HouseController::GetPlayerHouse()->GetPosback();
  EXPECT_LT(Platform::Vector3::Distance(AvatarPosition(), home), 1.5f);
}

}  // namespace
