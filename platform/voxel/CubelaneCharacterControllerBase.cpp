#include "platform/voxel/CubelaneCharacterControllerBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

void CubelaneCharacterControllerBase::MoveTo(Vector3 position) {
  if (auto* rb = GetComponent<Rigidbody>()) {
    rb->SetPosition(position);
    return;
  }
  transform()->SetPosition(position);
}

}  // namespace Platform
