#pragma once
// The last few turns one label took, each with everything that decided it: the label's world position, its parent's
// world rotation and the camera's world rotation, compared bit for bit. The camera rides on a body that physics and
// its controller rewrite in turn, so its rotation comes back in a short cycle of nearly equal values, and so do the
// label's turns; a label whose inputs come back takes the rotation they gave last time instead of working it out
// again. Only rotations that Transform::SetLocalRotation stores unchanged (its normalising leaves them as they are)
// are kept, so taking one leaves the label exactly as the turn itself would.
#include <array>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Ombrel::UI {

class BillboardTurns {
 public:
  struct Inputs {
    Platform::Vector3 position;
    Platform::Quaternion parentRotation;
    Platform::Quaternion eyeRotation;
  };

  // The local rotation these inputs gave, or nullptr when none is kept for them.
  const Platform::Quaternion* Find(const Inputs& inputs);
  // Keeps the local rotation the inputs gave, in place of the turn kept longest ago.
  void Remember(const Inputs& inputs, Platform::Quaternion localRotation);

 private:
  // A camera on a physics body cycles through about three rotations; a fourth slot covers a label that moves once.
  static constexpr int kKept = 4;
  struct Turn {
    Inputs inputs;
    Platform::Quaternion localRotation;
  };
  std::array<Turn, kKept> turns_{};
  int count_ = 0;
  int next_ = 0;  // the slot the next turn takes
};

}  // namespace Ombrel::UI
