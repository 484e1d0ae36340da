/*
 * Turns a press on the pad into three results: the pad's picture, the turn of a camera target and
 * events on the input channel. OnPointerDown starts the press, Update times it, OnDrag moves the
 * pad and the target, and OnPointerUp reports a tap or a release according to the time held.
 * _touchTime, IsDrag and initBeginDrag carry the press between these calls. Lifting and disabling
 * both clear them and restore the rest picture through ResetPad.
 */
#include "player/UIJoystick.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Ombrel::Joystick {

using Platform::Vector2;
using Platform::Vector3;

namespace {
// An angle in [0, 360) as the signed angle it stands for.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
}  // namespace

void UIJoystick::LoadComponents() {
  if (!_background) _background = gameObject()->GetComponentInChildren<Platform::CanvasGroup>(true);
}

void UIJoystick::Awake() {
  LoadComponents();
  if (_background) {
    // The alpha set in the template is the rest opacity, so it is read before any press changes
    // it.
    _initialOpacity = _background->alpha();
    const auto& children = _background->transform()->children();
    // The knob is taken to be the background's first child, so reordering the children changes
    // which object is centred as the knob.
    if (!children.empty()) _knobTransform = children.front()->gameObject()->GetComponent<Platform::RectTransform>();
  }
  if (eventTrigger) {
    Platform::Handle<UIJoystick> self(this);
    eventTrigger->Add(Platform::EventTriggerType::PointerDown, [self](const Platform::PointerEventData& e) {
      if (self) self->OnPointerDown(e);
    });
    eventTrigger->Add(Platform::EventTriggerType::PointerUp, [self](const Platform::PointerEventData& e) {
      if (self) self->OnPointerUp(e);
    });
    eventTrigger->Add(Platform::EventTriggerType::Drag, [self](const Platform::PointerEventData& e) {
      if (self) self->OnDrag(e);
    });
  }
  if (auto* rect = BackgroundRect()) _originPosition = {rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f};
}

// The pad's rest place is kept as its anchored position, so a screen resize after creation does not pin it to an
// old pixel position.
Platform::RectTransform* UIJoystick::BackgroundRect() const {
  return _background ? _background->gameObject()->GetComponent<Platform::RectTransform>() : nullptr;
}

void UIJoystick::OnEnable() {
  // A controller that is not there yet is looked for again at each enable until one is found.
  if (_player) return;
  if (auto* env = Platform::CubelaneEnvironment::instance()) _player = env->characterController();
}

void UIJoystick::OnPointerDown(const Platform::PointerEventData& e) {
  if (_inputChannelSO) _inputChannelSO->OnPointerDown();
  _beginPos = e;
  // True from the moment of touch, not from the first movement, so Update also times a finger that
  // stays still.
  IsDrag = true;
  if (_knobTransform) _knobTransform->SetAnchoredPosition(Vector2::zero());
  _neutralPosition = e.position;
  if (_background) _background->SetAlpha(_pressedOpacity);
  if (_cameraTarget) _initialCameraRotation = _cameraTarget->localEulerAngles();
  _touchTime = 0.0f;
  SetIcon(1);
}

void UIJoystick::Update() {
  if (!IsDrag) {
    initBeginDrag = false;
    return;
  }
  // Keeps BeginDrag to one per press; the flag is cleared again once the press ends.
  if (initBeginDrag) return;
  if (_touchTime > TAP_THRESHOLD) {
    initBeginDrag = true;
    if (_inputChannelSO) _inputChannelSO->OnBeginDrag();
    return;
  }
  _touchTime += Platform::Time::deltaTime();
}

void UIJoystick::OnDrag(const Platform::PointerEventData& e) {
  if (!IsDrag) return;
  _beginPos = e;
  // With a range of 100, an offset of (300, 400) is cut to (60, 80), giving values 0.6 and 0.8.
  // Axes are switched off after the cut, so without the horizontal one (0, 80) remains, not (0,
  // 100).
  Vector2 offset = Vector2::ClampMagnitude(e.position - _neutralPosition, _maxRange);
  if (!_horizontalAxisEnabled) offset.x = 0.0f;
  if (!_verticalAxisEnabled) offset.y = 0.0f;
  _newJoystickPosition = {_neutralPosition.x + offset.x, _neutralPosition.y + offset.y, 0.0f};
  _joystickValue = {EvaluateInputValue(offset.x), EvaluateInputValue(offset.y)};
  if (_isCenterDynamic && _background) _background->transform()->SetPosition(_newJoystickPosition);
  _touchTime += Platform::Time::deltaTime();
  if (_isCenterDynamic && _background) {
    _background->transform()->SetPosition(_newJoystickPosition);
    // The neutral point moves along with the pad, so the next offset is measured from here and not
    // from where the finger first went down.
    _neutralPosition = {_newJoystickPosition.x, _newJoystickPosition.y};
  }
  TurnCameraTarget(e.delta);
}

