#pragma once
// Marks a vehicle template: the equipment rides only what carries one.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Ombrel::Item {

class VehicleController : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Transform> trsPosHandle;
};

}  // namespace Ombrel::Item
