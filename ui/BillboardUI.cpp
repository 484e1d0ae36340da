#include "ui/BillboardUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"

namespace Ombrel::UI {

using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

void BillboardUI::Start() { mainCam = Platform::Camera::main(); }

void BillboardUI::LateUpdate() {
  if (!mainCam) mainCam = Platform::Camera::main();
  if (!mainCam) return;
  Transform* self = transform();
  const Transform* eye = mainCam->transform();
  switch (mode) {
    case BillboardMode::Full:
      TurnFull(self, eye);
      break;
    case BillboardMode::YAxisOnly: {
      const Vector3 at{eye->position().x, self->position().y, eye->position().z};
      self->LookAt(at);
      self->Rotate({0.0f, 180.0f, 0.0f});
      break;
    }
  }
}

// The label looks at a point one camera-forward ahead of itself, with the camera's up; the direction is rounded as
// that target point rounds it, and a label too far out for the step to register keeps its rotation.
void BillboardUI::TurnFull(Transform* self, const Transform* eye) {
  const Transform* parent = self->parent();
  const Vector3 position = self->position();
  if (parent == nullptr) {
    self->LookAt(position + eye->forward(), eye->up());
    return;
  }
  const BillboardTurns::Inputs inputs{position, parent->rotation(), eye->rotation()};
  if (const Quaternion* kept = turns_.Find(inputs)) {
    self->SetLocalRotation(*kept);
    return;
  }
  const Vector3 along = (position + eye->forward()) - position;
  if (along.sqrMagnitude() < 1e-12f) return;
  self->SetRotation(Quaternion::LookRotation(along, eye->up()));
  turns_.Remember(inputs, self->localRotation());
}

}  // namespace Ombrel::UI