void UIJoystick::TurnCameraTarget(Vector2 delta) {
  // Without a target no JoystickUpdate is raised either, so listeners get no drag updates.
  if (!_cameraTarget) return;
  const float pitchChange = -Tuning::kAttackTurnFactor * delta.y * _verticalRotationSensitivity;
  const float yawChange = Tuning::kAttackTurnFactor * delta.x * _horizontalRotationSensitivity;
  const Vector3 current = _cameraTarget->localEulerAngles();
  // Angles are made signed before clamping: with limits of -30 and 30, a stored 350 counts as -10
  // and a change of 5 gives -5. Unsigned, it would jump to the limit of 30.
  const float pitch = Platform::Mathf::Clamp(Signed(current.x) + pitchChange, _minVerticalAngle, _maxVerticalAngle);
  const float yaw = Platform::Mathf::Clamp(Signed(current.y) + yawChange, _minHorizontalAngle, _maxHorizontalAngle);
  _cameraTarget->SetLocalEulerAngles({pitch, yaw, 0.0f});
  // Listeners get the requested change, not the clamped angle, so updates go on while the target
  // rests at a limit.
  if (_inputChannelSO) _inputChannelSO->OnJoystickUpdated({pitchChange, yawChange});
}

void UIJoystick::OnPointerUp(const Platform::PointerEventData&) {
  _beginPos.reset();
  IsDrag = false;
  if (_inputChannelSO) {
    // A press raises either Tap or PointerUp, never both. The time has to be read here, before it
    // is set to zero below.
    if (_touchTime <= TAP_THRESHOLD)
      _inputChannelSO->OnTap();
    else
      _inputChannelSO->OnPointerUp();
  }
  initBeginDrag = false;
  _touchTime = 0.0f;
  ResetPad();
}

void UIJoystick::OnDisable() {
  if (_inputChannelSO) _inputChannelSO->OnDeactiveJoystick();
  if (_cameraTarget) {
    _cameraTarget->SetRotation(Platform::Quaternion::identity());
    baseYRotation = Signed(_cameraTarget->eulerAngles().y);
  }
  OnReleaseDisable();
}

void UIJoystick::OnReleaseDisable() {
  // Ends the press without raising Tap or PointerUp, so hiding the pad under a finger does not
  // count as a tap.
  EndPress();
  ResetPad();
}

void UIJoystick::EndPress() {
  IsDrag = false;
  _beginPos.reset();
  initBeginDrag = false;
  _touchTime = 0.0f;
}

void UIJoystick::OnDestroy() {
  // Drops the handlers of every listener on this channel. PlayerCharacterCamera adds its own only
  // in Start, so they do not come back by themselves.
  if (_inputChannelSO) _inputChannelSO->OnClearEvent();
}

void UIJoystick::ResetPad() {
  if (_knobTransform) _knobTransform->SetAnchoredPosition(Vector2::zero());
  _joystickValue = Vector2::zero();
  if (_background) {
    _background->SetAlpha(_initialOpacity);
    if (auto* rect = BackgroundRect()) rect->SetAnchoredPosition({_originPosition.x, _originPosition.y});
  }
  SetIcon(0);
}

void UIJoystick::SetIcon(size_t index) {
  // Index 0 is the rest picture and 1 the pressed one; a list with a single sprite simply keeps
  // showing what it has.
  if (!iconJoystick || index >= lstSpriteIcon.size()) return;
  iconJoystick->SetSprite(lstSpriteIcon[index]);
}

// Only stores the limits; the target keeps its present angles until the next drag clamps them.
void UIJoystick::SetMinMaxRotate(float minVert, float maxVert, float minHori, float maxHori) {
  _minVerticalAngle = minVert;
  _maxVerticalAngle = maxVert;
  _minHorizontalAngle = minHori;
  _maxHorizontalAngle = maxHori;
}

void UIJoystick::Show() { gameObject()->SetActive(true); }
void UIJoystick::Hide() { gameObject()->SetActive(false); }

void UIJoystick::ForceShowJoystick(bool) {
  // Lasts until the next press or ResetPad sets the opacity again.
  if (_background) _background->SetAlpha(1.0f);
}

float UIJoystick::EvaluateInputValue(float v) const {
  // Guards the division. With a range of 120, 30 gives 0.25 and -150 is held at -1.
  if (_maxRange == 0.0f) return 0.0f;
  const float scaled = v / _maxRange;
  return std::abs(scaled) > 1.0f ? (scaled > 0.0f ? 1.0f : -1.0f) : scaled;
}

}  // namespace Ombrel::Joystick
