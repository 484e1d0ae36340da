#pragma once
// What the shared mover needs from a walker that has a home: a rival's body implements it, so that a rival stuck for
// the third time is sent back to its house instead of being nudged along its path. The mover finds it on its own
// object with GetComponent<IStuckRecoveryHome>(); pets and bots carry none.
#include "platform/engine/Vector3.h"
#include "world/IHomeMemory.h"

namespace Ombrel::NPC {

class IStuckRecoveryHome {
 public:
  virtual ~IStuckRecoveryHome() = default;
  // True while the walker belongs to a house; the other two are read only then.
  virtual bool HasHome() const = 0;
  // The house's return point (HouseController::GetPosback).
  virtual Platform::Vector3 HomeReturnPoint() const = 0;
  // The walker's memory, or nullptr when it has none yet.
  virtual KT52::NPC::IHomeMemory* HomeBlackboard() = 0;
  // Told once the walker has been placed back home, for the run's tally of stuck walkers.
  virtual void OnSentHome() {}
};

}  // namespace Ombrel::NPC
