#pragma once
// The avatar's camera companion: it hands the HUD's attack pad its camera target and turns the pad's events into
// melee swings (a tap or a drag is a swing request; the zero update the pad sends while it is being disabled is not),
// and it owns the first-person switch (the follow component that keeps the camera on the first-person point is
// enabled exactly in first-person mode). It also runs the camera-face moves the controller asks for while the items
// popup shows the character, so a show and a hide in quick succession never leave both directions' tweens running.
// Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRef.h"
#include "player/InputChannelSO.h"

namespace Ombrel::Character {

class CubelaneThirdPersonController;

class PlayerCharacterCamera : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Transform> cameraRotateAtk;
  ScriptableObjects::InputChannelRef inputAtk;
  Platform::Handle<Platform::Behaviour> cameraFirstPerson;  // the first-person follow component
  bool isFirst = false;

  bool IsFirst() const { return isFirst; }
  bool OnChangeCamera();

  void OnJoystickAttackTap();
  void OnJoystickAttackUpdate(Platform::Vector2 value);
  void OnJoystickAttackUp();
  void OnJoystickAttackBeginDrag();

  // Camera-face mode of the controller: towards the face pose and back to the pose before it.
  void MoveCameraToFace(CubelaneThirdPersonController& player);
  void MoveCameraBack(CubelaneThirdPersonController& player);

  void Start() override;

 private:
  void KillFaceTweens();

  Platform::TweenHandle faceDelay_;
  Platform::TweenHandle faceMove_;
  Platform::TweenHandle faceRotate_;
};

}  // namespace Ombrel::Character
