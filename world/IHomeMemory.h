#pragma once
// What the city tells a rival's memory about its home: the house it lives in and whether it is locked, the house's
// intruders, and a walk home forced by the mover. The rivals' blackboard implements it; the house and the mover hold
// it without knowing the rest of what a rival remembers. Main thread only.
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace KT52::NPC {

using TransformList = std::vector<Platform::Handle<Platform::Transform>>;

class IHomeMemory {
 public:
  virtual ~IHomeMemory() = default;
  // The rival's house, locked or not; a house that starts locked runs its whole lock duration.
  virtual void SetHome(Platform::Handle<Platform::Transform> home, bool locked) = 0;
  virtual void SetHomeUnlocked() = 0;
  // The house's own intruder list, shared from the first intruder on; a chase starts unless one runs.
  virtual void OnIntruderEntered(std::shared_ptr<TransformList> intruders) = 0;
  // The mover placed the rival back at its house: any chase ends and the rival is on its way home.
  virtual void OnSentHome() = 0;
};

}  // namespace KT52::NPC
