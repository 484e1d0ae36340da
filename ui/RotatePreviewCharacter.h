#pragma once
// Drag to orbit a character preview: the camera turns about the world's vertical through the character by the drag's
// horizontal pixels x rotationSpeed degrees.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IDragHandler.h"

namespace Pellor::Helper {

class RotatePreviewCharacter : public Platform::Behaviour, public Platform::IDragHandler {
 public:
  Platform::Handle<Platform::Transform> characterTransform;
  Platform::Handle<Platform::Transform> cameraTransform;
  float rotationSpeed = 0.5f;

  void LoadComponent() {}
  void OnDrag(const Platform::PointerEventData& eventData) override;
};

}  // namespace Pellor::Helper
