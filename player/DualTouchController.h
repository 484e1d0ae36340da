#pragma once
// The touch screen as the voxel world's input: each frame the fingers become movement axes (a finger that went down
// in the joystick area drives them, as raw pixel offsets from where it went down), camera deltas (a drag anywhere
// else, smoothed, a rest counting as no movement), the Jump and Joystick buttons and the primary button (a tap or a
// held finger). The areas are the HUD's rectangles on an overlay canvas, tested in screen pixels.
//
// Popups gate it through IPopupView: blocking the touch screen stops all of it and ends a held joystick and Jump;
// blocking actions ends them too but lets a drag still turn the camera; blocking the menu stops the settings area.
// A cancelled finger ends what it held like a release, but never counts as a tap.
//
// It also publishes the joystick and jump areas as the input's layout hint, so a keyboard plays on the same layout.
// Main thread only.
#include "platform/engine/Handle.h"
#include "platform/input/Touch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/voxel/CubelaneInputController.h"
#include "player/PlayerTuning.h"

namespace Ombrel::Controller::InputHandle {

class DualTouchController : public Platform::CubelaneInputController {
 public:
  float dragThreshold = Tuning::kDragThreshold;
  float rotationSpeed = Tuning::kRotationSpeed;
  float alpha = 0.7f;
  float fadeInSpeed = 2.0f;
  Platform::Handle<Platform::RectTransform> btnJump;
  Platform::Handle<Platform::RectTransform> btnAttack;
  Platform::Handle<Platform::RectTransform> btnJoysick;
  Platform::Handle<Platform::RectTransform> btnHome;
  Platform::Handle<Platform::RectTransform> btnSetting;
  Platform::Handle<Platform::CanvasGroup> canvasGroup;
  bool touchJoystick = false;
  float pressTime = 0.0f;
  float pressStationary = 0.0f;
  Platform::Vector2 lastTouchPos;
  bool dragged = false;
  int id_touch_joystick = 0;
  bool canAction = true;

  bool Initialize() override;
  void UpdateInputState() override;
  bool CanAction() const { return canAction; }
  void SetCanAcion(bool value) { canAction = value; }
  bool IsTouchOfJoystick(const Platform::Touch& touch) const;

  void OnDisable() override;

 private:
  struct Blocks {
    bool action = false;
    bool menu = false;
  };

  void HandleTouch(const Platform::Touch& touch, Blocks blocks);
  void OnBegan(const Platform::Touch& touch, Blocks blocks);
  void OnMoved(const Platform::Touch& touch, Blocks blocks);
  void OnStationary(const Platform::Touch& touch, Blocks blocks);
  void OnEnded(const Platform::Touch& touch, Blocks blocks, bool cancelled);
  // The joystick and attack-pad rules shared by moving and resting fingers; true when they took the touch.
  bool TakeByActionArea(const Platform::Touch& touch, Blocks blocks);
  void DriveJoystick(const Platform::Touch& touch);
  void DragCamera(const Platform::Touch& touch);
  void HoldTest(const Platform::Touch& touch);
  void EndJoystickAndJump();
  void PublishLayoutHint() const;
  bool cameraDraggedThisFrame_ = false;
  static bool InArea(const Platform::Handle<Platform::RectTransform>& area, Platform::Vector2 point);
};

}  // namespace Ombrel::Controller::InputHandle
