// The items popup in the real window turns the camera to the avatar's face: while it is open the avatar does not walk
// and is not knocked down; closing it brings the camera back and the avatar walks again.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "player/CubelaneThirdPersonController.h"
#include "tests/support/GameWindowDriver.h"
#include "ui/PopupView.h"
#include "ui/UIPopup.h"

namespace {

using Platform::Vector3;
using WindowTest::GameWindowDriver;
using WindowTest::Key;

Ombrel::Character::CubelaneThirdPersonController& Avatar() { return GameWindowDriver::Avatar(); }

Vector3 CameraAt() { return Avatar().m_Camera->transform()->position(); }

TEST(FaceCameraWindow, TheItemsPopupTurnsTheCameraToTheFaceAndHoldsTheAvatarUntilItCloses) {
  if (!GameWindowDriver::Available()) GTEST_SKIP() << "no display";
  GameWindowDriver game(GameWindowDriver::WithoutAds());  // no full-screen ad over the popup
  ASSERT_TRUE(game.RunUntilPlaying());
  ASSERT_TRUE(Avatar().cameraFaceObj);
  const Vector3 before = CameraAt();

  ASSERT_TRUE(game.Click("BtnInventory"));
  const auto popupOpen = [] {
    auto* view = Ombrel::UI::PopupView::Get();
    return view != nullptr && view->popupItems && view->popupItems->IsActive();
  };
  ASSERT_TRUE(popupOpen());
  const auto atFace = [] {
    return Vector3::Distance(CameraAt(), Avatar().cameraFaceObj->transform()->position()) < 0.05f;
  };
  EXPECT_TRUE(game.RunUntil(atFace, 2.0)) << "the camera reaches the face pose";
  EXPECT_TRUE(Avatar().useThirdPartyController);

  const Vector3 standing = Avatar().transform()->position();
  game.HoldKey(Key::W, 1.0);
  EXPECT_LT(Vector3::Distance(Avatar().transform()->position(), standing), 0.05f) << "W does not walk the avatar";
  Avatar().OnGetAttacked(standing + Vector3{1.0f, 0.0f, 0.0f}, false, true);
  game.Run(0.2);
  EXPECT_NE(Avatar().characterAction, Ombrel::Character::Character_Action::Falling) << "no knock-down";

  ASSERT_TRUE(game.Click("BtnClose", "PopupItems"));
  EXPECT_TRUE(game.RunUntil([] { return !Avatar().useThirdPartyController; }, 2.0)) << "the camera comes back";
  EXPECT_LT(Vector3::Distance(CameraAt(), before), 0.5f);
  const Vector3 back = Avatar().transform()->position();
  game.HoldKey(Key::W, 1.0);
  EXPECT_GT(Vector3::Distance(Avatar().transform()->position(), back), 0.5f) << "W walks the avatar again";
}

}  // namespace
