/*
 * Draws the movement stick from the input state that Update reads each frame. Awake must record
 * the rest place before the first Update, because Update moves the base. Input is only read here,
 * never written.
 */
#include "player/JoystickMobile.h"

#include "platform/ui/RectTransformUtility.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Pellor::Joystick {

using Platform::Vector2;
using Platform::Vector3;

void JoystickMobile::Awake() {
  if (rect) originPos = rect->anchoredPosition();
}

void JoystickMobile::Update() {
  auto* env = Platform::CubelaneEnvironment::instance();
  if (env == nullptr || env->input() == nullptr) return;
  const Platform::CubelaneInputController& input = *env->input();
  if (!input.anyAxisButtonPressed) {
    if (pin) pin->SetAnchoredPosition(Vector2::zero());
    if (rect) rect->SetAnchoredPosition(originPos);
    return;
  }
  PlaceBaseAt(input.joystickPos);
  if (!pin) return;
  Vector2 direction{input.horizontalAxis, input.verticalAxis};
  // The length is dropped and only the direction kept: axes (0.3, 0.4) become (0.6, 0.8), so the
  // knob sits the full max_pos out even for a slight push. Near-zero input is replaced by zero, as
  // it has no usable direction.
  direction = direction.magnitude() <= 0.00001f ? Vector2::zero() : direction.normalized();
  pin->SetAnchoredPosition(direction * max_pos);
}

// Screen point -> the container's plane -> the base's parent -> relative to the base's anchor point.
void JoystickMobile::PlaceBaseAt(Vector2 screenPoint) {
  if (!rect || !container) return;
  Vector3 world;
  if (!Platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(container.get(), screenPoint, nullptr, world))
    return;
  const Platform::Transform* parent = rect->transform()->parent();
  const Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  Platform::RectTransform* parentRect = rect->parentRect();
  const Platform::Rect area = parentRect != nullptr ? parentRect->rect() : Platform::Rect{};
  // With a parent area of x = -100 and width 200, an anchorMin.x of 0.5 gives 0 and one of 0 gives
  // -100.
  const Vector2 anchor{area.x + area.width * rect->anchorMin().x, area.y + area.height * rect->anchorMin().y};
  rect->SetAnchoredPosition(Vector2{local.x, local.y} - anchor);
}

}  // namespace Pellor::Joystick
