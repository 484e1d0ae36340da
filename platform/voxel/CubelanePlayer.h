#pragma once
// The player singleton of the voxel world: the component on the avatar. instance() is set at Awake and cleared when
// that object is destroyed; the avatar's transform is instance()->transform(). A second player logs a warning and
// leaves the first in place.
#include "platform/engine/Behaviour.h"

namespace Platform {

class CubelanePlayer : public Behaviour {
 public:
  static CubelanePlayer* instance();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Platform
