/*
 * Turns the camera's offset from the character and its orientation by the same yaw, so distance
 * and height stay constant and the character keeps its place in view. At speed 0.5, a 40-pixel
 * drag turns it 20 degrees.
 */
#include "ui/RotatePreviewCharacter.h"

#include "platform/engine/Quaternion.h"
#include "platform/ui/PointerEventData.h"

namespace Pellor::Helper {

void RotatePreviewCharacter::OnDrag(const Platform::PointerEventData& eventData) {
  if (!characterTransform || !cameraTransform) return;
  const Platform::Quaternion turn = Platform::Quaternion::Euler(0.0f, eventData.delta.x * rotationSpeed, 0.0f);
  const Platform::Vector3 pivot = characterTransform->position();
  cameraTransform->SetPosition(pivot + turn * (cameraTransform->position() - pivot));
  cameraTransform->SetRotation(turn * cameraTransform->rotation());
}

}  // namespace Pellor::Helper
