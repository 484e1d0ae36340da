#pragma once
// Base of the character controller the environment keeps in its characterController slot (the game's third-person
// controller derives from it and fills the slot). useThirdPartyController hands the character over to other code.
// MoveTo places the character at once: its transform and, when it has one, its Rigidbody (velocity kept).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class CubelaneCharacterControllerBase : public Behaviour {
 public:
  bool useThirdPartyController = false;

  virtual void MoveTo(Vector3 position);
};

}  // namespace Platform
