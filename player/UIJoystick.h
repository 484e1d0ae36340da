#pragma once
// The attack pad on the HUD. A press dims the pad and starts a timer; dragging turns the camera target it was given
// (pitch and yaw within limits, from the drag's delta) and raises JoystickUpdate with the turn on its input channel;
// a release at or before 0.2 s of press time is a Tap, a longer press raises BeginDrag once past 0.2 s and PointerUp
// at the release. The press time grows by the frame time every frame until BeginDrag and again with every drag
// event. Disabling the pad raises a zero JoystickUpdate (which is not a swing request) and turns the camera target
// back to the world's axes. Pointer events come through the pad's EventTrigger, wired at creation.
// Main thread only.
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "player/InputChannelSO.h"
#include "player/PlayerTuning.h"

namespace Ombrel::Joystick {

class UIJoystick : public Platform::Behaviour {
 public:
  static constexpr float TAP_THRESHOLD = Tuning::kAttackTapThreshold;

  Platform::Handle<Platform::CanvasGroup> _background;
  ScriptableObjects::InputChannelRef _inputChannelSO;
  float _pressedOpacity = Tuning::kAttackPressedOpacity;
  float _maxRange = Tuning::kAttackMaxRange;
  bool _horizontalAxisEnabled = true;
  bool _verticalAxisEnabled = true;
  bool _isCenterDynamic = false;
  Platform::Handle<Platform::EventTrigger> eventTrigger;
  std::vector<Platform::SpriteRef> lstSpriteIcon;
  Platform::Handle<Platform::Image> iconJoystick;
  Platform::Handle<Platform::RectTransform> _knobTransform;
  Platform::Vector3 _newJoystickPosition;
  Platform::Vector2 _joystickValue;
  Platform::Vector2 _neutralPosition;
  float _initialOpacity = 1.0f;
  float _touchTime = 0.0f;
  Platform::Vector3 _originPosition;
  Platform::Handle<Platform::Transform> _cameraTarget;
  float _verticalRotationSensitivity = Tuning::kAttackSensitivity;
  float _horizontalRotationSensitivity = Tuning::kAttackSensitivity;
  float _minVerticalAngle = Tuning::kAttackMinPitch;
  float _maxVerticalAngle = Tuning::kAttackMaxPitch;
  float _minHorizontalAngle = Tuning::kAttackMinYaw;
  float _maxHorizontalAngle = Tuning::kAttackMaxYaw;
  float baseYRotation = 0.0f;
  bool IsDrag = false;
  bool initBeginDrag = false;
  Platform::Handle<Platform::Behaviour> _player;
  Platform::Vector3 _initialCameraRotation;
  std::optional<Platform::PointerEventData> _beginPos;
  Platform::Vector3 _previousTouchPosition;

  void OnSetCameraTargetRotate(Platform::Transform* target) { _cameraTarget = target; }
  void SetMinMaxRotate(float minVert, float maxVert, float minHori, float maxHori);
  void Show();
  void Hide();
  void ForceShowJoystick(bool isForceShow);
  void OnReleaseDisable();
  float EvaluateInputValue(float v) const;
  const ScriptableObjects::InputChannelRef& GetInputChannelSO() const { return _inputChannelSO; }
  Platform::Vector2 joystickValue() const { return _joystickValue; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnPointerDown(const Platform::PointerEventData& e);
  void OnDrag(const Platform::PointerEventData& e);
  void OnPointerUp(const Platform::PointerEventData& e);

 private:
  void LoadComponents();
  Platform::RectTransform* BackgroundRect() const;
  void TurnCameraTarget(Platform::Vector2 delta);
  void EndPress();
  void ResetPad();
  void SetIcon(size_t index);
};

}  // namespace Ombrel::Joystick
