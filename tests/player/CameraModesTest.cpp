/*
 * Drives the HUD's handlers, the face pose and a simulated finger against a spawned avatar, then
 * reads the outcome from its camera, held item and action. The cases run as sequences: state left
 * by one press or frame is the starting point of the next check, so their steps cannot be
 * reordered freely.
 */
#include <algorithm>

#include "platform/engine/LayerMask.h"
#include "platform/input/InputSystem.h"
#include "world/ItemCtr.h"
#include "tests/player/ControlsOnAvatarFixture.h"

namespace PlayerTest {
namespace {

using CameraModesTest = ControlsOnAvatarFixture;
using Platform::LayerMask;

TEST_F(CameraModesTest, FirstPersonAndHidingCullTheBodyAndSetTheTurnSpeeds) {
  const int32_t noneBody = LayerMask::GetMask({"NoneBody"});
  const int32_t bodies = LayerMask::GetMask({"NoneBody", "Body"});
  struct Step {
    const char* press;  // "CAM" or "HIDE"
    int32_t mask;
    float movingTurnSpeed;
    bool itemShown;
  };
  // Each row starts from the view the row before it left. Row four presses CAM while hidden: the
  // speed falls from 720 to 540, yet both layers stay culled, and the next HIDE brings back Body
  // alone.
  const Step steps[] = {
      {"CAM", LayerMask::Everything & ~noneBody, 540.0f, true},
      {"CAM", LayerMask::Everything, 720.0f, true},
      {"HIDE", LayerMask::Everything & ~bodies, 720.0f, false},
      {"CAM", LayerMask::Everything & ~bodies, 540.0f, false},  // hidden stays hidden in first person
      {"HIDE", LayerMask::Everything & ~noneBody, 540.0f, true},
      {"CAM", LayerMask::Everything, 720.0f, true},
  };
  // Every row reads the held item, so a null one has to stop the case here.
  ASSERT_TRUE(avatar->currentEquip) << "the default weapon is in the hand";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.press);
    if (std::string(step.press) == "CAM")
      view->OnClickChangeCamera();
    else
      view->OnClickHideCharacter();
    EXPECT_EQ(avatar->m_Camera->cullingMask(), step.mask);
    EXPECT_EQ(avatar->movingTurnSpeed, step.movingTurnSpeed);
    EXPECT_EQ(avatar->stationaryTurnSpeed, 540.0f);
    EXPECT_EQ(avatar->currentEquip->gameObject()->activeSelf(), step.itemShown);
  }
}

// The items popup shown and hidden within its 0.1 s pause: the camera goes straight back, never towards the face, and
// is handed back to the orbit.
TEST_F(CameraModesTest, AQuickShowAndHideOfTheFacePoseLeavesTheCameraWhereItWas) {
  Platform::Transform* cam = avatar->m_Camera->transform();
  const Vector3 face = avatar->cameraFaceObj->transform()->position();
  const Vector3 before = cam->position();
  avatar->OnEnableCameraFace(true);
  EXPECT_TRUE(avatar->useThirdPartyController);
  Step(3);
  avatar->OnEnableCameraFace(false);
  // Tracks the minimum over all frames, because a camera that swung to the face and came back
  // would still pass the final position check.
  float nearestToFace = (cam->position() - face).magnitude();
  for (int frame = 0; frame < 48; ++frame) {
    Step();
    nearestToFace = std::min(nearestToFace, (cam->position() - face).magnitude());
  }
  EXPECT_GT(nearestToFace, (before - face).magnitude() - 0.01f) << "the show's late turn must not run";
  EXPECT_LT((cam->position() - before).magnitude(), 0.01f);
  EXPECT_FALSE(avatar->useThirdPartyController);

  // The counterpart without an early hide shows that the pose does work when left open.
  avatar->OnEnableCameraFace(true);
  RunSeconds(0.6f);
  EXPECT_LT((cam->position() - avatar->cameraFaceObj->transform()->position()).magnitude(), 0.01f)
      << "a popup that stays open turns the camera to the face";
}

// A tap on the HUD's attack pad is one swing; hiding the HUD disables the pad, and its release is no swing.
TEST_F(CameraModesTest, ATapOnTheAttackPadSwingsOnceAndHidingTheHudDoesNot) {
  Platform::Vector3 corners[4];
  view->joystickAtk->gameObject()->GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
  const Vector2 pad{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  int swings = 0;
  Character_Action last = avatar->characterAction;
  // Counts entries into Attacking, not frames spent in it; `last` outlives each call, so a swing
  // spanning two calls counts once.
  const auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      if (avatar->characterAction == Character_Action::Attacking && last != Character_Action::Attacking) ++swings;
      last = avatar->characterAction;
    }
  };
  auto& touches = engine->GetSystem<Platform::InputSystem>();
  touches.PressFinger(0, pad);
  // A frame has to pass between press and release for the finger to be seen down.
  watch(1);
  touches.ReleaseFinger(0, pad);
  watch(120);
  EXPECT_EQ(swings, 1);

  // The total still holds the tap's 1, so an unchanged count means hiding added nothing.
  view->ShowContainerUI(false);
  watch(60);
  EXPECT_EQ(swings, 1) << "the pad's release while it is disabled is not a swing request";
}

}  // namespace
}  // namespace PlayerTest
